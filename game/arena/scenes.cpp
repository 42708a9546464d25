/*
 * Puts one class behind both arena scene paths; the second needs its own factory because the
 * constructor takes another name there.
 */
#include "game/arena/scenes.h"

#include <memory>
#include <string>

#include "engine/scene/scene_registry.h"
#include "game/arena/boss_challenge.h"

namespace game {

void register_arena_scenes(engine::SceneRegistry& registry) {
  registry.add<BossChallenge>();
  registry.add(std::string(scene_path::kPlayerDungeon), [] { return std::make_unique<BossChallenge>("Player_Dungeon"); });
}

}  // namespace game
