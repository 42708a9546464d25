#pragma once
// `CurrentLevelSection`: the strip of five stage marks with the current level, running the other way
// on every other level: the dots mark the stages done and the indicator stands on the current one.

#include <array>
#include <cstdint>

#include "engine/ui/control.h"

namespace engine {
class Label;
}

namespace game {

class CurrentLevelSection : public engine::Control {
 public:
  static constexpr std::array<double, 5> kEvenMarks = {522, 410, 300, 191, 63};
  static constexpr std::array<double, 5> kOddMarks = {63, 191, 300, 410, 522};
  static constexpr double kHeight = 34;

  CurrentLevelSection();

  // The marker's x for a stage on a level.
  static double marker_x(std::int64_t level, std::int64_t stage);

  engine::Label* main_level() const { return main_level_; }
  engine::Control* indicator() const { return indicator_; }

 protected:
  void ready() override;

 private:
  engine::Control* add_side(const char* dots, const char* container, const std::array<double, 5>& marks);

  engine::Label* main_level_;
  engine::Control* indicator_;
};

}  // namespace game
