#pragma once
// The mode hub's stand-in until the hub is built: it sets the hub's game state, holds the
// commanders screen hidden as `PlayerSection/Avatars` with the button that shows it, and opens the
// overall progress over itself.

#include "engine/ui/control.h"
#include "game/ui/captions.h"
#include "game/ui/scene_paths.h"

namespace engine {
class Button;
}

namespace game {

class Avatars;

class ModeHubStandIn : public engine::Control {
 public:
  static constexpr std::string_view kScenePath = scene_path::kGameModes;

  ModeHubStandIn();

  void open_commanders();
  void open_overall_progress();

  Avatars* commanders() const { return avatars_; }
  engine::Button* commanders_button() const { return commanders_button_; }
  engine::Button* overall_button() const { return overall_button_; }

 protected:
  void ready() override;
  void process(double delta) override;

 private:
  Captions captions_;
  Avatars* avatars_ = nullptr;
  engine::Button* commanders_button_ = nullptr;
  engine::Button* overall_button_ = nullptr;
};

}  // namespace game
