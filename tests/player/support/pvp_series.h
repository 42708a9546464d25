#pragma once
// A series of PVP matches between two headless players on one local back end: a defender whose
// document the back end stores and a challenger who searches and fights from the hub, each with the
// same deck at its own creep level.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "tests/e2e/support/backend_process.h"

namespace player {

struct PvpTally {
  int wins = 0, losses = 0, draws = 0, unfinished = 0;
  int other_opponents = 0;  // matches whose search found someone other than the defender
  std::int64_t score_after = 0;
};

inline std::ostream& operator<<(std::ostream& out, const PvpTally& t) {
  return out << t.wins << " won, " << t.losses << " lost, " << t.draws << " drawn, " << t.unfinished << " unfinished";
}

// `matches` fights (each on a fresh day's allowance) of the challenger against the stored defender;
// `problems` gets what the challenger could not do.
PvpTally play_pvp_series(const e2e::BackendProcess& backend, const std::vector<std::int64_t>& deck,
                         std::int64_t challenger_level, std::int64_t defender_level, int matches,
                         std::vector<std::string>* problems = nullptr);

}  // namespace player
