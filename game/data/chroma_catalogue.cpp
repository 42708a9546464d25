/*
 * Joins the raw palette and creep rows into one catalogue, built on first use and then shared. All
 * palettes are stored by name first; each creep then finds its own through its prefix. The colour
 * entries point into the palette map instead of holding copies, so they depend on that map staying
 * alive. The default state map is derived from the finished catalogue, so it covers exactly the
 * colours found there.
 */
#include "game/data/chroma_catalogue.h"

#include "game/data/chroma_palette_rows.h"

namespace game {

namespace {

// Cuts at each single space: "6fab3a 629b2f" gives two entries, and an empty text gives none. Two
// spaces in a row would add an empty entry and push the later slots along by one.
ChromaPalette split_colors(std::string_view colors) {
  ChromaPalette palette;
  while (!colors.empty()) {
    const std::size_t space = colors.find(' ');
    // For the last colour space is npos, and substr then takes all that is left.
    palette.emplace_back(colors.substr(0, space));
    colors = space == std::string_view::npos ? std::string_view{} : colors.substr(space + 1);
  }
  return palette;
}

// Palettes must all be in the map before the creeps are handled, as a creep whose base palette is
// not found is left out. If a name occurs twice, emplace keeps the first row.
ChromaCatalogue build_catalogue() {
  ChromaCatalogue catalogue;
  for (const ChromaPaletteRow& row : chroma_palette_rows())
    catalogue.palettes.emplace(std::string(row.name), split_colors(row.colors));

  // The returned pointer stays valid because a std::map does not move its elements, neither when
  // others are added nor when the whole map is moved. Copying the catalogue would leave the copy
  // pointing into the source's palettes.
  auto find = [&](const std::string& name) -> const ChromaPalette* {
    auto it = catalogue.palettes.find(name);
    return it == catalogue.palettes.end() ? nullptr : &it->second;
  };
  for (const ChromaCreepRow& creep : chroma_creep_rows()) {
    const std::string prefix(creep.prefix);
    const ChromaPalette* base = find(prefix + "_base_color");
    // Without a base palette the creep gets no entry in base_color or colors, even if it has
    // alternates.
    if (!base) continue;
    catalogue.base_color[creep.creep] = base;
    auto& colors = catalogue.colors[creep.creep];
    // Colour 1 is the base palette, so alternate n becomes colour n + 1: the goblin's five
    // alternates are colours 2 to 6.
    colors[1] = ChromaColor{"Default", base};
    // Counts up until a name is not found, so a gap in the numbering hides every alternate after
    // it.
    for (std::int64_t n = 1;; ++n) {
      const ChromaPalette* alternate = find(prefix + "_alter_color_" + std::to_string(n));
      if (!alternate) break;
      // Alternates share one label; the colour number is what tells them apart.
      colors[n + 1] = ChromaColor{"COLORNAME", alternate};
    }
  }
  return catalogue;
}

}  // namespace

// The static local is initialised once, even if several threads make the first call together, and
// the palette pointers in it hold until the program ends.
const ChromaCatalogue& chroma_catalogue() {
  static const ChromaCatalogue catalogue = build_catalogue();
  return catalogue;
}

// Returns a separate map on each call, so the caller can change it without touching the catalogue.
// The two flags are selected and owned, in that order.
ChromaMap default_chroma_map() {
  ChromaMap map;
  for (const auto& [creep, colors] : chroma_catalogue().colors)
    for (const auto& [color, unused] : colors) map[creep][color] = ChromaState{color == 1, color == 1};
  return map;
}

}  // namespace game
