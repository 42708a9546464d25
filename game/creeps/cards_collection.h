#pragma once
// The collection viewer (`CardsCollection`), over the deck builder: every creep, owned or not, with
// the number owned. While it is open the game state is "viewing_card_collection", in which cards
// show their collection look and ignore taps.

#include <string_view>

#include "game/ui/window.h"

namespace engine {
class Button;
class Label;
class ScrollContainer;
class VBoxContainer;
}  // namespace engine

namespace game {

class CardsCollection : public ui::Window {
 public:
  static constexpr std::string_view kScenePath = "Scenes/CardsCollection";

  CardsCollection();

  void close();

  engine::Label* total() const { return total_; }
  engine::VBoxContainer* list() const { return list_; }
  engine::ScrollContainer* scroll() const { return scroll_; }
  engine::Button* close_button() const { return close_; }

 protected:
  void ready() override;

 private:
  engine::Label* total_ = nullptr;
  engine::ScrollContainer* scroll_ = nullptr;
  engine::VBoxContainer* list_ = nullptr;
  engine::Button* close_ = nullptr;
  bool closing_ = false;
};

}  // namespace game
