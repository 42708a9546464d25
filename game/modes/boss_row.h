#pragma once
// `BossRow`: one boss of the hub's list, normal or shadow, with its level, health, attack, skill and
// reward. The hub sets the fields before the row joins the list; the row fills itself once as it
// joins and never changes after. What the player has not unlocked shows as "???" and a boss in
// black. Its start button asks the hub for the fight; the hub decides whether it may start.

#include <array>

#include "engine/ui/control.h"
#include "game/modes/boss_list.h"

namespace engine {
class AnimatedSprite2D;
class Button;
class Label;
class TextureRect;
}  // namespace engine

namespace game {

class BossesBerserkerForm;

class BossRow : public engine::Control {
 public:
  BossRow();

  BossRowFields fields;  // set before the row joins the list

  engine::Button* start_button() const { return start_; }
  engine::Label* name_label() const { return name_; }
  engine::Label* level_label() const { return level_label_; }
  engine::Label* daily_count() const { return daily_count_; }
  engine::Label* health_label() const { return health_; }
  engine::Label* attack_label() const { return attack_; }
  engine::Label* skill_label() const { return skill_label_; }
  engine::Label* reward_figure() const { return reward_figure_; }
  engine::Label* random_card() const { return random_card_; }
  const std::array<engine::TextureRect*, 3>& reward_boxes() const { return boxes_; }
  engine::AnimatedSprite2D* boss_sprite() const { return boss_; }
  BossesBerserkerForm* shadow_form() const { return shadow_; }

 protected:
  void ready() override;

 private:
  void on_start();

  engine::AnimatedSprite2D* boss_;
  BossesBerserkerForm* shadow_;
  engine::Label* name_;
  engine::Label* level_label_;
  engine::Label* daily_count_;
  engine::Label* health_caption_;
  engine::Label* attack_caption_;
  engine::Label* skill_caption_;
  engine::Label* health_;
  engine::Label* attack_;
  engine::Label* skill_label_;
  engine::Label* reward_caption_;
  std::array<engine::TextureRect*, 3> boxes_{};
  engine::Label* reward_figure_;
  engine::Label* random_card_;
  engine::Button* start_;
};

}  // namespace game
