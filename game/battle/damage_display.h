#pragma once
// `DamageDisplay`: a floating number over a creep or a boss (a hit, a heal, a dodge or immunity).
// It rises, fades and frees itself when its "default" animation ends.

#include <string>
#include <string_view>

#include "engine/2d/node2d.h"
#include "game/numbers/number.h"

namespace engine {
class AnimationPlayer;
class Label;
}  // namespace engine

namespace game {

class DamageDisplay : public engine::Node2D {
 public:
  static constexpr std::string_view kScenePath = "Scenes/DamageDisplay";

  DamageDisplay();

  // Set by the creator before adding it.
  Number damage = 0;
  std::string type = "normal";  // "recover", "dodge" or a damage kind
  bool is_immune = false;
  bool is_critical = false;
  bool is_poison = false;

  engine::Label* label() const { return label_; }

 protected:
  void ready() override;

 private:
  engine::Label* label_;
  engine::Node2D* crit_;
  engine::Node2D* poison_;
  engine::AnimationPlayer* player_;
};

}  // namespace game
