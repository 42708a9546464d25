#pragma once
// `MysticPowerUp`: one choice of the power-up panel after a boss falls. It shows the power-up's
// picture and its value now and after one more level; pressing it raises that power-up, brings the
// next boss and resumes the paused tree.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/button.h"

namespace engine {
class Label;
class TextureRect;
}  // namespace engine

namespace game {

class MysticPowerUp : public engine::Button {
 public:
  static constexpr std::string_view kScenePath = "Scenes/MysticPowerUp";

  MysticPowerUp();

  // Copied from the power-up before the button joins the tree.
  std::string type, icon, description, rarity;
  std::int64_t level = 0;
  bool user_percent = false;
  std::int64_t coef = 0;

  engine::Label* text_label() const { return text_; }

 protected:
  void ready() override;

 private:
  engine::TextureRect* picture_;
  engine::Label* text_;
};

}  // namespace game
