#pragma once
// Which placeholder stands in for a missing picture, decided from the words of its path (folder and
// file names): a kind with its default size, shape and colour, and looks that give a path with
// certain words a shape or a colour of its own. The table is data: assets/placeholders.json.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace engine {

enum class PlaceholderKind { Creep, Tower, Boss, Item, Icon, Other };
inline constexpr std::size_t kPlaceholderKindCount = 6;

// The shapes a placeholder is painted in. Creature and Crowned are painted in palette slots (so the
// colour swap recolours them) and a creature's body varies with the look's seed.
enum class PlaceholderShape {
  Creature, Crowned, Keep, Gem, Badge, Box, Sword, Shield, Boot, Ring, Amulet, Rune, Coin, Ghost,
  Drop, Flame, Sun, Moon, Hexagon, Frame, Bolt, Bust, Chest,
  Flag,       // a cloth on a pole in three bands whose colours follow the member
  Flask,      // a round bottle of liquid
  Hourglass,
  Totem,      // a pole of stacked faces
  Prop,       // a thing on the ground: tree, rock, bush, flower or stump by the member
  Halo,       // a soft ring that leaves its middle clear
  Scroll,
  Cards,      // a fanned hand of cards
  Lock,       // a padlock
  Star,       // five points
  Landscape,  // a field under the sky with a path winding off; the member picks its season
  Gate,       // a plank door between two stone posts under a beam
  Note,       // two beamed notes of music
  Speaker,    // a loudspeaker sending out two waves
};

struct PlaceholderStyle {
  Rgba8 color{150, 150, 160, 255};
  Vector2 size{64, 64};  // drawn size when the node gives none
};

// What a missing picture is painted as.
struct PlaceholderLook {
  PlaceholderShape shape = PlaceholderShape::Box;
  Rgba8 color{150, 150, 160, 255};
  // From the first word of the file name, so that "goblin_0.png" and "bat_0.png" differ; 0 for none.
  std::uint32_t seed = 0;
  // The member of a family: the number in the file name ("sword_50.png", "7016.png"), else a hash of
  // the whole file name ("br.png").
  std::uint32_t member = 0;
  // A look of a family whose members must differ: the member turns the colour and adds a mark.
  bool varied = false;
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
  // The kind's shape and colour, unless a look whose words all stand in the path gives its own (the
  // first such look with a shape gives the shape, the first with a colour the colour); the look that
  // gives the shape says whether the members vary.
  PlaceholderLook look_for(const std::string& path) const;
  // The size a missing picture at `path` is drawn at when its node gives none.
  Vector2 size_for(const std::string& path) const { return style(kind_for(path)).size; }
  // The colours of a creep placeholder's palette slots when its colour swap names none.
  const std::vector<Rgba8>& creep_palette() const { return creep_palette_; }

 private:
  struct Rule {
    PlaceholderKind kind;
    std::vector<std::string> words;
  };
  struct Look {
    std::vector<std::string> words;  // all of them must stand in the path
    std::optional<PlaceholderShape> shape;
    std::optional<Rgba8> color;
    bool vary = false;
    std::optional<std::uint32_t> member;  // a fixed member in place of the file name's
  };
  std::vector<Rule> rules_;
  std::vector<Look> looks_;
  mutable std::unordered_map<std::string, PlaceholderKind> kinds_;
  mutable std::unordered_map<std::string, PlaceholderLook> path_looks_;
  std::array<PlaceholderStyle, kPlaceholderKindCount> styles_{};
  std::vector<Rgba8> creep_palette_{{200, 200, 200, 255}, {120, 120, 120, 255}, {60, 60, 60, 255}};
};

// The lower-case words of a path: split at every character that is not a letter and before an
// upper-case letter that follows a lower-case one ("Creeps/GoblinIdle.png" -> creeps goblin idle png).
std::vector<std::string> path_words(std::string_view path);

// "#rrggbb" or "#rrggbbaa" (the "#" optional); false when malformed.
bool parse_hex_color(std::string_view text, Rgba8& out);

}  // namespace engine
