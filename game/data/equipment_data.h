#pragma once
// `swords_data`, `shields_data`, `boots_data` and `accessories_data`: the equipment catalogue
// singletons. They keep no state; `get_data` builds a new table on every call.

#include <string>

#include "engine/scene/node.h"
#include "game/data/equipment_catalogues.h"

namespace game {

class EquipmentCatalogue : public engine::Node {
 public:
  EquipmentTable get_data() const { return build_(); }

 protected:
  EquipmentCatalogue(std::string name, EquipmentTable (*build)()) : engine::Node(std::move(name)), build_(build) {}

 private:
  EquipmentTable (*build_)();
};

class SwordsData : public EquipmentCatalogue {
 public:
  SwordsData() : EquipmentCatalogue("swords_data", build_sword_table) {}
};

class ShieldsData : public EquipmentCatalogue {
 public:
  ShieldsData() : EquipmentCatalogue("shields_data", build_shield_table) {}
};

class BootsData : public EquipmentCatalogue {
 public:
  BootsData() : EquipmentCatalogue("boots_data", build_boots_table) {}
};

class AccessoriesData : public EquipmentCatalogue {
 public:
  AccessoriesData() : EquipmentCatalogue("accessories_data", build_accessory_table) {}
};

}  // namespace game
