// The hub's modes played headless from the hub's buttons: the first boss against a deck a player
// can have when the hub first offers it and against clearly weaker ones, and mystic and raid runs at
// three strengths of one deck.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/state/global.h"
#include "tests/player/support/headless_player.h"

namespace player {
namespace {

const std::vector<std::int64_t> kDeck = {1, 2, 3, 12};
constexpr double kHour = 3600;

struct Player {
  explicit Player(const std::string& id) {
    HeadlessPlayer::make_new_account(services, id, "Tester");
    one.open_shell();
  }
  ~Player() {
    for (const std::string& problem : one.problems()) ADD_FAILURE() << problem;
  }
  engine::TestServices services;
  HeadlessPlayer one{services};
};

// The first boss against a deck of four commons at level 10, and against two clearly weaker decks
// of the starting Goblin alone: never levelled, and as an hour of the campaign left it.
TEST(BossPlayerTest, TheFirstBossFallsToFourLevelledCommonsAndStandsAgainstTheGoblinAlone) {
  Player four("player-boss-four");
  four.one.state().currentLevel = 5;
  four.one.set_deck(kDeck, 10);
  const BossOutcome with_four = four.one.fight_boss("manhammer");

  Player fresh("player-boss-fresh");
  fresh.one.state().currentLevel = 5;
  const BossOutcome with_fresh = fresh.one.fight_boss("manhammer");

  Player grown("player-boss-grown");
  grown.one.play_campaign(kHour, 5);
  grown.one.state().currentLevel = std::max<std::int64_t>(grown.one.state().currentLevel, 5);
  const BossOutcome with_grown = grown.one.fight_boss("manhammer");

  SCOPED_TRACE(testing::Message() << "four commons: " << with_four << "; fresh Goblin: " << with_fresh
                                  << "; campaign Goblin: " << with_grown);
  EXPECT_TRUE(with_four.won);
  for (const BossOutcome& weaker : {with_fresh, with_grown}) {
    EXPECT_TRUE(weaker.lost);
    EXPECT_GT(weaker.boss_health_left, 0);
  }
}

ModeRun run_of(bool raid, std::int64_t level) {
  Player player(std::string(raid ? "player-raid-" : "player-mystic-") + std::to_string(level));
  player.one.state().currentLevel = 20;
  player.one.set_deck(kDeck, level);
  return raid ? player.one.play_raid() : player.one.play_mystic();
}

TEST(ModesPlayerTest, MysticAndRaidRunsEndAndScoreMoreWithAStrongerDeck) {
  for (bool raid : {false, true}) {
    std::vector<std::int64_t> scores;
    for (std::int64_t level : {1, 30, 100}) {
      SCOPED_TRACE(testing::Message() << (raid ? "raid" : "mystic") << " with the deck at level " << level);
      const ModeRun run = run_of(raid, level);
      EXPECT_TRUE(run.started);
      EXPECT_TRUE(run.ended) << "score " << run.score << " after " << run.seconds << " s";
      scores.push_back(run.score);
    }
    SCOPED_TRACE(testing::Message() << (raid ? "raid" : "mystic") << " scores " << scores[0] << ", " << scores[1]
                                    << ", " << scores[2]);
    EXPECT_GT(scores[0], 0);
    EXPECT_TRUE(std::is_sorted(scores.begin(), scores.end()));
    EXPECT_LT(scores.front(), scores.back());
  }
}

}  // namespace
}  // namespace player
