// The idle reward: its formulas, its gates, the triple offer and the login-day count.

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_testing.h"
#include "game/shell/idle_reward.h"
#include "game/state/resources_labels.h"
#include "shell_fixture.h"

namespace game {
namespace {

using engine::ScriptedTransport;

// The test clock's day: 2023-11-14, 22:13:20 UTC.
constexpr std::int64_t kNowMs = 1'700'000'000'000;
// The same instant as kNowMs in the text form of the reply, so server and device agree by default.
// A test that needs them to differ passes its own date and keeps kNowMs.
constexpr const char* kToday = "2023-11-14T22:13:20.000Z";

// The two level 100 rows share the time and differ by one in power: 14,280 stays and 14,281 gains
// a level, so the power must exceed the threshold, not just reach it. Time has an edge too: at
// 1,399,999 ms even a huge power gains nothing. A negative time, from a clock set back, must leave
// the level as it is.
TEST(IdleRewardRules, LevelGainTriesEachLevelInTurn) {
  struct Case {
    const char* name;
    std::int64_t level;
    Number power;
    std::int64_t ms_away;
    std::int64_t level_after;
  };
  const Case cases[] = {
      {"two hours, strong", 50, 1'000'000'000, 7'200'000, 59},
      {"one try gains nothing", 50, 1'000'000'000, 1'399'999, 50},
      {"level 100 at the threshold", 100, 14'280, 1'400'000, 100},
      {"level 100 above it", 100, 14'281, 1'400'000, 101},
      {"weak stays", 10, 0, 7'200'000, 10},
      {"clock went back", 10, 1'000'000'000, -7'200'000, 10},
  };
  for (const Case& c : cases) EXPECT_EQ(idle_level_after(c.level, c.power, c.ms_away), c.level_after) << c.name;
}

// The same second argument adds two boxes to an empty stock but just one to a stock of four, which
// ends at five. A second argument of 4 adds none.
TEST(IdleRewardRules, BoxesAndAmounts) {
  EXPECT_EQ(idle_common_boxes_after(0, 12), 2);
  EXPECT_EQ(idle_common_boxes_after(4, 12), 5);
  EXPECT_EQ(idle_common_boxes_after(3, 4), 3);
  IdleAmounts two_hours = idle_amounts(7'200'000, 59);
  EXPECT_EQ(two_hours.soul, Number(280 * 59));
  EXPECT_EQ(two_hours.gold, Number(196 * 59));
  EXPECT_EQ(two_hours.blood, Number(7 * 59));
  // Three minutes are too short for resources: the amount is zero, not a small share of the
  // two-hour figure.
  IdleAmounts three_minutes = idle_amounts(180'000, 59);
  EXPECT_EQ(three_minutes.soul, Number(0));
}

// A second tree for a case that needs its own start: a player who played ten minutes and left
// `ms_away` ago; with a date, the server's clock answers kNowMs on it.
Global& fresh_player_away(engine::TestServices& fresh, std::int64_t ms_away, const char* formated_date = nullptr) {
  Global& player = set_up_shell_tree(fresh);
  player.time_played = 600;
  player.last_visit = kNowMs - ms_away;
  // Without a date no reply is scripted here, for cases whose result must not depend on the
  // server's answer.
  if (formated_date) fresh.http().on("getUnixTime", ScriptedTransport::reply(200, unix_time_body(kNowMs, formated_date)));
  return player;
}

// The player starts at level 50 with far more power than the gain needs, so the time away alone
// decides how many levels are won. Tests override these values before they open the game.
class IdleRewardTest : public ShellTest {
 protected:
  IdleRewardTest() {
    quests(tree).daily.created = 1;  // the shell's own start-up request stays out of the way
    state->time_played = 600;
    state->currentLevel = 50;
    state->power = 1'000'000'000;
  }
  // Call this before open_game(), so that both the last visit and the scripted reply are in place
  // when the reward starts.
  void away_for(std::int64_t ms, const std::string& formated_date = kToday) {
    state->last_visit = kNowMs - ms;
    services.http().on("getUnixTime", ScriptedTransport::reply(200, unix_time_body(kNowMs, formated_date)));
  }
  // Looked up afresh on each call, so a window that has closed reads as null instead of leaving a
  // dangling pointer.
  IdleReward* window() { return game ? game->get_node<IdleReward>("IdleReward") : nullptr; }
  CommanderRecord& commander() { return *state->Avatars.find(state->avatar); }
};

// The level gain comes first and feeds the rest: soul, gold and blood are multiplied by 59, the
// level after the gain, not by the 50 the player left with.
TEST_F(IdleRewardTest, TwoHoursAwayPaysLevelsBoxesExperienceAndResources) {
  away_for(7'200'000);
  *state->player_resources.chests.find("common") = encrypt(4);
  commander().experience = 0;
  open_game();
  step(2);
  ASSERT_NE(window(), nullptr);
  EXPECT_EQ(state->currentLevel, 59);
  EXPECT_TRUE(window()->dungeon_level()->visible);
  EXPECT_EQ(state->get_chest("common"), 5);
  EXPECT_EQ(commander().experience, Number(5 * 120));  // 59 / 14 is 4, so 5 a minute
  EXPECT_EQ(window()->get_node<engine::Label>("Panel/Avatar/Xp")->text, "+ 600 xp");
  EXPECT_EQ(state->get_soul(), 280 * 59);
  EXPECT_EQ(state->get_gold(), 196 * 59);
  EXPECT_EQ(state->get_blood(), 7 * 59);
  EXPECT_EQ(window()->resources()->souls()->text, "16.52K");
  // The whole payout goes out in a single save, not one for each resource.
  EXPECT_EQ(services.http().requests_to("updateUserInfo").size(), 1u);
  EXPECT_EQ(quests(tree).daily.quests.find("collect_souls")->current, 280 * 59);
}

TEST_F(IdleRewardTest, ThreeMinutesAwayPaysOnlyExperience) {
  away_for(180'000);
  state->currentLevel = 10;
  state->power = 0;
  commander().experience = 0;
  open_game();
  step(2);
  // Five for each of the three minutes, the same rate as at level 59 in the test above.
  EXPECT_EQ(commander().experience, Number(15));
  EXPECT_EQ(state->get_soul(), 0);
  // The reset check ran on the reply: the first one records the last reset.
  EXPECT_TRUE(state->last_reset_server_date.has_value());
  step();
  EXPECT_EQ(window(), nullptr);
  EXPECT_TRUE(services.http().requests_to("updateUserInfo").empty());
}

// Each row breaks one condition and keeps the other two, so a failure names the gate that let the
// payment through.
TEST_F(IdleRewardTest, GatesCloseTheWindowUnpaid) {
  struct Case {
    const char* name;
    std::int64_t time_played;
    Number last_visit;
    int reply_code;
  };
  const Case cases[] = {
      {"short run", 59, kNowMs - 7'200'000, 200},
      {"new document", 600, 0, 200},
      {"failed reply", 600, kNowMs - 7'200'000, 500},
  };
  for (const Case& c : cases) {
    engine::TestServices fresh;
    Global& player = set_up_shell_tree(fresh);
    quests(fresh.tree).daily.created = 1;
    player.time_played = c.time_played;
    player.last_visit = c.last_visit;
    fresh.http().on("getUnixTime", ScriptedTransport::reply(c.reply_code, unix_time_body(kNowMs, kToday)));
    open_game_scene(fresh.tree);
    fresh.step(3);
    EXPECT_EQ(player.get_soul(), 0) << c.name;
    EXPECT_EQ(player.currentLevel, 1) << c.name;
    EXPECT_EQ(fresh.tree.root()->get_node("Game/IdleReward"), nullptr) << c.name;
    // The login day is recorded even when the gate closes the window: 14 is the day of the month
    // of kNowMs.
    EXPECT_EQ(quests(fresh.tree).progressive.find("login_consecutive")->last_login_day, 14) << c.name;
  }
}

// The count starts at 1 and rises when the stored day differs from today's 14. A gap does not
// matter: 20 counts just as 13 does.
TEST_F(IdleRewardTest, LoginDayCountsAnyChangeOfTheDayOfTheMonth) {
  struct Case {
    int last_day;
    std::int64_t count_after;
  };
  const Case cases[] = {{13, 2}, {14, 1}, {20, 2}};  // the 14th a month later counts nothing
  for (const Case& c : cases) {
    engine::TestServices fresh;
    fresh_player_away(fresh, 1000);
    ProgressiveQuest& login = *quests(fresh.tree).progressive.find("login_consecutive");
    login.last_login_day = c.last_day;
    fresh.tree.root()->add_child_new<IdleReward>();
    // No step runs before this check, so the counting has to happen while the node is being added,
    // ahead of any reply.
    EXPECT_EQ(login.current, c.count_after) << c.last_day;
    EXPECT_EQ(login.last_login_day, 14) << c.last_day;
  }
}

// The price is 150 gems, and holding exactly that is not enough: the offer shows from 151.
TEST_F(IdleRewardTest, TripleOfferNeedsMoreThanItsPrice) {
  for (std::int64_t gems : {150, 151}) {
    engine::TestServices fresh;
    fresh_player_away(fresh, 7'200'000, kToday).player_resources.gem = encrypt(gems);
    auto* idle = fresh.tree.root()->add_child_new<IdleReward>();
    fresh.step(2);
    EXPECT_EQ(idle->double_reward()->visible, gems > 150) << gems;
  }
}

TEST_F(IdleRewardTest, TripleEndsWithFourTimesTheAmounts) {
  away_for(7'200'000);
  state->player_resources.gem = encrypt(400);
  open_game();
  step(2);
  ASSERT_NE(window(), nullptr);
  // The base amount is already paid at this point. The press shows three times as much and the
  // confirmation adds it, so 16,520 souls end as 66,080, and 400 gems less the price leave 250.
  std::int64_t soul = state->get_soul();
  ASSERT_TRUE(engine::ui_testing::press(window()->get_node<engine::Button>("Panel/DoubleReward/Double")));
  EXPECT_EQ(window()->resources()->souls()->text, Utils::format_number(soul * 3));
  EXPECT_TRUE(window()->confirm()->visible);
  EXPECT_FALSE(window()->double_reward()->visible);
  ASSERT_TRUE(engine::ui_testing::press(window()->confirm()));
  EXPECT_EQ(state->get_soul(), 4 * soul);
  EXPECT_EQ(state->get_gems(), 250);
  step();
  EXPECT_EQ(window(), nullptr);
}

TEST_F(IdleRewardTest, IdleRuneRaisesEachAmountByWholeHundreds) {
  engine::TestServices fresh;
  install_game(fresh.tree);
  RuneRecord& rune = *global(fresh.tree).runes.find(RuneId::IDLE_REWARD);
  auto* idle = fresh.tree.root()->add_child_new<IdleReward>();
  EXPECT_EQ(idle->idle_reward(2345), Number(2345));
  rune.created = true;
  rune.level = encrypt(10);
  // 2345 holds 23 whole hundreds, and level 10 adds 10 for each: 2345 + 230 = 2575. A plain ten
  // percent would give 2579.5.
  EXPECT_EQ(idle->idle_reward(2345).whole(), 2575);
}

TEST_F(IdleRewardTest, ServerDateBehindTheDeviceStillPaysButHidesTheWindow) {
  struct Case {
    const char* server_date;
    bool window_stays;
  };
  // Whole dates are compared, not days of the month: 1 December has a smaller day number than the
  // 14th, yet it lies ahead of the device and the window stays.
  const Case cases[] = {{"2023-11-13T23:59:00.000Z", false}, {"2023-12-01T00:10:00.000Z", true}};
  for (const Case& c : cases) {
    engine::TestServices fresh;
    Global& player = fresh_player_away(fresh, 7'200'000, c.server_date);
    // The reference turns empty when the node is freed, so it can be tested after the window may
    // have gone.
    engine::NodeRef<IdleReward> idle(fresh.tree.root()->add_child_new<IdleReward>());
    fresh.step(3);
    EXPECT_GT(player.get_soul(), 0) << c.server_date;
    EXPECT_EQ(static_cast<bool>(idle), c.window_stays) << c.server_date;
  }
}

}  // namespace
}  // namespace game
