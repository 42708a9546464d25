/*
 * Turns the player's state into seven percentages and their mean. Each figure is a pair of counts,
 * owned and total, passed through progress_percent(), which cuts it to a whole number before the
 * mean is taken.
 */
#include "game/creeps/collection_progress.h"

#include "game/state/global.h"

namespace game {

namespace {

// Has to match the number of terms summed for `overall`.
constexpr std::int64_t kFigures = 7;

// Collection entries whose id stands in the catalogue: an item counts once per entry of its id.
std::int64_t items_obtained(const Global& state, const EquipmentTable& catalogue) {
  std::int64_t count = 0;
  // The owned list mixes the item kinds; the catalogue passed in decides which entries count.
  for (const CollectedEquip& entry : state.equipments_owned) count += catalogue.has(entry.id);
  return count;
}

std::int64_t item_percent(const Global& state, const EquipmentTable& catalogue) {
  return progress_percent(items_obtained(state, catalogue), static_cast<std::int64_t>(catalogue.size()));
}

}  // namespace

std::int64_t progress_percent(std::int64_t owned, std::int64_t total) {
  if (total <= 0) return 0;
  // The division is done in doubles, since whole numbers would give 0 for anything incomplete. Two
  // of three gives 66, not 67.
  return static_cast<std::int64_t>(static_cast<double>(owned) / static_cast<double>(total) * 100);
}

CollectionProgress collection_progress(const Global& state, const ChromaMap& colors_db) {
  CollectionProgress p;
  p.swords = item_percent(state, state.sword_equipments);
  p.shields = item_percent(state, state.shield_equipments);
  p.boots = item_percent(state, state.boots_equipments);
  p.accessories = item_percent(state, state.accessory_equipments);

  std::int64_t owned_creeps = 0;
  for (const CreepRecord& creep : state.Units) owned_creeps += creep.own;
  p.cards = progress_percent(owned_creeps, static_cast<std::int64_t>(state.Units.size()));

  std::int64_t owned_colors = 0, colors = 0;
  // Colours are pooled over all creeps, so a creep with more colours weighs more in the figure.
  for (const auto& [creep, states] : colors_db)
    for (const auto& [color, chroma] : states) {
      owned_colors += chroma.own;
      ++colors;
    }
  p.colors = progress_percent(owned_colors, colors);

  std::int64_t beaten = 0, bosses = 0;
  // Both chains share one total: 3 of 10 and 1 of 10 beaten make 4 of 20, or 20.
  for (const BossChain* chain : {&state.bosses, &state.shadow_bosses})
    for (const BossProgress& boss : chain->values) {
      beaten += boss.completed;
      ++bosses;
    }
  p.bosses = progress_percent(beaten, bosses);
  p.overall = (p.swords + p.shields + p.boots + p.accessories + p.cards + p.colors + p.bosses) / kFigures;
  return p;
}

}  // namespace game
