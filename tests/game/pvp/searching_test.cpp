// The opponent search against a scripted back end: the window it asks for, how it widens, the
// replies that count as no opponent, the error path, the tenth reply as the last one evaluated,
// and the versus view and the hand-over for a table of hostile opponent documents.

#include <gtest/gtest.h>

#include "engine/2d/animated_sprite2d.h"
#include "engine/scene/timer.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/creeps/card.h"
#include "game/arena/boss_challenge.h"
#include "game/modes/game_modes.h"
#include "game/pvp/result_pvp_match.h"
#include "game/state/utils.h"
#include "game/pvp/pvp_player_info.h"
#include "game/pvp/pvp_select_screen.h"
#include "game/pvp/searching.h"
#include "engine/ui/ui_testing.h"
#include "game/shell/menu_entries.h"
#include "game/shell/player_ui.h"
#include "game/state/quests.h"
#include "game/ui/screen_text.h"
#include "tests/game/pvp/pvp_fixture.h"

namespace game {
namespace {

// Drives the opponent search with scripted replies to one of its ends: a fight, an error that
// leads back to the hub, or a player who leaves. Replies, or a hold on them, have to be set before
// start_search, since the first request goes out as the search opens. A reply without an opponent
// leads to a request with a range 100 wider, starting at 70, until the tenth reply. With an
// opponent, the versus view stays until its timer opens the fight below the search's own parent;
// tests keep that parent because the search is freed.
class SearchTest : public PvpTest {
 protected:
  // Starts from the menu's start button, as a player does, and looks the search up below the menu.
  // The pointer dangles once the search has handed over to the fight or given up.
  searching* start_search() {
    PVPSelectScreen& menu = open<PVPSelectScreen>();
    menu.start_button()->pressed.emit();
    step();
    return find<searching>(&menu);
  }

  // The "range" of each search request, in order.
  std::vector<std::string> ranges() {
    std::vector<std::string> out;
    for (const auto& request : services.http().requests_to(std::string(kSearch))) {
      // The value begins 6 characters after the match, the length of "range=", and ends before the
      // next '&', so "range=70&userId=player-1" yields "70". Without a further '&' the count is
      // huge and substr stops at the end of the URL.
      const std::size_t at = request.url.find("range=");
      out.push_back(request.url.substr(at + 6, request.url.find('&', at) - at - 6));
    }
    return out;
  }

