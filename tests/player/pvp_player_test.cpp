// PVP played headless against the real local back end: the defender's stored document is the
// opponent the challenger's search finds, and the challenger plays the fight from the hub's PVP
// menu. Between players of one strength most matches are decided; a much stronger deck wins every
// match and a much weaker one loses every match.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/support/backend_process.h"
#include "tests/player/support/pvp_series.h"

namespace player {
namespace {

const std::vector<std::int64_t> kDeck = {1, 2, 3, 12};
constexpr int kMatches = 6;

TEST(PvpPlayerTest, MatchesBetweenOneStrengthAreDecidedAndAMuchStrongerDeckWins) {
  struct Case {
    const char* what;
    std::int64_t challenger, defender;
  };
  const Case cases[] = {{"one strength", 30, 30}, {"much stronger", 100, 10}, {"much weaker", 10, 100}};
  std::vector<PvpTally> tallies;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    e2e::BackendProcess backend;
    std::vector<std::string> problems;
    tallies.push_back(play_pvp_series(backend, kDeck, c.challenger, c.defender, kMatches, &problems));
    for (const std::string& problem : problems) ADD_FAILURE() << problem;
    EXPECT_EQ(tallies.back().unfinished, 0) << tallies.back();
    EXPECT_EQ(tallies.back().other_opponents, 0) << "the search finds the stored player";
  }
  const PvpTally& even = tallies[0];
  SCOPED_TRACE(testing::Message() << "one strength: " << even << "; much stronger: " << tallies[1]
                                  << "; much weaker: " << tallies[2]);
  EXPECT_GT(even.wins + even.losses, 2 * even.draws) << "draws are the exception";
  EXPECT_EQ(tallies[1].wins, kMatches);
  EXPECT_EQ(tallies[2].losses, kMatches);
}

}  // namespace
}  // namespace player
