#pragma once
// `PlayerTower`: the panel of one tower slot of the own dungeon ("1" to "4", its node name). Its
// element buttons choose the slot's element at no cost; its level-up button raises the slot's
// level for dragon stones, once a frame.

#include <array>
#include <string>

#include "engine/ui/control.h"
#include "game/ui/captions.h"

namespace engine {
class Button;
class Label;
class TextureButton;
}  // namespace engine

namespace game {

struct PvpTowerSlot;

class PlayerTower : public engine::Control {
 public:
  static constexpr std::array<std::string_view, 4> kElements = {"fire", "water", "dark", "light"};

  // `slot` is the tower slot's key, and the panel's name.
  explicit PlayerTower(std::string slot);

  void level_up();
  void choose_element(std::string_view element);

  engine::TextureButton* element_button(std::string_view element) const;
  engine::Button* level_up_button() const { return level_up_; }
  engine::Label* level_label() const { return level_; }
  engine::Label* cost_label() const { return cost_; }

 protected:
  void ready() override;
  void process(double delta) override;

 private:
  PvpTowerSlot* slot() const;
  std::int64_t cost() const;

  Captions captions_;
  engine::Label* level_;
  engine::Label* cost_;
  engine::Button* level_up_;
  std::array<engine::TextureButton*, 4> elements_{};
  bool bought_this_frame_ = false;
};

}  // namespace game
