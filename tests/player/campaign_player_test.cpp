// A new player plays the campaign headless with the plain policy: auto-send, the souls spent on
// the deck's cheapest level-up, boxes opened and the strongest items worn. One of them also puts the
// creeps its boxes bring on the deck, as most players would.

#include <gtest/gtest.h>

#include "game/state/global.h"
#include "tests/player/support/headless_player.h"

namespace player {
namespace {

constexpr double kHour = 3600;

TEST(CampaignPlayerTest, ANewPlayerWithTheStartingDeckPlaysStagesAndNoneIsRetriedWhileCreepsWalk) {
  engine::TestServices services;
  HeadlessPlayer::make_new_account(services, "player-new", "Newcomer");
  HeadlessPlayer newcomer(services);
  newcomer.open_shell();
  const CampaignLog log = newcomer.play_campaign(2 * kHour, 21);
  SCOPED_TRACE(testing::Message() << log << "; " << newcomer.game_seconds() << " s of game time");
  for (const std::string& problem : newcomer.problems()) ADD_FAILURE() << problem;
  EXPECT_GT(log.stages_won, 0);
  EXPECT_EQ(log.retries_while_walking, 0);
  EXPECT_EQ(newcomer.state().deck, (std::vector<std::int64_t>{1})) << "the starting deck all along";
}

// The campaign's boxes bring new cards, and a deck that takes them gets on where the starting
// Goblin alone is held at level 3 (the test above, for the same two hours).
TEST(CampaignPlayerTest, ANewPlayerWhoPutsItsNewCreepsOnTheDeckGetsPastLevelTen) {
  engine::TestServices services;
  HeadlessPlayer::make_new_account(services, "player-builder", "Builder");
  HeadlessPlayer builder(services);
  builder.builds_deck = true;
  builder.open_shell();
  const CampaignLog log = builder.play_campaign(2 * kHour, 21);
  SCOPED_TRACE(testing::Message() << log << "; " << builder.game_seconds() << " s of game time");
  for (const std::string& problem : builder.problems()) ADD_FAILURE() << problem;
  EXPECT_GT(builder.state().currentLevel, 10);
  EXPECT_GT(builder.state().deck.size(), 1u);
  EXPECT_EQ(log.retries_while_walking, 0);
}

// The necromancer raises bodies that join the stage: a stage ends with them, never under them.
TEST(CampaignPlayerTest, ANecromancerDeckHasNoStageRetriedWhileItsCreepsWalk) {
  engine::TestServices services;
  HeadlessPlayer::make_new_account(services, "player-necromancer", "Raiser");
  HeadlessPlayer raiser(services);
  raiser.open_shell();
  raiser.set_deck({15, 2, 3}, 10);
  raiser.state().currentLevel = 5;
  const CampaignLog log = raiser.play_campaign(kHour / 2);
  SCOPED_TRACE(testing::Message() << log);
  for (const std::string& problem : raiser.problems()) ADD_FAILURE() << problem;
  EXPECT_GT(log.stages_won, 20);
  EXPECT_EQ(log.retries_while_walking, 0);
}

}  // namespace
}  // namespace player
