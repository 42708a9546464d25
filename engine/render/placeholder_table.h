#pragma once
// Which kind of placeholder stands in for a missing picture, decided from the words of its path
// (folder and file names), with a shape colour and a default size per kind. The table is data:
// assets/placeholders.json.

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace engine {

enum class PlaceholderKind { Creep, Tower, Boss, Item, Icon, Other };
inline constexpr std::size_t kPlaceholderKindCount = 6;

struct PlaceholderStyle {
  Rgba8 color{150, 150, 160, 255};
  Vector2 size{64, 64};  // drawn size when the node gives none
};

class PlaceholderTable {
 public:
  // Reads the table; a missing or malformed file leaves every path an "other" placeholder (and logs).
  static PlaceholderTable load(const std::string& file);
  // Parses the table's JSON text; returns false (and leaves the table as it was) on malformed text.
  bool parse(std::string_view json_text, std::string* error = nullptr);

  // Answers are remembered per path: the same pictures are asked for every frame.
  PlaceholderKind kind_for(const std::string& path) const;
  const PlaceholderStyle& style(PlaceholderKind kind) const { return styles_[static_cast<std::size_t>(kind)]; }
  // The size a missing picture at `path` is drawn at when its node gives none.
  Vector2 size_for(const std::string& path) const { return style(kind_for(path)).size; }
  // The colours of a creep placeholder's palette slots when its colour swap names none.
  const std::vector<Rgba8>& creep_palette() const { return creep_palette_; }

 private:
  struct Rule {
    PlaceholderKind kind;
    std::vector<std::string> words;
  };
  std::vector<Rule> rules_;
  mutable std::unordered_map<std::string, PlaceholderKind> kinds_;
  std::array<PlaceholderStyle, kPlaceholderKindCount> styles_{};
  std::vector<Rgba8> creep_palette_{{200, 200, 200, 255}, {120, 120, 120, 255}, {60, 60, 60, 255}};
};

// The lower-case words of a path: split at every character that is not a letter and before an
// upper-case letter that follows a lower-case one ("Creeps/GoblinIdle.png" -> creeps goblin idle png).
std::vector<std::string> path_words(std::string_view path);

// "#rrggbb" or "#rrggbbaa" (the "#" optional); false when malformed.
bool parse_hex_color(std::string_view text, Rgba8& out);

}  // namespace engine
