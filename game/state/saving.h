#pragma once
// `Saving`: the small "SAVING" notice that screens show while they write the play-data file.

#include "engine/ui/control.h"

namespace engine {
class Label;
}

namespace game {

class Saving : public engine::Control {
 public:
  Saving();

 protected:
  // Shows the notice in the current language.
  void ready() override;

 private:
  engine::Label* text_;
};

}  // namespace game
