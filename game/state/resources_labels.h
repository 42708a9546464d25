#pragma once
// `Resources`: a gold, souls and blood label trio that a reward window shows its amounts in.

#include <string_view>

#include "engine/core/math.h"
#include "engine/ui/control.h"
#include "game/numbers/number.h"

namespace engine {
class Label;
}

namespace game {

class Resources : public engine::Control {
 public:
  static constexpr std::string_view kScenePath = "Scenes/Resources";
  Resources();

  // Each amount in its short form.
  void update_labels(Number gold, Number soul, Number blood);
  void change_color(engine::Color color);

  engine::Label* gold() const { return gold_; }
  engine::Label* souls() const { return souls_; }
  engine::Label* blood() const { return blood_; }

 private:
  engine::Label *gold_, *souls_, *blood_;
};

}  // namespace game
