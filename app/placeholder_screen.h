#pragma once
// The screen shown until the game's own screens exist: says so, and shows what the front end draws
// (controls, text, stand-ins for missing art, a colour-swapped creep) so the window can be tried out.

#include "engine/ui/control.h"

namespace engine {
class Label;
class ProgressBar;
}  // namespace engine

namespace app {

class PlaceholderScreen : public engine::Control {
 public:
  PlaceholderScreen();

 protected:
  void ready() override;
  void process(double delta) override;

 private:
  void add_texts();
  void add_art_samples();
  void add_sprites();
  void add_controls();

  engine::Label* clicks_ = nullptr;
  engine::ProgressBar* bar_ = nullptr;
  int click_count_ = 0;
};

}  // namespace app
