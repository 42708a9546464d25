#pragma once
// `runes_data`: the rune catalogue singleton.

#include "engine/scene/node.h"
#include "game/data/rune_catalogue.h"

namespace game {

class RunesData : public engine::Node {
 public:
  RunesData() : engine::Node("runes_data") {}

  RuneTable get_data() const { return build_rune_table(); }
};

}  // namespace game
