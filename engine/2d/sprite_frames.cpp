/*
 * Stores animations by name, tidied on the way in, and answers lookups through `find`, with a
 * one-frame default standing in for unknown names.
 */
#include "engine/2d/sprite_frames.h"

#include <algorithm>

namespace engine {

void SpriteFrames::add(std::string name, SpriteAnimation animation) {
  // At least one frame and no negative speed; adding a name again replaces its animation.
  animation.frame_count = std::max(1, animation.frame_count);
  animation.fps = std::max(0.0, animation.fps);
  animations_[std::move(name)] = std::move(animation);
}

const SpriteAnimation& SpriteFrames::get(std::string_view name) const {
  // Static, so the returned reference outlives the call.
  static const SpriteAnimation kUndescribed;
  const SpriteAnimation* found = find(name);
  return found ? *found : kUndescribed;
}

const SpriteAnimation* SpriteFrames::find(std::string_view name) const {
  auto it = animations_.find(name);
  return it == animations_.end() ? nullptr : &it->second;
}

std::string SpriteFrames::texture(std::string_view name, int frame) const {
  const auto& textures = get(name).textures;
  // Checked against the textures, not `frame_count`: the two may differ.
  return frame >= 0 && static_cast<std::size_t>(frame) < textures.size() ? textures[frame] : std::string{};
}

}  // namespace engine
