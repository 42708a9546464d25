#pragma once
// `PlayerChallenge`: the own-dungeon screen. It shows the dungeon level and the dragon-stone
// balance around the four tower panels and the boss panel, raises the stored level when the
// levels bought pass a threshold, and writes the play-data file on a timer.

#include <array>
#include <string_view>

#include "engine/ui/control.h"
#include "game/ui/captions.h"

namespace engine {
class AnimationPlayer;
class ColorRect;
class Label;
class TextureRect;
class Timer;
}  // namespace engine

namespace game {

class PlayerBoss;
class PlayerTower;

class PlayerChallenge : public engine::Control {
 public:
  static constexpr std::string_view kScenePath = "Scenes/PlayerDungeon";

  PlayerChallenge();

  // Hides the dragon-stone icon and balance: a match started from the dungeon covers them.
  void hide_dragon_stone();
  // The level timer's step: stores a new dungeon level and shows it off.
  void check_level();

  PlayerTower* tower(std::size_t index) const { return towers_[index]; }
  PlayerBoss* boss() const { return boss_; }
  engine::Label* level_label() const { return level_; }
  engine::Label* stone_balance() const { return balance_; }
  engine::TextureRect* decoration(std::int64_t level) const;
  engine::Timer* level_timer() const { return level_timer_; }
  engine::Timer* save_timer() const { return save_timer_; }

 protected:
  void ready() override;
  void physics_process(double delta) override;

 private:
  void show_level(std::int64_t level);
  void save_locally();

  Captions captions_;
  engine::Label* level_;
  engine::TextureRect* stone_icon_;
  engine::Label* balance_;
  std::array<engine::TextureRect*, 4> decorations_{};  // levels 2 to 5
  engine::ColorRect* flash_;
  engine::AnimationPlayer* animation_;
  std::array<PlayerTower*, 4> towers_{};
  PlayerBoss* boss_;
  engine::Timer* level_timer_;
  engine::Timer* save_timer_;
};

}  // namespace game
