#pragma once
// `MysticSelectScreen`: the mystic menu that replaces the mode hub. Its start button opens a run
// as its child; its other three buttons have nothing behind them yet.

#include <string_view>

#include "engine/ui/control.h"
#include "game/ui/captions.h"
#include "game/ui/scene_paths.h"

namespace engine {
class AnimationPlayer;
class Button;
}  // namespace engine

namespace game {

class Mystic;

class MysticSelectScreen : public engine::Control {
 public:
  static constexpr std::string_view kScenePath = scene_path::kMysticSelect;

  MysticSelectScreen();

  engine::Button* start_button() const { return left_; }
  Mystic* run() const;

 protected:
  void ready() override;

 private:
  void start_run();

  Captions captions_;
  engine::Button* left_;
  engine::AnimationPlayer* player_;
};

}  // namespace game
