#pragma once
// `MysticSelectScreen`: the mystic menu that replaces the mode hub. Its start button opens a run
// as its child; the blacksmith button goes to the creeps screen, where the creeps a run offers are
// levelled; the leaderboard button opens the leaderboards over the menu; the drops button shows
// what a run pays.

#include <string_view>

#include "engine/ui/control.h"
#include "game/ui/captions.h"
#include "game/ui/scene_paths.h"

namespace engine {
class AnimationPlayer;
class Button;
class Panel;
}  // namespace engine

namespace game {

class Mystic;

class MysticSelectScreen : public engine::Control {
 public:
  static constexpr std::string_view kScenePath = scene_path::kMysticSelect;

  MysticSelectScreen();

  engine::Button* start_button() const { return left_; }
  engine::Button* blacksmith_button() const { return top_; }
  engine::Button* leaderboard_button() const { return bottom_; }
  engine::Button* drops_button() const { return right_; }
  engine::Panel* drops_panel() const { return drops_; }
  Mystic* run() const;

 protected:
  void ready() override;

 private:
  void start_run();
  void open_blacksmith();
  void open_leaderboard();
  void build_drops_panel();

  Captions captions_;
  engine::Button* left_ = nullptr;
  engine::Button* top_ = nullptr;
  engine::Button* bottom_ = nullptr;
  engine::Button* right_ = nullptr;
  engine::Panel* drops_ = nullptr;
  engine::Button* drops_close_ = nullptr;
  engine::AnimationPlayer* player_;
};

}  // namespace game