  std::int64_t play_pvp_count() { return quests(tree).daily.quests.find("play_pvp")->current; }
};

TEST_F(SearchTest, TheFirstRequestAsksForTheWindowAroundTheScore) {
  state->pvpScore = 500;
  // Held replies keep the search at its first request, so the status text and the hidden versus
  // view can be checked before an answer changes them.
  services.http().hold();
  const std::int64_t quest_before = play_pvp_count();
  searching* search = start_search();
  ASSERT_TRUE(search);
  const auto requests = services.http().requests_to(std::string(kSearch));
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_NE(requests[0].url.find("getUserByPvpScore?pvpScore=500&range=70&userId=player-1"), std::string::npos)
      << requests[0].url;
  EXPECT_EQ(requests[0].method, engine::HttpMethod::Post);
  EXPECT_FALSE(bodies_to(std::string(kSearch)).front().is_null()) << "the player's document as body";
  EXPECT_EQ(play_pvp_count(), quest_before + 1);
  EXPECT_EQ(search->status_label()->text, ScreenText(&tree).tr("PVP_SEARCHING"));
  EXPECT_FALSE(search->versus()->visible);
}

TEST_F(SearchTest, RepliesNamingNoOneWidenTheWindowUntilAnOpponent) {
  // Five replies that name no one, each for a different reason, then a real opponent. on_once
  // hands out each reply a single time, in order, so the six requests meet them one by one.
  for (engine::HttpResponse reply : {
           empty_reply(),
           engine::ScriptedTransport::reply(200, R"({"data":null})"),
           opponent_reply("player-1", R"({"player_name":"Me"})"),         // the player itself
           engine::ScriptedTransport::reply(200, "not json"),              // malformed reply
           engine::ScriptedTransport::reply(200, R"({"data":{"uuid":"p2","data":[1]}})"),  // malformed document
           opponent_reply("p2", R"({"player_name":"Rival","pvpScore":520,"deck":[1,2]})"),
       }) {
    services.http().on_once(std::string(kSearch), reply);
  }
  searching* search = start_search();
  step(15);
  // Each reply without an opponent adds 100 to the range, so the sixth request asks for 70 + 5 *
  // 100 = 570.
  EXPECT_EQ(ranges(), (std::vector<std::string>{"70", "170", "270", "370", "470", "570"}));
  ASSERT_TRUE(search->opponent());
  EXPECT_EQ(search->opponent()->info.name, "Rival");
  EXPECT_TRUE(search->versus()->visible);
  EXPECT_EQ(search->search().evaluated(), 6);
}

TEST_F(SearchTest, AnErrorReplyEndsTheSearchAtOnceAndTheHubOpensAfterTheGiveUpTimer) {
  // This reply stands for every request, so a count of one shows that the search stopped by
  // itself. A status of 500 ends it, whereas malformed bodies with status 200 only widen the
  // window.
  services.http().on(std::string(kSearch), engine::ScriptedTransport::reply(500, "{}"));
  searching* search = start_search();
  step(15);
  EXPECT_EQ(services.http().requests_to(std::string(kSearch)).size(), 1u);
  EXPECT_EQ(search->status_label()->text, ScreenText(&tree).tr("PVP_ERROR_FINDING_PLAYER"));
  EXPECT_FALSE(search->versus()->visible);
  run_for(search->give_up_timer()->wait_time() + 0.5);
  EXPECT_TRUE(find<GameModes>());
  EXPECT_FALSE(find<searching>());
}

TEST_F(SearchTest, TheBottomMenuLeavesDuringTheSearchAndALateReplyIsLost) {
  // The request stays unanswered while the player leaves. A valid opponent is scripted before the
  // release, so a search that lived on would have someone to show.
  services.http().hold();
  ASSERT_TRUE(start_search());
  ASSERT_TRUE(engine::ui_testing::press(shell->player_ui()->menu_button(kMainEntry)));
  step();
  services.http().on(std::string(kSearch), opponent_reply("p2", R"({"player_name":"Late"})"));
  services.http().release();
  step(5);
  EXPECT_TRUE(find<GameModes>());
  EXPECT_FALSE(find<searching>());
  EXPECT_EQ(services.http().requests_to(std::string(kSearch)).size(), 1u);
}

TEST_F(SearchTest, AnOpponentInTheTenthReplyIsFought) {
  // Nine empty replies take the range from 70 to 70 + 9 * 100 = 970. The tenth reply is still
  // evaluated, so the limit must not cut the search off before that reply has been read.
  for (int i = 0; i < 9; ++i) services.http().on_once(std::string(kSearch), empty_reply());
  services.http().on_once(std::string(kSearch), opponent_reply("p2", R"({"player_name":"Late"})"));
  searching* search = start_search();
  step(15);
  EXPECT_EQ(ranges().back(), "970");
  ASSERT_TRUE(search->opponent());
  EXPECT_TRUE(search->versus()->visible);
}

TEST_F(SearchTest, TheTenthEmptyReplyEndsTheSearchWithoutAnEleventhRequest) {
  // A standing reply would answer an eleventh request too, with the range 1070; the ten entries
  // show that none was sent.
  services.http().on(std::string(kSearch), empty_reply());
  searching* search = start_search();
  step(15);
  EXPECT_EQ(ranges().size(), 10u);
  EXPECT_EQ(ranges().back(), "970");
  EXPECT_EQ(search->status_label()->text, ScreenText(&tree).tr("PVP_ERROR_FINDING_PLAYER"));
  EXPECT_FALSE(search->opponent());
}

TEST_F(SearchTest, TheVersusViewShowsBothSidesAndHandsOverToTheFight) {
  state->deck = {3};
  state->pvpScore = 610;
  state->player_dungeon.selected_boss = "ifrit";
  services.http().on(std::string(kSearch),
                     opponent_reply("p2", R"({"player_name":"Rival","pvpScore":655,"deck":[4,1,2,3],
                       "units":[{"id":4,"level":12,"rank":2}],"player_dungeon":{"selected_boss":"death"},
                       "colors":{"4":{"2":{"selected":true,"own":true}}}})"));
  searching* search = start_search();
  step(15);
  ASSERT_TRUE(search->versus()->visible);
  EXPECT_EQ(search->enemy_name()->text, "Rival");
  EXPECT_EQ(search->player_name()->text, "Tester");
  EXPECT_EQ(search->enemy_score()->text, "655");
  EXPECT_EQ(search->player_score()->text, "610");
  ASSERT_EQ(search->enemy_strip()->card_count(), 4u);
  EXPECT_EQ(search->player_strip()->card_count(), 1u);
  auto* first = dynamic_cast<Card*>(search->enemy_strip()->get_node("Cards")->children().front());
  ASSERT_TRUE(first);
  EXPECT_EQ(first->id, 4);
  // A card holds its level encrypted. The 12 comes from the opponent's units, not from this
  // player's own creeps.
  EXPECT_EQ(decrypt(first->level), 12);
  EXPECT_EQ(first->colors.source, CardColors::Source::Map);
  // Each card shows its creep: the creep's name and the animation of its key, not an empty frame.
  const CreepRecord* creep = state->Units.find(4);
  ASSERT_TRUE(creep);
  EXPECT_EQ(first->name_label()->text, creep->name);
  EXPECT_EQ(first->sprite()->animation(), creep_key(creep->name));
  EXPECT_NE(search->enemy_boss()->texture.find("death"), std::string::npos);
  EXPECT_NE(search->player_boss()->texture.find("ifrit"), std::string::npos);
  // Two bosses are two pictures also by file name, which is all that tells stand-in art apart.
  const auto file_name = [](const std::string& path) { return path.substr(path.find_last_of('/') + 1); };
  EXPECT_NE(file_name(search->enemy_boss()->texture), file_name(search->player_boss()->texture));

  // Taken now, because the search is gone by the time the fight is looked up below the same
  // parent.
  engine::Node* holder = search->parent();
  run_for(search->versus_timer()->wait_time() + 0.2);
  EXPECT_FALSE(find<searching>());
  EXPECT_EQ(state->game_state, "player_dungeon");
  auto* fight = holder->get_node<BossChallenge>("Player_Dungeon");
  ASSERT_TRUE(fight) << "the fight opens beside the search";
  EXPECT_EQ(fight->deck_enemy, (std::vector<std::int64_t>{4, 1, 2, 3}));
  EXPECT_EQ(fight->enemy_pvp_score, Number(655));
  EXPECT_EQ(fight->player_info.name, "Rival");
  EXPECT_EQ(fight->player_info.id, "p2");
  ASSERT_TRUE(fight->player_dungeon_params);
  EXPECT_EQ(fight->player_dungeon_params->selected_boss, "death");
  ASSERT_TRUE(fight->enemy_colors);
  EXPECT_TRUE(fight->enemy_colors->at(4).at(2).selected);
  // The units are handed over in compressed form and unpacked here for the check; the level is
  // compared encrypted, as the record keeps it.
  EXPECT_EQ(Utils::uncompress_units(fight->units_enemy).find(4)->level, encrypt(12));
}

TEST_F(SearchTest, AnOpponentWithoutADeckIsADrawThatEndsOnTheResultAndBackAtTheHub) {
  state->deck = {1};
  state->pvpScore = 500;
  services.http().on(std::string(kSearch), opponent_reply("p2", R"({"player_name":"Idle","pvpScore":480})"));
  searching* search = start_search();
  step(15);
  engine::Node* holder = search->parent();
  run_for(search->versus_timer()->wait_time() + 0.2);
  ASSERT_TRUE(holder->get_node_or_null("Player_Dungeon"));
  EXPECT_EQ(state->player_dungeon.times_played, 1);
  ResultPVPMatch* result = nullptr;
  // At most 7200 frames, two minutes at 60 a second; the loop ends as soon as a result is found.
  for (int frame = 0; frame < 60 * 120 && !result; ++frame) {
    step();
    result = find<ResultPVPMatch>();
  }
  ASSERT_TRUE(result);
  EXPECT_EQ(result->outcome(), pvp::Outcome::draw);
  EXPECT_EQ(state->pvpScore, 500);
  ASSERT_EQ(state->player_dungeon.matches.size(), 1u);
  EXPECT_EQ(state->player_dungeon.matches.back().player_name, "Idle");
  EXPECT_TRUE(state->player_dungeon.matches.back().draw);
  run_for(result->timer()->wait_time() + 0.5);
  EXPECT_TRUE(find<GameModes>());
  EXPECT_FALSE(find<PVPSelectScreen>());
  EXPECT_FALSE(state->player_dungeon.victory);
}

// Another player's document is outside input: none of these may crash the versus view or the
// hand-over, and each shows only what it holds of known creeps and a known boss.
TEST_F(SearchTest, HostileOpponentDocumentsNeverBreakTheVersusViewOrTheHandOver) {
  struct Case {
    std::string_view document;
    std::size_t cards;
  };
  const std::string huge_name(100'000, 'n');
  // Case only views its text, so this string needs a name of its own to outlive the loop.
  const std::string long_name = R"({"player_name":")" + huge_name + R"("})";
  // In the third row the three 1s must become one card, or the count would pass 2. In the fourth,
  // six deck entries are cut to four cards. Wrong types, such as null for a deck or text for
  // units, leave that part empty or at a default and do not reject the opponent.
  for (const Case& c : {
           Case{R"({})", 0},
           Case{R"({"deck":null,"units":null,"colors":null,"player_dungeon":null,"runes":null})", 0},
           Case{R"({"deck":[1,1,1,99,-3,0,"7",2.0,1e308],"units":"x"})", 2},
           Case{R"({"deck":[1,2,3,4,5,6],"units":[{"id":1,"level":-9,"rank":1e300},{"id":"2","level":"big"},7]})", 4},
           Case{R"({"deck":[5],"colors":{"5":"red","x":{},"999":{"1":{"selected":true,"own":true}}}})", 1},
           Case{R"({"deck":[5],"colors":{"5":{"77":{"selected":true,"own":true},"1":[1]}}})", 1},
           Case{R"({"player_dungeon":{"selected_boss":"../../x","towers":{"1":{"level":9e18,"element":"plasma"}},
                 "bosses":{"manhammer":{"level":1e300}},"level":-4,"matches":"all","victory":"blue"}})", 0},
           Case{R"({"runes":[{"id":7001,"created":true,"level":1e12},{"id":"7002"},{"id":1}],"available_equips":[[],{}]})", 0},
           Case{R"({"pvpScore":1e308,"player_name":42,"avatar":"x","avatars":[null]})", 0},
           Case{long_name, 0},
       }) {
    services.http().clear_requests();
    services.http().on_once(std::string(kSearch), opponent_reply("p2", c.document));
    searching* search = start_search();
    step(15);
    ASSERT_TRUE(search && search->opponent()) << c.document.substr(0, 80);
    EXPECT_EQ(search->enemy_strip()->card_count(), c.cards) << c.document.substr(0, 80);
    EXPECT_TRUE(search->enemy_boss()->visible);
    const pvp::Opponent& opponent = *search->opponent();
    // An unknown name such as "../../x", or none at all, gives way to a boss of the game, which
    // the view and the fight can show.
    EXPECT_TRUE(boss_index(opponent.info.boss));
    EXPECT_FALSE(opponent.dungeon.victory) << "the opponent's own outcome never reaches this player";
    for (const PvpTowerSlot& tower : opponent.dungeon.towers.values) EXPECT_LE(tower.level, pvp::kMaxOpponentLevel);
    // A rune's level is kept encrypted, so it is decrypted for the comparison; the 1e12 above may
    // not come through as more than 100.
    for (const RuneRecord& rune : opponent.runes) EXPECT_LE(decrypt(rune.level), 100);
    engine::Node* holder = search->parent();
    run_for(search->versus_timer()->wait_time() + 0.2);
    ASSERT_TRUE(holder->get_node_or_null("Player_Dungeon")) << c.document.substr(0, 80);
    run_for(3);  // the fight against that opponent runs
    // Leaves the fight for the hub, so the next document starts from a newly opened menu and
    // search.
    shell->main_menu();
    step();
  }
}

}  // namespace
}  // namespace game
