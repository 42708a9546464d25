#pragma once
// `SelectItemForRune`: fills one forge slot. It lists the player's unworn items of the slot's kind
// and the four blood gems, and closes as soon as one is tapped or dropped on its `DropArea`.

#include <cstdint>
#include <string>

#include "game/equipment/equip_slot_hosts.h"
#include "game/ui/window.h"

namespace engine {
class ColorRect;
class ScrollContainer;
}  // namespace engine

namespace game {

class SelectItemForRune;

// The picker's drop area (group "drop_equip_area"): takes the ids the picker offers.
class DropArea : public engine::Control, public DropEquipHost {
 public:
  explicit DropArea(SelectItemForRune& picker);
  void drop_equip(std::int64_t item_id) override;

 protected:
  // The highlight shows while a tile is dragged.
  void physics_process(double delta) override;

 private:
  SelectItemForRune& picker_;
  engine::ColorRect* highlight_;
};

class SelectItemForRune : public ui::Window {
 public:
  static constexpr std::string_view kScenePath = "Scenes/SelectItemForRune";

  SelectItemForRune();

  std::string type = "sword";  // the slot's kind, set by the opener

  // Writes the id into the forge slot of `type` (nothing for another kind) and closes.
  void select_item(std::int64_t item_id);
  void close();
  engine::ScrollContainer* list() const { return scroll_; }

 protected:
  void ready() override;

 private:
  friend class DropArea;
  engine::ScrollContainer* scroll_;
};

}  // namespace game
