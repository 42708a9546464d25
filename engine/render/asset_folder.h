#pragma once
// Finds the art files that exist under the assets folder. Paths come from scenes and data, so a path
// that would leave the folder (absolute, or with "..") is treated as missing.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/math.h"

namespace engine {

class AssetFolder {
 public:
  explicit AssetFolder(std::filesystem::path root);

  const std::filesystem::path& root() const { return root_; }
  // The file for an art path ("creeps/goblin.png", "res://creeps/goblin.png") if it exists.
  // Answers are remembered: art is not expected to appear or vanish while the game runs.
  const std::optional<std::filesystem::path>& find(const std::string& path) const;

 private:
  std::filesystem::path root_;
  mutable std::unordered_map<std::string, std::optional<std::filesystem::path>> found_;
};

// The width and height a PNG file declares in its header; nothing if it is not a readable PNG.
std::optional<Vector2> png_size(const std::filesystem::path& file);

// The file name of a path without folder or extension ("creeps/Goblin_idle.png" -> "Goblin_idle").
std::string base_name(std::string_view path);

}  // namespace engine
