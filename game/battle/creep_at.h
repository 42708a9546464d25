#pragma once
// How every watcher of the battle knows a creep: an area named "UnitArea" whose parent is a `Unit`.

#include "engine/2d/area2d.h"
#include "game/battle/unit.h"
#include "game/state/constants.h"

namespace game {

// The creep that owns the area, or nullptr for any other area and for a creep that has already
// left the stage (taken by a gate or the end, or dead).
inline Unit* creep_at(engine::Area2D* area) {
  if (!area || area->name() != Constants::UNIT_AREA) return nullptr;
  auto* creep = dynamic_cast<Unit*>(area->parent());
  return creep && !creep->has_left_stage() ? creep : nullptr;
}

}  // namespace game
