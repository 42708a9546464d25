/*
 * Lays tiles out in rows inside a vertical container. add opens a new row when the current one is
 * full, and end puts a separator line after the last. owned_item_tile makes a tile from an
 * equipment record for a caller to adjust and add.
 */
#include "game/equipment/tile_grid.h"

#include "engine/ui/box_container.h"
#include "engine/ui/color_rect.h"
#include "game/data/equipment_record.h"
#include "game/equipment/equip_slot.h"
#include "game/state/utils.h"

namespace game {

TileGrid::TileGrid(engine::VBoxContainer& rows, std::size_t per_row, double gap)
    : rows_(rows), per_row_(per_row), gap_(gap) {}

EquipSlot& TileGrid::add(std::unique_ptr<EquipSlot> tile) {
  // per_row_ must not be zero. With 5 per row, tiles 0, 5 and 10 each open a row.
  if (placed_++ % per_row_ == 0) {
    row_ = rows_.add_child_new<engine::HBoxContainer>("EquipmentWindowColumns");
    row_->separation = gap_;
  }
  // Taken before the move empties the pointer; the tile itself stays where it is in memory.
  EquipSlot& placed = *tile;
  row_->add_child(std::move(tile));
  return placed;
}

void TileGrid::end() {
  rows_.add_child_new<engine::ColorRect>("Separator", engine::Color{0.6, 0.6, 0.7, 1})->custom_minimum_size = {1, 2};
}

std::unique_ptr<EquipSlot> owned_item_tile(const EquipmentRecord& item) {
  auto tile = std::make_unique<EquipSlot>();
  tile->base_stats = item.statuses.base;
  tile->id = item.id;
  // The tile gets the plain level, a copy that does not follow later changes to the record.
  tile->level = decrypt(item.level);
  tile->texture = item.texture;
  tile->reforged = decrypt(item.reforged);
  tile->rarity = item.rarity;
  tile->equipped = item.equipped;
  return tile;
}

}  // namespace game
