#pragma once
// `PVPSelectScreen`: the PVP menu in place of the mode hub. It shows the PVP score and the win and
// loss counts and leads to the own dungeon, the opponent search, the match history and the PVP
// leaderboard. Start match and Match history take their enabled state once, as the menu opens.

#include <string_view>

#include "engine/scene/node_ref.h"
#include "engine/ui/control.h"
#include "game/ui/captions.h"
#include "game/ui/scene_paths.h"

namespace engine {
class AnimationPlayer;
class Button;
class Label;
class TextureRect;
}  // namespace engine

namespace game {

class PVPSelectScreen : public engine::Control {
 public:
  static constexpr std::string_view kScenePath = scene_path::kPvpSelect;

  PVPSelectScreen();

  engine::Button* dungeon_button() const { return dungeon_.button; }
  engine::Button* start_button() const { return start_.button; }
  engine::Button* history_button() const { return history_.button; }
  engine::Button* leaderboard_button() const { return leaderboard_.button; }
  engine::Label* score_label() const { return score_; }
  engine::Label* record_label() const { return record_; }

 protected:
  void ready() override;
  void process(double delta) override;

 private:
  struct MenuButton {
    engine::Button* button = nullptr;
    engine::TextureRect* picture = nullptr;
  };
  MenuButton add_menu_button(std::string name, std::string_view title, std::string picture, int row);
  // Opens a screen over the menu unless the one it opened last is still there.
  void open_over(engine::NodeRef<engine::Node>& opened, std::unique_ptr<engine::Node> screen);
  void open_own_dungeon();

  Captions captions_;
  MenuButton dungeon_, start_, history_, leaderboard_;
  engine::Label* score_header_;
  engine::Label* score_;
  engine::Label* record_header_;
  engine::Label* record_;
  engine::AnimationPlayer* animation_;
  engine::NodeRef<engine::Node> search_, history_window_, ranking_;
  bool leaving_ = false;
};

}  // namespace game
