/*
 * Builds a button with a drop-down list of steps and keeps the choice in Global's
 * level_per_pressed, holding no copy of its own. The button's text is read back from there on each
 * frame, so a step set elsewhere shows as well.
 */
#include "game/creeps/level_per_pressed.h"

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/ui/z_layers.h"

namespace game {

namespace {
constexpr double kButtonWidth = 70, kButtonHeight = 40;
}

LevelPerPressed::LevelPerPressed() : engine::Control("LevelPerPressed") {
  toggle_ = add_child_new<engine::Button>("SetLvl");
  toggle_->set_rect({{0, 0}, {kButtonWidth, kButtonHeight}});
  // list_ is created further down; the handler reads it only when pressed, after construction.
  toggle_->pressed.connect(this, [this] { list_->visible = !list_->visible; });
  set_ = toggle_->add_child_new<engine::Label>("Set");
  set_->set_rect({{0, 0}, {kButtonWidth, kButtonHeight}});
  set_->horizontal_alignment = engine::HAlign::Center;
  set_->vertical_alignment = engine::VAlign::Center;
  // The label covers the whole button and would otherwise take its presses.
  set_->mouse_filter = engine::MouseFilter::Ignore;
  list_ = add_child_new<engine::Control>("ValuesToSelected");
  // The list hangs directly below the button, one button height per step: 4 × 40 = 160 high, with
  // x1 at 0 and x50 at 120.
  list_->set_rect({{0, kButtonHeight}, {kButtonWidth, kButtonHeight * kSteps.size()}});
  list_->z_index = z_layer::kOverPanel;
  list_->hide();
  for (std::size_t i = 0; i < kSteps.size(); ++i) {
    std::int64_t step = kSteps[i];
    auto* option = list_->add_child_new<engine::Button>("Set" + std::to_string(step), "x" + std::to_string(step));
    option->set_rect({{0, kButtonHeight * static_cast<double>(i)}, {kButtonWidth, kButtonHeight}});
    option->pressed.connect(this, [this, step] { choose(step); });
  }
}

void LevelPerPressed::process(double) {
  if (Global* state = find_global(tree())) set_->text = "x" + std::to_string(state->level_per_pressed);
}

void LevelPerPressed::choose(std::int64_t step) {
  // Without a Global the choice is dropped, but the list still closes.
  if (Global* state = find_global(tree())) state->level_per_pressed = step;
  list_->hide();
}

}  // namespace game
