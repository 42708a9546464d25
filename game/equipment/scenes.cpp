#include "game/equipment/scenes.h"

#include "engine/scene/scene_registry.h"
#include "game/equipment/collection_window.h"
#include "game/equipment/equipments_window.h"

namespace game {

void register_equipment_scenes(engine::SceneRegistry& registry) {
  registry.add<EquipmentsWindow>();
  registry.add<CollectionWindow>();
}

}  // namespace game
