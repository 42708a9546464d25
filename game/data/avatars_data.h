#pragma once
// `avatars_data`: the commander catalogue singleton.

#include "engine/scene/node.h"
#include "game/data/commander_catalogue.h"

namespace game {

class AvatarsData : public engine::Node {
 public:
  AvatarsData() : engine::Node("avatars_data") {}

  CommanderTable get_data() const { return build_commander_table(); }
};

}  // namespace game
