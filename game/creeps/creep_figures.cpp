/*
 * Works out a creep's displayed stats as ready-made text. Attack, defense and health go through
 * fighting_stat(), which adds base, level and item parts and then applies a totem; speed_stat()
 * follows its own rules with a cap and no totem. Sums are made on numbers and turned into text
 * last, so rounding for display does not feed back into the totals.
 */
#include "game/creeps/creep_figures.h"

#include <optional>

#include "game/state/global.h"
#include "game/state/number_format.h"

namespace game {

namespace {

constexpr std::int64_t kSpeedShownAtMost = 270;
constexpr std::int64_t kMummieId = 39;
constexpr std::int64_t kMummieShownSpeed = 90;
constexpr double kTotemBoost = 1.5;

// An empty slot or an id the player does not own gives null. The search runs to the end, so the
// last entry with the id is the one used.
const EquipmentRecord* owned_item(const Global& state, std::optional<std::int64_t> id) {
  if (!id) return nullptr;
  const EquipmentRecord* found = nullptr;
  for (const EquipmentRecord& item : state.available_equips)
    if (item.id == *id) found = &item;
  return found;
}

// The worn item's bonus: its catalogue entry's base part with the owned item's level and reforge,
// plus the owned item's level part; 0 when the item is not owned.
Number item_bonus(const Global& state, std::optional<std::int64_t> id, const EquipmentTable& catalogue) {
  const EquipmentRecord* owned = owned_item(state, id);
  const EquipmentRecord* entry = id ? catalogue.find(*id) : nullptr;
  if (!owned || !entry) return 0;
  // The two parts come from different records: the catalogue entry supplies the base, the owned
  // item its level part. Both must exist, or the bonus is 0.
  return state.calculate_base_stats_equipment(*entry, state.available_equips, true) +
         Global::calculate_plus_base_stats(*owned);
}

bool totem_active(const Global& state, std::string_view colour) {
  const TotemState* totem = state.totems.find(colour);
  return totem && totem->quantity > 0;
}

StatFigures fighting_stat(const Global& state, const CreepRecord& creep, std::int64_t base_stat, std::int64_t factor,
                          std::string_view kind, std::optional<std::int64_t> item, const EquipmentTable& catalogue,
                          std::string_view totem) {
  StatFigures figures;
  Number base = state.calculate_base_stats(base_stat, creep.rank, kind);
  Number from_level = state.calculate_base_from_level(creep.level, factor, creep.rank);
  Number from_item = item_bonus(state, item, catalogue);
  figures.base = format_number(base);
  // Hiding the text does not drop the part: from_level is still in the total at level 1.
  if (decrypt(creep.level) > 1) figures.from_level = "+" + format_number(from_level);
  if (item) figures.from_item = state.calculate_equip_value_level_stats(*item, catalogue);
  Number total = base + from_level + from_item;
  figures.boosted = totem_active(state, totem);
  // The boost applies to the whole sum and is cut: 101 becomes 151.5 and shows as 151. The
  // separate parts stay unboosted, so with an active totem they no longer add up to the total.
  if (figures.boosted) total = (total * kTotemBoost).truncated();
  figures.total = format_number(total);
  return figures;
}

StatFigures speed_stat(const Global& state, const CreepRecord& creep) {
  StatFigures figures;
  Number base = creep.stats.speed;
  // Speed grows in a straight line with the level and ignores the rank: level 10 with a factor of
  // 2 adds 20.
  Number from_level = Number(decrypt(creep.level)) * Number(creep.factor.speed);
  Number from_item = item_bonus(state, creep.boots, state.boots_equipments);
  figures.base = base.text();
  if (decrypt(creep.level) > 1) figures.from_level = "+" + from_level.text();
  if (creep.boots) figures.from_item = state.calculate_equip_value_level_stats(*creep.boots, state.boots_equipments);
  Number total = base + from_level + from_item;
  // Replaces the total for this one id; its base, level and item parts are still shown as
  // computed.
  if (creep.id == kMummieId) total = kMummieShownSpeed;
  // A total of 285 shows as 270, while 269.9 is cut to 269.
  figures.total = total >= kSpeedShownAtMost ? std::to_string(kSpeedShownAtMost) : total.truncated().text();
  return figures;
}

}  // namespace

CreepFigures creep_figures(const Global& state, const CreepRecord& creep) {
  CreepFigures figures;
  figures.attack = fighting_stat(state, creep, creep.stats.attack, creep.factor.attack, "attack", creep.sword,
                                 state.sword_equipments, "red");
  figures.defense = fighting_stat(state, creep, creep.stats.defense, creep.factor.defense, "defense", creep.shield,
                                  state.shield_equipments, "cyan");
  figures.health = fighting_stat(state, creep, creep.stats.health, creep.factor.health, "health", creep.accessory,
                                 state.accessory_equipments, "green");
  figures.speed = speed_stat(state, creep);
  std::array<Number, 4> elemental{0, 0, 0, 0};
  // Every slot can add to each of the four elements; empty slots and items not owned are skipped.
  for (std::optional<std::int64_t> slot : {creep.sword, creep.shield, creep.accessory, creep.boots}) {
    const EquipmentRecord* item = owned_item(state, slot);
    if (!item) continue;
    const EquipmentStatuses& s = item->statuses;
    // The order is fire, water, dark, light, and the screen's labels rely on the same order.
    const std::array<std::int64_t, 4> defences{s.fire_def, s.water_def, s.dark_def, s.light_def};
    // Each item's share is cut before it is added: two shares of 2.7 give 4, not 5.
    for (std::size_t i = 0; i < elemental.size(); ++i)
      elemental[i] += Global::calculate_defense_equipment(*item, defences[i]).truncated();
  }
  for (std::size_t i = 0; i < elemental.size(); ++i) figures.elemental[i] = format_number(elemental[i]);
  return figures;
}

}  // namespace game
