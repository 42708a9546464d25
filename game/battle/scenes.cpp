#include "game/battle/scenes.h"

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"
#include "engine/services/settings.h"
#include "game/battle/bullet.h"
#include "game/battle/damage_display.h"
#include "game/battle/dead_bodies.h"
#include "game/battle/gates.h"
#include "game/battle/gold_chest.h"
#include "game/battle/leaf_med.h"
#include "game/battle/level_map_handler.h"
#include "game/battle/poision.h"
#include "game/battle/tower.h"
#include "game/battle/unit.h"

namespace game {
namespace {

template <class Scene>
void add_scene(engine::SceneRegistry& registry) {
  registry.add(std::string(Scene::kScenePath), [] { return std::make_unique<Scene>(); });
}

}  // namespace

void register_battle_scenes(engine::SceneTree& tree) {
  engine::SceneRegistry& registry = tree.scenes();
  add_scene<Unit>(registry);
  add_scene<Tower>(registry);
  add_scene<Bullet>(registry);
  add_scene<Poision>(registry);
  add_scene<DamageDisplay>(registry);
  add_scene<DeadBodies>(registry);
  add_scene<LeafMed>(registry);
  add_scene<Gates>(registry);
  add_scene<GoldChest>(registry);

  const engine::Settings* settings = tree.service<engine::Settings>();
  const std::filesystem::path assets = settings ? settings->get_string(engine::setting::kAssetsDir, "assets") : "assets";
  for (int stage = 1; stage <= LevelMapHandler::kStages; ++stage) {
    std::string path = std::string(LevelMapHandler::kScenePathPrefix) + std::to_string(stage);
    registry.add(path, [assets, path, stage]() -> std::unique_ptr<engine::Node> {
      engine::ParseResult<MapLayout> layout = load_map_layout(map_file(assets, path));
      if (!layout) {
        engine::log_error("map not loaded: " + layout.error);
        return nullptr;
      }
      return std::make_unique<LevelMapHandler>(*layout.value, stage);
    });
  }
}

}  // namespace game
