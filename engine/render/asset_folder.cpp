/*
 * Maps art paths from data to existing files below a root folder and remembers each answer, and
 * offers small helpers for PNG sizes and file names.
 */
#include "engine/render/asset_folder.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace engine {

namespace {
std::optional<std::filesystem::path> locate(const std::filesystem::path& root, std::string_view path) {
  if (path.starts_with("res://")) path.remove_prefix(6);
  std::filesystem::path relative(path);
  if (path.empty() || relative.is_absolute() || relative.has_root_name()) return std::nullopt;
  // Compares whole path parts, so a name such as "a..b.png" is still allowed.
  for (const auto& part : relative)
    if (part == "..") return std::nullopt;
  std::filesystem::path file = root / relative;
  std::error_code error;
  // The error_code form does not throw; a file that cannot be examined counts as missing.
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  return file;
}
}  // namespace

AssetFolder::AssetFolder(std::filesystem::path root) : root_(std::move(root)) {}

// Misses are remembered too, so a file added later is not seen. References stay valid as the map
// grows, because unordered_map does not move its elements. Being const does not stop it from
// changing found_, so threads sharing a folder need a lock.
const std::optional<std::filesystem::path>& AssetFolder::find(const std::string& path) const {
  auto it = found_.find(path);
  if (it == found_.end()) it = found_.emplace(path, locate(root_, path)).first;
  return it->second;
}

std::optional<Vector2> png_size(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // Eight signature bytes, the first chunk's length and type at four bytes each, then width at 16
  // and height at 20.
  std::array<unsigned char, 24> head{};
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
  constexpr std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (!std::equal(signature.begin(), signature.end(), head.begin())) return std::nullopt;
  auto be32 = [&](int at) {
    return (std::uint32_t{head[at]} << 24) | (std::uint32_t{head[at + 1]} << 16) | (std::uint32_t{head[at + 2]} << 8) |
           head[at + 3];
  };
  std::uint32_t w = be32(16), h = be32(20);
  // Sizes of zero or above 16384 on either side are treated as unreadable.
  if (w == 0 || h == 0 || w > 16384 || h > 16384) return std::nullopt;
  return Vector2{static_cast<double>(w), static_cast<double>(h)};
}

std::string base_name(std::string_view path) {
  std::size_t slash = path.find_last_of("/\\");
  if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
  std::size_t dot = path.rfind('.');
  // A leading dot is part of the name, so ".png" stays whole; "a.b.png" loses just the last
  // extension.
  if (dot != std::string_view::npos && dot > 0) path = path.substr(0, dot);
  return std::string(path);
}

}  // namespace engine
