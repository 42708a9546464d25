#pragma once
// `ColorItem`: one row of the colour picker: the colour's number and two swatches, Try while it is
// not selected, and while it is selected but not owned, Buy with the price in gems.

#include <cstdint>
#include <string>

#include "engine/scene/signal.h"
#include "engine/ui/control.h"

namespace engine {
class Button;
class ColorRect;
class Label;
}  // namespace engine

namespace game {

class ColorItem : public engine::Control {
 public:
  static constexpr double kWidth = 496;
  static constexpr double kHeight = 84;

  ColorItem();

  // Set by the picker before the row joins the tree.
  std::int64_t id = 1;  // the colour id
  std::int64_t creep_id = 1;
  bool is_selected = false;
  std::string main;    // swatch colours, six-digit palette texts
  std::string second;

  engine::Signal<std::int64_t> try_pressed;
  engine::Signal<std::int64_t> buy_pressed;

  // Shows the row for the colour's state and the player's gems; the cards of the row's creep
  // show the player's colour again.
  void draw_row();
  // No control of the row acts any more (the picker is closing).
  void lock();

  engine::Button* try_button() const { return try_; }
  engine::Button* buy_button() const { return buy_; }
  engine::Control* buy_group() const { return buy_group_; }
  engine::Label* price() const { return price_; }
  engine::Control* selected_mark() const { return selected_mark_; }
  engine::ColorRect* back() const { return back_; }

 protected:
  // The number label and the Try description, then the first drawing.
  void ready() override;

 private:
  engine::ColorRect* back_;
  engine::Label* number_;
  engine::ColorRect* main_swatch_;
  engine::ColorRect* second_swatch_;
  engine::Button* try_;
  engine::Label* try_desc_;
  engine::Control* selected_mark_;
  engine::Control* buy_group_;
  engine::Button* buy_;
  engine::Label* price_;
};

}  // namespace game
