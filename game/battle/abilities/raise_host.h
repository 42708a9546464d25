#pragma once
// What a necromancer calls on the fight that holds it: the campaign level (first of "main"), the
// arena (first of "boss_challenge") and the raid (first of "dragon_raid") put a raised body on
// their path.

#include <memory>

#include "game/data/creep_record.h"

namespace game {

class Unit;

class RaiseHost {
 public:
  virtual ~RaiseHost() = default;
  // A creep of `record` with `dead_body` true and `necro` set, last on the player's path.
  virtual void add_new_unit(const CreepRecord& record, Unit* necro) = 0;
  // The same on the opponent's path (the arena in a PVP fight); elsewhere the player's.
  virtual void add_new_enemy_unit(const CreepRecord& record, Unit* necro) { add_new_unit(record, necro); }
};

// The body a host puts on a path: a creep of `record`, hidden until `necro` reaches it.
std::unique_ptr<Unit> raised_body(const CreepRecord& record, Unit* necro);

}  // namespace game
