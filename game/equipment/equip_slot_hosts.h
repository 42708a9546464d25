#pragma once
// What an item tile asks of the screens it sits in. The tile finds them as the first member of a
// group: the equipment window in "equip_window", the forge picker's drop area in "drop_equip_area".

#include <cstdint>
#include <optional>

namespace game {

class EquipWindowHost {
 public:
  virtual ~EquipWindowHost() = default;
  // The creep whose slot the window edits.
  virtual std::int64_t window_creep() const = 0;
  // Puts the player's item with that id in the window's slot and writes the creep's slot.
  virtual void equip_from_tile(std::int64_t item_id) = 0;
  // Asks whether the item is to be taken off `holder` (none: no creep wears it).
  virtual void ask_unequip(std::int64_t item_id, std::optional<std::int64_t> holder) = 0;
};

class DropEquipHost {
 public:
  virtual ~DropEquipHost() = default;
  // Puts the id in the picker's forge slot and closes the picker.
  virtual void drop_equip(std::int64_t item_id) = 0;
};

}  // namespace game
