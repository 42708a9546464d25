#pragma once
// One equipment item: a catalogue row (template) and an owned item share this shape. The id is
// the item's identity everywhere; the four id ranges do not overlap, so an id alone tells the kind.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/data/id_table.h"
#include "game/numbers/ascii_number.h"

namespace game {

struct ElementDefences {
  std::int64_t fire = 0;
  std::int64_t water = 0;
  std::int64_t light = 0;
  std::int64_t dark = 0;
};

struct EquipmentStatuses {
  std::int64_t base = 0;         // attack, defense, speed or health by kind
  double level_coeficient = 0;   // of the level terms and the element defences
  std::int64_t fire_def = 0;
  std::int64_t water_def = 0;
  std::int64_t light_def = 0;
  std::int64_t dark_def = 0;
};

struct EquipmentRecord {
  std::int64_t id = 0;
  AsciiNumber reforged;
  bool equipped = false;
  std::string texture;
  std::string name;  // fixed English, shown as it stands; not unique
  AsciiNumber level{1};
  std::int64_t quantity = 1;
  std::string rarity;
  std::string type;  // "sword", "shield", "boots" or "accessory"
  EquipmentStatuses statuses;
};

// Item id -> template, in the catalogue's listing order.
using EquipmentTable = IdTable<EquipmentRecord>;

// A template as every catalogue hands it out: level 1, no reforge, not worn, quantity 1.
EquipmentRecord make_equipment_template(std::int64_t id, std::string_view type, std::string texture,
                                        std::string_view name, std::string_view rarity, std::int64_t base,
                                        double level_coeficient, const ElementDefences& defences);

// The kind whose id range holds the id: "boots" 1001-1022, "sword" 2001-2141, "shield"
// 3001-3141, "accessory" 4001-4051; "" for any other id.
std::string_view equipment_type_of_id(std::int64_t id);

}  // namespace game
