// PVP played headless against the real local back end: the defender's stored document is the
// opponent the challenger's search finds, and the challenger plays the fight from the hub's PVP
// menu. Between players of one strength most matches are decided; a much stronger deck wins every
// match and a much weaker one loses every match.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/json.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "tests/e2e/support/game_run.h"
#include "tests/player/support/headless_player.h"

namespace player {
namespace {

const std::vector<std::int64_t> kDeck = {1, 2, 3, 12};
constexpr int kMatches = 6;

struct Tally {
  int wins = 0, losses = 0, draws = 0, unfinished = 0;
};

std::ostream& operator<<(std::ostream& out, const Tally& t) {
  return out << t.wins << " won, " << t.losses << " lost, " << t.draws << " drawn, " << t.unfinished << " unfinished";
}

class PvpPlayerTest : public ::testing::Test {
 protected:
  // A player at the PVP gate with the deck at `level`, whose document the back end stores.
  static void store(e2e::GameRun& run, HeadlessPlayer& one, const std::string& id, std::int64_t level) {
    run.store_returning_player(id, id);
    one.open_shell();
    one.state().currentLevel = 20;
    one.set_deck(kDeck, level);
    game::Global& g = game::global(run.tree);
    auto saved = run.call(g.get_url_update_user(), engine::print_json(g.prepare_data_to_update()));
    ASSERT_TRUE(saved && saved->response_code == 200);
  }

  // `kMatches` fights of a challenger at `challenger_level` against the stored defender.
  Tally matches(std::int64_t challenger_level, std::int64_t defender_level) {
    e2e::BackendProcess backend;
    e2e::GameRun defender_run(backend), challenger_run(backend);
    HeadlessPlayer defender(defender_run.services), challenger(challenger_run.services);
    store(defender_run, defender, "pvp-defender", defender_level);
    store(challenger_run, challenger, "pvp-challenger", challenger_level);
    Tally tally;
    for (int played = 0; played < kMatches; ++played) {
      challenger.state().player_dungeon.times_played = 0;  // a new day's fights
      const std::optional<PvpMatch> match = challenger.play_pvp();
      if (!match) {
        ++tally.unfinished;
        continue;
      }
      EXPECT_EQ(match->opponent, "pvp-defender") << "the search finds the stored player";
      if (match->outcome == game::pvp::Outcome::win) ++tally.wins;
      else if (match->outcome == game::pvp::Outcome::loss) ++tally.losses;
      else ++tally.draws;
    }
    for (const std::string& problem : challenger.problems()) ADD_FAILURE() << problem;
    return tally;
  }
};

TEST_F(PvpPlayerTest, MatchesBetweenOneStrengthAreDecidedAndAMuchStrongerDeckWins) {
  struct Case {
    const char* what;
    std::int64_t challenger, defender;
  };
  const Case cases[] = {{"one strength", 30, 30}, {"much stronger", 100, 10}, {"much weaker", 10, 100}};
  std::vector<Tally> tallies;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tallies.push_back(matches(c.challenger, c.defender));
    EXPECT_EQ(tallies.back().unfinished, 0) << tallies.back();
  }
  const Tally& even = tallies[0];
  SCOPED_TRACE(testing::Message() << "one strength: " << even << "; much stronger: " << tallies[1]
                                  << "; much weaker: " << tallies[2]);
  EXPECT_GT(even.wins + even.losses, 2 * even.draws) << "draws are the exception";
  EXPECT_EQ(tallies[1].wins, kMatches);
  EXPECT_EQ(tallies[2].losses, kMatches);
}

}  // namespace
}  // namespace player
