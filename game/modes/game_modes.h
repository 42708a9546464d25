#pragma once
// `GameModes`: the mode hub, for now its campaign entry, the commanders screen and the overall
// progress (the boss challenge, the arenas, the raid, the mystic mode and the hub's own save come
// with the hub itself). It names its game state as it starts, keeps the time scale at 1, and its
// endless-dungeon button opens the campaign through the level transition. The commanders screen
// is its node `PlayerSection/Avatars`, built with the hub and hidden until its button shows it.

#include <string_view>

#include "engine/ui/control.h"
#include "game/ui/scene_paths.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class Avatars;

class GameModes : public engine::Control {
 public:
  static constexpr std::string_view kScenePath = scene_path::kGameModes;

  GameModes();

  engine::Button* dungeon_button() const { return dungeon_; }
  engine::Button* commanders_button() const { return commanders_button_; }
  engine::Button* overall_button() const { return overall_button_; }
  Avatars* commanders() const { return avatars_; }

  // Plays "WindowOpen" and shows the commanders screen.
  void open_commanders();
  // The overall progress, over the hub.
  void open_overall_progress();

 protected:
  void ready() override;
  void process(double delta) override;

 private:
  void open_dungeon();

  engine::Label* title_;
  engine::Button* dungeon_;
  engine::Button* commanders_button_;
  engine::Button* overall_button_;
  Avatars* avatars_;
  bool leaving_ = false;
};

}  // namespace game
