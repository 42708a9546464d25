// The hub's modes played headless from the hub's buttons: the first boss against the deck of a
// player who has played the campaign and against a clearly weaker one, and mystic and raid runs at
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

TEST(BossPlayerTest, TheFirstBossFightEndsForTheDeckACampaignPlayerHasAndForAWeakerOne) {
  // The player the campaign made by the time the hub offers the first boss.
  Player grown("player-boss-grown");
  grown.one.play_campaign(kHour, 5);
  grown.one.state().currentLevel = std::max<std::int64_t>(grown.one.state().currentLevel, 5);
  const BossOutcome with_grown = grown.one.fight_boss("manhammer");

  // The same level, with the starting Goblin never levelled.
  Player weak("player-boss-weak");
  weak.one.state().currentLevel = 5;
  const BossOutcome with_weak = weak.one.fight_boss("manhammer");

  SCOPED_TRACE(testing::Message() << "grown: " << with_grown << "; weak: " << with_weak);
  for (const BossOutcome& fight : {with_grown, with_weak}) {
    EXPECT_TRUE(fight.started);
    EXPECT_NE(fight.won, fight.lost) << "every fight ends, one way";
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
