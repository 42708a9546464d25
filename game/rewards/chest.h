#pragma once
// `Chest`: one lucky box of one rarity. Pressing it opens it (see box_opening.h) and shows the
// prizes; a box opens once per press, even when pressed twice within one frame, and only while a
// box of its rarity is held or it is a quest's free box.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/signal.h"
#include "engine/ui/button.h"
#include "game/rewards/prize_draw.h"

namespace engine {
class TextureRect;
}

namespace game {

class Effects;

class Chest : public engine::TextureButton {
 public:
  static constexpr std::string_view kScenePath = "Scenes/Chest";
  static constexpr double kSize = 96;

  Chest();

  std::string type = "common";  // the rarity; set before the box enters the tree
  std::int64_t type_total = 3;  // prizes it gives
  bool quest = false;           // a progressive quest's free box: takes nothing from the stock

  // Raised when a quest box has been opened, before the save.
  engine::Signal<> update_quest;

  // Picture, prize count and glow from `type`.
  void _update_textures();
  // Opens the box as a press does.
  void open();
  // The rarity glow behind the picture; its screen sizes it to the room the box has.
  Effects& glow() const { return *glow_; }

 protected:
  void ready() override;
  // A box that stays (in the campaign) can be pressed again from the next frame on.
  void process(double delta) override;

 private:
  void show_prizes(const std::vector<PrizeEntry>& prizes);

  Effects* glow_;
  engine::TextureRect* picture_;
  bool opening_ = false;
};

}  // namespace game
