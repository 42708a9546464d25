#pragma once
// `GameModes`: the mode hub, for now its campaign entry only (the boss challenge, the arenas, the
// raid, the mystic mode and the hub's own save come with the hub itself). It names its game state
// as it starts, keeps the time scale at 1, and its endless-dungeon button opens the campaign
// through the level transition.

#include <string_view>

#include "engine/ui/control.h"
#include "game/ui/scene_paths.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class GameModes : public engine::Control {
 public:
  static constexpr std::string_view kScenePath = scene_path::kGameModes;

  GameModes();

  engine::Button* dungeon_button() const { return dungeon_; }

 protected:
  void ready() override;
  void process(double delta) override;

 private:
  void open_dungeon();

  engine::Label* title_;
  engine::Button* dungeon_;
  bool leaving_ = false;
};

}  // namespace game
