/*
 * Builds the sprite set of a battle creep on the first call and hands that same read-only set to
 * later callers.
 */
#include "game/battle/abilities/creep_battle_frames.h"

#include <string>

#include "game/battle/abilities/skill_scene_data.h"
#include "game/creeps/creep_frames.h"

namespace game {

std::shared_ptr<const engine::SpriteFrames> creep_battle_frames() {
  static const std::shared_ptr<const engine::SpriteFrames> frames = [] {
    // The additions go into a copy, so the set behind creep_sprite_frames() keeps only its own
    // animations.
    auto built = std::make_shared<engine::SpriteFrames>(*creep_sprite_frames());
    for (const skill_scene::SpriteClip& clip : skill_scene::kSkillClips) {
      engine::SpriteAnimation animation{clip.frames, clip.fps, clip.loop, {}};
      for (int frame = 0; frame < clip.frames; ++frame) animation.textures.push_back(creep_frame_path(clip.name, frame));
      built->add(std::string(clip.name), std::move(animation));
    }
    return built;
  }();
  return frames;
}

}  // namespace game
