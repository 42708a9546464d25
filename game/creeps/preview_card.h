#pragma once
// `PreviewCard`: a small view that plays one creep's animation.

#include <cstdint>
#include <string_view>

#include "engine/ui/control.h"

namespace engine {
class AnimatedSprite2D;
}

namespace game {

class PreviewCard : public engine::Control {
 public:
  static constexpr std::string_view kScenePath = "Scenes/PreviewCard";

  PreviewCard();

  std::int64_t id = 1;  // the creep shown; set before it is added

  engine::AnimatedSprite2D* sprite() const { return sprite_; }

 protected:
  void ready() override;

 private:
  engine::AnimatedSprite2D* sprite_ = nullptr;
};

}  // namespace game
