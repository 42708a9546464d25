/*
 * Fills item templates from catalogue values and tells an item's kind from its id alone.
 */
#include "game/data/equipment_record.h"

namespace game {

namespace {
// Both ends are inclusive. A catalogue that grows past its range needs the range widened too, or
// its new ids have no kind.
constexpr struct {
  std::int64_t first;
  std::int64_t last;
  std::string_view type;
} kIdRanges[] = {
    {1001, 1022, "boots"},
    {2001, 2141, "sword"},
    {3001, 3141, "shield"},
    {4001, 4051, "accessory"},
};
}  // namespace

EquipmentRecord make_equipment_template(std::int64_t id, std::string_view type, std::string texture,
                                        std::string_view name, std::string_view rarity, std::int64_t base,
                                        double level_coeficient, const ElementDefences& defences) {
  EquipmentRecord item;
  item.id = id;
  item.texture = std::move(texture);
  item.name = std::string(name);
  item.rarity = std::string(rarity);
  item.type = std::string(type);
  // Filled by position, so the order has to match EquipmentStatuses: base, coefficient, then fire,
  // water, light, dark.
  item.statuses = {base, level_coeficient, defences.fire, defences.water, defences.light, defences.dark};
  return item;
}

std::string_view equipment_type_of_id(std::int64_t id) {
  // An id in a gap, such as 2142, matches no range.
  for (const auto& range : kIdRanges)
    if (id >= range.first && id <= range.last) return range.type;
  return {};
}

}  // namespace game
