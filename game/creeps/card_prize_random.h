#pragma once
// `CardPrizeRandom`: the pop-up that shows one creep just won, with its rarity glow, frame, name and
// animation. It only shows: the opener has already given the card. It frees itself on Close or
// when its timer runs out.

#include <cstdint>
#include <string_view>

#include "engine/ui/control.h"

namespace engine {
class AnimatedSprite2D;
class AnimationPlayer;
class Button;
class Label;
class TextureRect;
}  // namespace engine

namespace game {

class Effects;

class CardPrizeRandom : public engine::Control {
 public:
  static constexpr std::string_view kScenePath = "Scenes/CardPrizeRandom";
  static constexpr double kShownSeconds = 4;

  CardPrizeRandom();

  std::int64_t card_id = 1;  // set before the pop-up is added

  Effects* glow() const { return glow_; }
  engine::TextureRect* frame() const { return frame_; }
  engine::Label* name_label() const { return name_; }
  engine::AnimatedSprite2D* unit() const { return unit_; }
  engine::Button* close_button() const { return close_; }

 protected:
  void ready() override;

 private:
  void close();

  Effects* glow_ = nullptr;
  engine::TextureRect* frame_ = nullptr;
  engine::Label* name_ = nullptr;
  engine::AnimatedSprite2D* unit_ = nullptr;
  engine::AnimationPlayer* animation_ = nullptr;
  engine::Button* close_ = nullptr;
  bool closing_ = false;
};

}  // namespace game
