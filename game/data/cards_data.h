#pragma once
// `cards_data`: the creep catalogue singleton. It keeps no player data.

#include "engine/scene/node.h"
#include "game/data/creep_catalogue.h"

namespace game {

class CardsData : public engine::Node {
 public:
  CardsData() : engine::Node("cards_data") {}

  // A fresh table of the 45 creeps in catalogue order; two tables share only their skill entries.
  CreepTable get_data() const { return build_creep_table(); }
  const SkillTable& skills() const { return skill_table(); }
};

}  // namespace game
