#pragma once
// The item lists of the equipment screens: tiles laid in rows of a fixed count under a column,
// ended by a separator, and the tile of one owned item.

#include <cstddef>
#include <memory>

namespace engine {
class HBoxContainer;
class VBoxContainer;
}  // namespace engine

namespace game {

class EquipSlot;
struct EquipmentRecord;

class TileGrid {
 public:
  TileGrid(engine::VBoxContainer& rows, std::size_t per_row, double gap);

  // Adds the tile at the next place, opening a new row when the last one is full.
  EquipSlot& add(std::unique_ptr<EquipSlot> tile);
  // The separator after the last row.
  void end();

 private:
  engine::VBoxContainer& rows_;
  std::size_t per_row_;
  double gap_;
  std::size_t placed_ = 0;
  engine::HBoxContainer* row_ = nullptr;
};

// A tile showing the owned item as it stands: picture, level, reforges, rarity, worn mark.
std::unique_ptr<EquipSlot> owned_item_tile(const EquipmentRecord& item);

}  // namespace game
