#pragma once
// `LevelPerPressed`: the level-step selector. Its button shows the levels one level-up press buys
// and opens a list of the four steps; choosing one sets `level_per_pressed` and closes the list.

#include <array>
#include <cstdint>

#include "engine/ui/control.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class LevelPerPressed : public engine::Control {
 public:
  static constexpr std::array<std::int64_t, 4> kSteps = {1, 5, 25, 50};

  LevelPerPressed();

 protected:
  // Shows the current step.
  void process(double delta) override;

 private:
  void choose(std::int64_t step);

  engine::Button* toggle_;
  engine::Label* set_;
  engine::Control* list_;
};

}  // namespace game
