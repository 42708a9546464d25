#pragma once
// How the campaign puts a creep on its map: the send of a deck creep, the way the send buttons and
// auto-send ask for it.

#include <cstdint>

#include "game/data/creep_record.h"

namespace engine {
class Path2D;
}

namespace game {

class Global;
class Unit;

// The Witch rule: while creep 33 is on the deck, a send of any other creep sends creep 10. The
// table is the sending side's: the player's `Units`, or the opponent's creeps in the PVP arena.
std::int64_t witch_rule(const CreepTable& units, std::int64_t id);
std::int64_t witch_rule(const Global& g, std::int64_t id);

// Sends creep `id` (after the Witch rule) with the player's record of it as the path's first child.
// nullptr, and nothing sent, for an id the player's table lacks.
Unit* send_new_unit(engine::Path2D& path, Global& g, std::int64_t id);

}  // namespace game
