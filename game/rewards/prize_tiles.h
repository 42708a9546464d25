#pragma once
// The tiles of the prize screens: an item won (`EquipPrize`) and an amount of a resource
// (`Resource`).

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/control.h"
#include "game/rewards/prize_draw.h"

namespace engine {
class Label;
class TextureRect;
}  // namespace engine

namespace game {

class EquipPrize : public engine::Control {
 public:
  static constexpr std::string_view kScenePath = "Scenes/EquipPrize";
  static constexpr engine::Vector2 kSize{120, 150};
  EquipPrize();

  std::string texture;
  std::string equip_name = "[error name]";
  bool own = false;  // the player had it already: the tile shows what the box paid instead
  std::int64_t gold = kDuplicateItemGold;
  std::int64_t soul = kDuplicateItemSouls;

  engine::Control* duplicate_panel() const { return duplicate_; }
  engine::Label* new_mark() const { return new_mark_; }

 protected:
  void ready() override;

 private:
  engine::TextureRect* picture_;
  engine::Label* name_;
  engine::Control* duplicate_;
  engine::Label* gold_;
  engine::Label* soul_;
  engine::Label* new_mark_;
};

class Resource : public engine::Control {
 public:
  static constexpr std::string_view kScenePath = "Scenes/Resource";
  static constexpr engine::Vector2 kSize{120, 150};
  Resource();

  std::int64_t amount = 1;
  std::string type = "gold";  // "gold", "soul" or "blood"

  engine::Label* amount_label() const { return amount_; }

 protected:
  void ready() override;

 private:
  engine::TextureRect* picture_;
  engine::Label* amount_;
};

// The picture of a resource by its kind.
std::string_view resource_picture(std::string_view type);

}  // namespace game
