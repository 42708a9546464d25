#pragma once
// The rows of the hub's boss list and the fights in the hub, for tests that look at them.

#include <string_view>
#include <vector>

#include "engine/ui/box_container.h"
#include "game/modes/boss_list_window.h"
#include "game/modes/boss_row.h"
#include "game/modes/game_modes.h"

namespace game {

inline std::vector<BossRow*> boss_rows(const GameModes& hub) {
  std::vector<BossRow*> out;
  for (engine::Node* child : hub.boss_list()->list()->children()) {
    if (auto* row = dynamic_cast<BossRow*>(child)) out.push_back(row);
  }
  return out;
}

// The row of that boss in that kind, or null when the list does not show it.
inline BossRow* boss_row_of(const GameModes& hub, std::string_view key, bool shadow) {
  for (BossRow* row : boss_rows(hub)) {
    if (row->fields.sprite == key && row->fields.is_shadow == shadow) return row;
  }
  return nullptr;
}

// The boss fights the hub holds: the arena, or its stand-in while no arena is registered.
inline std::vector<engine::Node*> hub_fights(const GameModes& hub) {
  std::vector<engine::Node*> out;
  for (engine::Node* child : hub.children()) {
    if (child->name() == "Boss_Challenge" || child->is_in_group("boss_challenge")) out.push_back(child);
  }
  return out;
}

}  // namespace game
