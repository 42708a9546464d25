#pragma once
// The layout of a campaign map as its data file gives it (assets/maps/<name>.json): the path, the
// six tower slots and the boss point, the end area, gold chests, gates, the counter and the nine
// look variants. Map files are outside input: a reader checks every field and bound.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/result.h"

namespace game {

struct GateLayout {
  engine::Vector2 position;
  std::int64_t level = 3000;  // the dungeon level from which the gate stands
  std::int64_t health = 10;   // creeps it absorbs before it opens
  bool flip_h = true;
};

struct DecorLayout {
  std::string kind;  // names the picture "Sprites/Maps/Decor/<kind>.png"
  engine::Vector2 position;
};

// One look variant: a ground colour and its decorations.
struct VariantLayout {
  engine::Color ground;
  std::vector<DecorLayout> decor;
};

struct MapLayout {
  static constexpr std::size_t kSlots = 6;
  static constexpr std::size_t kVariants = 9;

  std::vector<engine::Vector2> path;
  std::array<engine::Vector2, kSlots> slots;
  engine::Vector2 boss;
  engine::Rect2 end;  // the end area, a rectangle
  std::vector<engine::Vector2> gold_chests;
  std::vector<GateLayout> gates;
  engine::Vector2 counter;
  std::array<VariantLayout, kVariants> variants;  // "1" to "9"
};

// Where every point of a map must lie: below the shell's top bar, above the deck bar and the menu.
inline constexpr engine::Rect2 kPlayArea{{0, 64}, {576, 760}};

engine::ParseResult<MapLayout> parse_map_layout(std::string_view json_text);
engine::ParseResult<MapLayout> load_map_layout(const std::filesystem::path& file);

// The map file of a scene path: "Scenes/Levels/level_1_3" -> <assets>/maps/level_1_3.json.
std::filesystem::path map_file(const std::filesystem::path& assets_dir, std::string_view scene_path);

}  // namespace game
