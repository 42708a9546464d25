/*
 * Answers palette lookups with pointers into the shared catalogue, nullptr meaning not found,
 * while the node itself holds just the player's colour state.
 */
#include "game/data/chromas_data.h"

#include "game/data/chroma_document.h"

namespace game {

ChromasData::ChromasData() : engine::Node("chromas_data"), colors_db_(default_chroma_map()) {}

const ChromaPalette* ChromasData::get_base_color(std::int64_t id) const {
  const auto& base = chroma_catalogue().base_color;
  auto it = base.find(id);
  return it == base.end() ? nullptr : it->second;
}

const ChromaPalette* ChromasData::get_base_color(const engine::Variant& id) const {
  // An id that yields no key ends as nullptr, the same answer as an unknown creep.
  std::optional<std::int64_t> creep = chroma_key(id);
  return creep ? get_base_color(*creep) : nullptr;
}

const ChromaPalette* ChromasData::palette(std::string_view name) const {
  const auto& palettes = chroma_catalogue().palettes;
  auto it = palettes.find(name);
  return it == palettes.end() ? nullptr : &it->second;
}

}  // namespace game
