// The stat formulas of `Global`. Each evaluates left to right in the order written, and each step
// keeps the kind of its figures: a whole base divides as whole numbers, a real coefficient makes
// the rest of the expression real. "Cut" steps truncate toward zero explicitly.

#include "game/data/commander_rules.h"
#include "game/state/global.h"
#include "game/state/number_format.h"

namespace game {
namespace {

// The last item of the list with that id, or nullptr.
const EquipmentRecord* last_with_id(const std::vector<EquipmentRecord>& items, std::int64_t id) {
  const EquipmentRecord* found = nullptr;
  for (const EquipmentRecord& item : items)
    if (item.id == id) found = &item;
  return found;
}

}  // namespace

// With no rebirths this is 1, so it can multiply any stat without changing it.
std::int64_t Global::rebirth_multiplier() const { return (Number(reborn.quantity) + 1).whole(); }

Number Global::calculate_commander_increase_stats(std::string_view type) const {
  // An unknown avatar or stat type gives a bonus of 0, which leaves the base stats as they are.
  const CommanderRecord* commander = Avatars.find(avatar);
  if (!commander) return 0;
  std::int64_t weight = 0;
  if (type == "attack") weight = commander->stats.attack;
  else if (type == "defense") weight = commander->stats.defense;
  else if (type == "health") weight = commander->stats.health;
  else return 0;
  return commander_whole_bonus_percent(*commander, weight);
}

Number Global::calculate_base_stats(Number stats, Number rank, std::string_view type) const {
  Number multiplier = rebirth_multiplier();
  // With stats 120, rank 2 and one rebirth: 240 / 5 = 48, then (120 + 48) * 2 = 336. Rank 0 skips
  // the rank share.
  Number value = rank > 0 ? (stats + ((stats * rank) / 5).truncated()) * multiplier : stats * multiplier;
  // The commander's bonus counts per full hundred: 336 gives 3, so a bonus of 10 adds 30 for 366.
  // A value below 100 gets nothing.
  Number hundredths = (value / 100).truncated();
  return value + hundredths * calculate_commander_increase_stats(type);
}

Number Global::calculate_base_from_level(Number level, Number factor, Number rank) const {
  if (level <= 1) return 0;
  // Level 5, factor 2, rank 1 and no rebirths give 5 * (2 * 2) * 1 = 20.
  return level * (factor * (rank + 1)) * rebirth_multiplier();
}

Number Global::calculate_reforged(Number base, Number reforged) {
  // Equals base * (1 + r + r * r) for r reforges: base 10 gives 10, 30 and 70 at r = 0, 1 and 2.
  return base * (reforged + 1) + (base * reforged) * reforged;
}

Number Global::calculate_plus_base_stats(const EquipmentRecord& equipment) {
  Number level = decrypt(equipment.level);
  Number reforged = decrypt(equipment.reforged);
  if (level <= 1) return 0;
  // Coefficient 2, level 3 and one reforge give 200 * 3 * 2 = 1200. Level 1 adds nothing, as the
  // check above returns first.
  return (Number(equipment.statuses.level_coeficient) * 100) * level * (reforged + 1);
}

Number Global::calculate_base_stats_equipment(const EquipmentRecord& equipment_,
                                              const std::vector<EquipmentRecord>& equip_collection, bool own) const {
  // Only the id of `equipment_` is used; level, reforges and statuses come from the record found,
  // and no record means 0.
  const EquipmentRecord* found = last_with_id(own ? available_equips : equip_collection, equipment_.id);
  if (!found) return 0;
  Number level = decrypt(found->level);
  Number reforged = calculate_reforged(found->statuses.base, decrypt(found->reforged));
  if (level <= 1) return reforged;
  // With base 10, coefficient 2, level 3 and one reforge: 20 * 3 + 30 = 90.
  return (Number(found->statuses.level_coeficient) * 10) * level + reforged;
}

Number Global::calculate_equip_value_level_stats(std::int64_t equip_id,
                                                 const std::vector<EquipmentRecord>& equip_collection) const {
  const EquipmentRecord* item = last_with_id(equip_collection, equip_id);
  if (!item) return 0;
  return calculate_base_stats_equipment(*item, equip_collection, false) + calculate_plus_base_stats(*item);
}

std::string Global::calculate_equip_value_level_stats(std::int64_t equip_id,
                                                      const EquipmentTable& equip_collection) const {
  Number total = 0;
  if (const EquipmentRecord* entry = equip_collection.find(equip_id)) {
    // The catalogue entry only supplies the id. The figures come from the player's own item, so an
    // item not owned ends as "+0".
    total = calculate_base_stats_equipment(*entry, available_equips, true);
  }
  if (const EquipmentRecord* owned = last_with_id(available_equips, equip_id)) {
    total += calculate_plus_base_stats(*owned);
  }
  // 999 is shown in full as "+999"; from 1000 on format_number shortens the text.
  return "+" + (total.whole() > 999 ? format_number(total) : total.text());
}

Number Global::calculate_defense_equipment(const EquipmentRecord& equipment, Number defense) {
  // Only full tens of defense count: 95 gives 9, and with coefficient 2, level 3 and one reforge
  // the result is 2 * 3 * 9 * 2 = 108. Below 10 the bonus is 0.
  Number tenths = (defense / 10).truncated();
  Number level = decrypt(equipment.level);
  Number reforged = decrypt(equipment.reforged);
  return (Number(equipment.statuses.level_coeficient) * level * tenths) * (reforged + 1);
}

Number Global::calculate_boss_player_damage(Number attack, Number level) {
  // Attack 250 at level 3 gives 250 + 2 * 3 = 256; an attack under 100 gains nothing from level.
  return attack + (attack / 100).truncated() * level;
}

}  // namespace game
