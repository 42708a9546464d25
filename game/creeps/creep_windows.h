#pragma once
// The windows the creep information screen opens over itself for the creep it shows: the equipment
// window (for one slot kind) and the colour picker. The screen instances them by their scene path,
// hands over the creep before adding them as its children, and each calls back the screen (its
// parent) as it closes so that the creep is redrawn.

#include <cstdint>
#include <string_view>

namespace game {

// The creep information screen as those windows see it.
class CreepInfoHost {
 public:
  virtual ~CreepInfoHost() = default;
  // Redraws the screen for creep `id` (the colour picker and the equipment window call it on close).
  virtual void update_all_labels(std::int64_t id) = 0;
  // Shows colour `color_id` of the shown creep on the screen's sprite, without saving anything.
  virtual void change_color(std::int64_t color_id) = 0;
};

// A window opened for one creep. `window_type` is the slot kind ("sword", "shield", "boots",
// "accessory") for the equipment window and "" for the colour picker.
class CreepWindow {
 public:
  virtual ~CreepWindow() = default;
  virtual void open_for_creep(std::int64_t creep_id, std::string_view window_type) = 0;
};

}  // namespace game
