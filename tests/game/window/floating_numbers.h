#pragma once
// Floating numbers that a window test places where it wants to look, and whether their digits show.

#include <memory>

#include "engine/2d/node2d.h"
#include "engine/ui/label.h"
#include "game/battle/damage_display.h"
#include "tests/game/window/window_fixture.h"

namespace game {

// A plain white damage number of `world_node`'s, so drawn at its z index, its label centred on the
// global point `at`.
inline void show_number_at(engine::Node2D& world_node, engine::Vector2 at) {
  auto number = std::make_unique<DamageDisplay>();
  number->damage = 88888;
  DamageDisplay* shown = world_node.add_child(std::move(number));
  const engine::Rect2 label = shown->label()->rect();  // relative to the number's origin
  shown->set_global_position(at - label.position - label.size / 2);
}

// Pixels about `at`, inside a number's label, that are near white in `after` and were not in
// `before`: the digits of a number that shows there. Under the top bar they are dimmed out.
inline int new_white_pixels(const Shot& before, const Shot& after, engine::Vector2 at) {
  auto white = [](Rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; };
  int count = 0;
  for (double y = at.y - 8; y < at.y + 8; ++y)
    for (double x = at.x - 26; x < at.x + 26; ++x)
      count += white(after.at({x, y})) && !white(before.at({x, y}));
  return count;
}

}  // namespace game
