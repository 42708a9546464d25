// A PVP match against the real local back end over HTTPS, between two guest players: the search
// finds the other player's stored document, the result's post reaches the server with the new
// score and the match, and nothing the search hands over names a stored id or a private key.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/json.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_testing.h"
#include "game/boot/first_scenes.h"
#include "game/pvp/pvp_select_screen.h"
#include "game/pvp/result_pvp_match.h"
#include "game/pvp/searching.h"
#include "game/shell/game_scene.h"
#include "game/state/backend_call.h"
#include "game/state/document_post.h"
#include "game/state/document_values.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "tests/e2e/support/game_run.h"

namespace game {
namespace {

constexpr const char* kChallenger = "e2e-pvp-challenger";
constexpr const char* kDefender = "e2e-pvp-defender";

class PvpAgainstBackend : public e2e::GameAgainstBackend {
 protected:
  // The defender's document on the server: a name, a score in the challenger's window, a deck,
  // an e-mail address and a history naming the challenger by its stored id.
  void store_defender() {
    defender.store_returning_player(kDefender, "Bravo");
    Global& other = global(defender.tree);
    other.pvpScore = 540;
    other.deck = {3, 1};
    other.email = "bravo@example.com";
    other.player_dungeon.selected_boss = "wizard";
    MatchRecord earlier;
    earlier.player_id = kChallenger;
    earlier.player_name = "Alpha";
    other.player_dungeon.matches.push_back(earlier);
    auto saved = defender.call(other.get_url_update_user(), engine::print_json(other.prepare_data_to_update()));
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->response_code, 200);
  }

  e2e::GameRun defender{backend};
};

TEST_F(PvpAgainstBackend, AMatchFindsTheOtherPlayerAndTheServerKeepsItsResult) {
  store_defender();
  run.store_returning_player(kChallenger, "Alpha");
  Global& state = global(tree);
  state.currentLevel = 20;
  state.pvpScore = 500;
  Game& shell = open_game_scene(tree);
  services.step();

  // Hub -> PVP menu -> search: the back end picks the only other player in 430..570.
  ASSERT_TRUE(engine::ui_testing::press(shell.scenes()->get_node<engine::Button>("GameModes/PvpButton")));
  services.step();
  auto* menu = shell.scenes()->get_node<PVPSelectScreen>("PVPSelectScreen");
  ASSERT_TRUE(menu);
  ASSERT_TRUE(engine::ui_testing::press(menu->start_button()));
  auto* search = menu->get_node<searching>("searching");
  ASSERT_TRUE(search);
  ASSERT_TRUE(run.run_until([&] { return search->opponent().has_value(); }));
  const pvp::Opponent opponent = *search->opponent();
  EXPECT_EQ(opponent.info.name, "Bravo");
  EXPECT_EQ(opponent.info.score, Number(540));
  EXPECT_EQ(opponent.info.boss, "wizard");
  EXPECT_EQ(opponent.deck, (std::vector<std::int64_t>{3, 1}));
  EXPECT_FALSE(opponent.info.id.empty());
  EXPECT_NE(opponent.info.id, kDefender) << "the opponent is named by a public id";

  // The same search as raw text: no stored id, no private key of the other player.
  auto raw = run.call(state.get_pvp_player(500, 70), engine::print_json(state.prepare_data_to_update()));
  ASSERT_TRUE(raw);
  for (const char* secret : {kDefender, kChallenger, "bravo@example.com", "\"email\"", "promo_code_taken", "player_resources"})
    EXPECT_EQ(raw->body.find(secret), std::string::npos) << secret;

  // The fight ends in a win; the result settles and posts the document.
  state.player_dungeon.victory = "blue";
  auto result = std::make_unique<ResultPVPMatch>();
  result->initial_score = state.pvpScore;
  result->enemy_pvp_score = opponent.info.score;
  result->player_info = opponent.info;
  shell.scenes()->add_child(std::move(result));
  services.step();
  EXPECT_EQ(state.pvpScore, 526) << "a gap of 40 brings 26";

  // The server copy has the new score and the match, against the public id.
  ASSERT_TRUE(run.run_until([&] { return run.sent("updateUserInfo") >= 1; }));
  std::optional<engine::Variant> stored;
  ASSERT_TRUE(run.run_until([&] {
    auto reply = run.call(state.get_url(), engine::print_json(state.prepare_data_to_update()));
    if (!reply) return false;
    auto parsed = engine::parse_json(reply->body);
    if (!parsed) return false;
    backend::UserInfoReply info = backend::parse_user_info_reply(*parsed.value);
    const engine::Variant* body = doc::field(info.document, "data");  // the stored PlayerDocument's body
    if (!body || doc::whole(doc::field(*body, "pvpScore")) != 526) return false;
    stored = *body;
    return true;
  }));
  const engine::VariantArray* matches = doc::list(doc::field(doc::field(*stored, "player_dungeon"), "matches"));
  ASSERT_TRUE(matches);
  ASSERT_EQ(matches->size(), 1u);
  EXPECT_EQ(doc::text(doc::field(matches->front(), "player_id")), opponent.info.id);
  EXPECT_EQ(doc::text(doc::field(matches->front(), "player_name")), "Bravo");
  EXPECT_EQ(doc::boolean(doc::field(matches->front(), "victory")), true);
}

}  // namespace
}  // namespace game
