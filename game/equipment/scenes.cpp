/*
 * Hands the scene registry the five equipment scene types without creating an instance; a new
 * equipment scene needs its own add call here.
 */
#include "game/equipment/scenes.h"

#include "engine/scene/scene_registry.h"
#include "game/equipment/collection_window.h"
#include "game/equipment/equipments_window.h"
#include "game/equipment/rune_display.h"
#include "game/equipment/runes_screen.h"
#include "game/equipment/select_item_for_rune.h"

namespace game {

void register_equipment_scenes(engine::SceneRegistry& registry) {
  registry.add<EquipmentsWindow>();
  registry.add<CollectionWindow>();
  registry.add<SelectItemForRune>();
  registry.add<Runes>();
  registry.add<Display>();
}

}  // namespace game
