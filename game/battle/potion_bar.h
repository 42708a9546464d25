#pragma once
// `PotionBar`: the battle's column of five potions at the right edge. It slides open and closed,
// shows each equipped potion's quantity and cooldown, and a press drinks one: it heals, speeds up,
// strengthens or toughens the creeps on the map, or stops every tower for a while. Everything runs
// on game time.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/ui/control.h"

namespace engine {
class BaseButton;
class Label;
class ProgressBar;
class Timer;
}  // namespace engine

namespace game {

class Global;

class PotionBar : public engine::Control {
 public:
  static constexpr std::string_view kScenePath = "Scenes/PotionBar";

  static constexpr int health_potion_index = 0;
  static constexpr int speed_potion_index = 1;
  static constexpr int defense_potion_index = 2;
  static constexpr int attack_potion_index = 3;
  static constexpr int time_glass_potion_index = 4;
  static constexpr int kPotions = 5;

  PotionBar();

  bool consumables_section = false;  // the bar is open

  // A press of the potion's button: drinks it when its slot holds one and no cooldown runs.
  void drink(int slot);
  engine::BaseButton* button(int slot) const { return potions_[slot].button; }

 protected:
  void ready() override;
  void physics_process(double delta) override;

 private:
  struct Potion {
    engine::BaseButton* button = nullptr;
    engine::Control* indicator = nullptr;
    engine::Label* quantity = nullptr;
    engine::ProgressBar* cooldown_bar = nullptr;
    engine::Label* cooldown_label = nullptr;
    engine::Timer* timer = nullptr;
  };

  void build();
  void toggle_open();
  void apply(int slot);
  void cooldown_ended(int slot);
  void slide(double dx);
  void show_cooldown(int slot);
  Global& state() const;

  std::array<Potion, kPotions> potions_{};
  engine::Control* background_ = nullptr;
  engine::BaseButton* show_consumables_ = nullptr;
  engine::Label* show_label_ = nullptr;
  engine::BaseButton* lock_ = nullptr;
  engine::Timer* tower_timer_ = nullptr;
};

}  // namespace game
