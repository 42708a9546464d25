#pragma once
// `CoinDrop`: the pop-up of one commander coin won, with the coin of its rarity, its glow and its
// caption. The coin counts from the moment the pop-up shows; it closes on its button or its timer.

#include <string>
#include <string_view>

#include "game/ui/window.h"

namespace engine {
class Button;
class Label;
class TextureRect;
}  // namespace engine

namespace game {

class Effects;

class CoinDrop : public ui::Window {
 public:
  static constexpr std::string_view kScenePath = "Scenes/CoinDrop";
  static constexpr double kShownSeconds = 3;

  CoinDrop();

  std::string coin_rarity = "legendary";  // set before it is added

  void close();

  Effects* glow() const { return glow_; }
  engine::TextureRect* coin() const { return coin_; }
  engine::Label* caption() const { return caption_; }
  engine::Button* close_button() const { return close_; }

 protected:
  void ready() override;

 private:
  Effects* glow_ = nullptr;
  engine::TextureRect* coin_ = nullptr;
  engine::Label* caption_ = nullptr;
  engine::Button* close_ = nullptr;
  bool closing_ = false;
};

}  // namespace game
