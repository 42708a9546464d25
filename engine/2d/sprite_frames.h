#pragma once
// The animations an animated sprite can play: per name, a frame count, a speed and whether it loops.
// Shared between sprites (one description per kind of creep, say).

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SpriteAnimation {
  int frame_count = 1;
  double fps = 5;
  bool loop = true;
  std::vector<std::string> textures;  // art path of each frame, when the art exists as files
};

class SpriteFrames {
 public:
  void add(std::string name, SpriteAnimation animation);
  bool has(std::string_view name) const { return animations_.find(name) != animations_.end(); }
  // An animation that was never described reads as one looping frame.
  const SpriteAnimation& get(std::string_view name) const;
  // The described animation, or nullptr; it stays at its address while these frames live.
  const SpriteAnimation* find(std::string_view name) const;
  // The frame's art path, or "" when the animation names no files.
  std::string texture(std::string_view name, int frame) const;

 private:
  std::map<std::string, SpriteAnimation, std::less<>> animations_;
};

}  // namespace engine
