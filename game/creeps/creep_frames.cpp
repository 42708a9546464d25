/*
 * Builds one sprite animation per creep of the table and shares the set between all callers. The
 * file paths follow from the creep key alone.
 */
#include "game/creeps/creep_frames.h"

#include "game/data/creep_catalogue.h"

namespace game {

namespace {
constexpr int kFrames = 4;
constexpr double kFramesPerSecond = 6;
}  // namespace

std::string creep_frame_path(std::string_view key, int frame) {
  std::string k(key);
  return "Sprites/Units/" + k + "/" + k + "_" + std::to_string(frame) + ".png";
}

std::shared_ptr<const engine::SpriteFrames> creep_sprite_frames() {
  // Built on the first call and kept until the program ends, so later calls just copy the pointer.
  static const std::shared_ptr<const engine::SpriteFrames> frames = [] {
    auto built = std::make_shared<engine::SpriteFrames>();
    for (const CreepRecord& creep : build_creep_table()) {
      engine::SpriteAnimation animation{kFrames, kFramesPerSecond, true, {}};
      std::string key = creep_key(creep.name);
      // Frames count from 0: goblin_0 to goblin_3 for the key "goblin".
      for (int frame = 0; frame < kFrames; ++frame) animation.textures.push_back(creep_frame_path(key, frame));
      built->add(key, std::move(animation));
    }
    return built;
  }();
  return frames;
}

}  // namespace game
