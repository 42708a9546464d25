/*
 * Sets up two players, each in its own game tree but on one shared back end, then lets one fight
 * the other repeatedly. Both are uploaded before the first search, because opponents are found
 * through the back end. After that only the challenger's tree is driven, and its outcomes fill the
 * tally.
 */
#include "tests/player/support/pvp_series.h"

#include "engine/core/json.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "tests/e2e/support/game_run.h"
#include "tests/player/support/headless_player.h"

namespace player {
namespace {

// Serves as both id and name, so the name a search reports can be compared with it.
constexpr const char* kDefender = "pvp-defender";

// A player at the PVP gate with the deck at `level`, whose document the back end stores.
bool store(e2e::GameRun& run, HeadlessPlayer& one, const std::string& id, const std::vector<std::int64_t>& deck,
           std::int64_t level) {
  run.store_returning_player(id, id);
  one.open_shell();
  one.state().currentLevel = 20;
  one.set_deck(deck, level);
  // Serialised only after the level and deck are set, so the upload carries them. No reply counts
  // as failure, as does any status but 200.
  game::Global& g = game::global(run.tree);
  auto saved = run.call(g.get_url_update_user(), engine::print_json(g.prepare_data_to_update()));
  return saved && saved->response_code == 200;
}

}  // namespace

PvpTally play_pvp_series(const e2e::BackendProcess& backend, const std::vector<std::int64_t>& deck,
                         std::int64_t challenger_level, std::int64_t defender_level, int matches,
                         std::vector<std::string>* problems) {
  e2e::GameRun defender_run(backend), challenger_run(backend);
  HeadlessPlayer defender(defender_run.services), challenger(challenger_run.services);
  PvpTally tally;
  if (!store(defender_run, defender, kDefender, deck, defender_level) ||
      !store(challenger_run, challenger, "pvp-challenger", deck, challenger_level)) {
    if (problems) problems->push_back("the back end did not store a player");
    tally.unfinished = matches;
    return tally;
  }
  for (int played = 0; played < matches; ++played) {
    challenger.state().player_dungeon.times_played = 0;  // a new day's fights
    const std::optional<PvpMatch> match = challenger.play_pvp();
    if (!match) {
      ++tally.unfinished;
      continue;
    }
    // Counted besides the outcome, not instead of it: a win over a stranger raises both this and
    // wins.
    tally.other_opponents += match->opponent != kDefender;
    if (match->outcome == game::pvp::Outcome::win) ++tally.wins;
    else if (match->outcome == game::pvp::Outcome::loss) ++tally.losses;
    else ++tally.draws;
  }
  tally.score_after = challenger.state().pvpScore;
  if (problems) problems->insert(problems->end(), challenger.problems().begin(), challenger.problems().end());
  return tally;
}

}  // namespace player
