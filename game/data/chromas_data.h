#pragma once
// `chromas_data`: the colour catalogue singleton, which also holds the player's colour state.

#include <cstdint>
#include <string_view>

#include "engine/core/variant.h"
#include "engine/scene/node.h"
#include "game/data/chroma_catalogue.h"

namespace game {

class ChromasData : public engine::Node {
 public:
  ChromasData();

  // `colors_db` itself: what the caller changes in it is the player's state.
  ChromaMap& get_data() { return colors_db_; }
  const ChromaMap& get_data() const { return colors_db_; }

  const ChromaColors& get_colors_params() const { return chroma_catalogue().colors; }

  // The base palette of a creep; the id may come as a number or as its text. nullptr for an id
  // that names no creep.
  const ChromaPalette* get_base_color(std::int64_t id) const;
  const ChromaPalette* get_base_color(const engine::Variant& id) const;

  // A palette by its name ("frog_alter_color_1"); nullptr when there is none.
  const ChromaPalette* palette(std::string_view name) const;

 private:
  ChromaMap colors_db_;
};

}  // namespace game
