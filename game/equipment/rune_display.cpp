/*
 * Shows a forge result as a popup that removes itself. The constructor builds the picture, text,
 * effects, tap button, animations and timer; the opener then fills the public fields, and ready
 * copies them into the controls once the popup is in the tree. The tap and the timer both end in
 * queue_free, so whichever comes first closes it.
 */
#include "game/equipment/rune_display.h"

#include "engine/scene/animation_player.h"
#include "engine/scene/timer.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_rect.h"
#include "game/ui/ui_build.h"
#include "game/ui/z_layers.h"

namespace game {

namespace {
constexpr ui::Box kPanel{88, 330, 400, 320};
constexpr ui::Box kWhole{0, 0, 400, 320};
constexpr ui::Box kPicture{150, 30, 100, 100};
constexpr ui::Box kText{20, 160, 360, 120};
constexpr engine::Color kFailColor{1, 0.2, 0.2, 1};
}  // namespace

Display::Display() : ui::Window("Display", z_layer::kOverPanelTop, kPanel) {
  engine::Panel& panel = *this->panel();
  success_effects_ = ui_build::add<engine::Control>(panel, kWhole, "Effects");
  success_effects_->mouse_filter = engine::MouseFilter::Ignore;
  for (const char* name : {"Glow", "Rays", "Sparks"}) {
    auto* effect = ui_build::add<engine::ColorRect>(*success_effects_, kPicture, name, engine::Color{1, 0.85, 0.3, 0.2});
    effect->mouse_filter = engine::MouseFilter::Ignore;
  }
  picture_ = ui_build::add<engine::TextureRect>(panel, kPicture, "Rune");
  picture_->mouse_filter = engine::MouseFilter::Ignore;
  text_ = ui_build::add_label(panel, "Desc", kText);
  text_->font_size = 22;
  text_->autowrap = true;
  text_->horizontal_alignment = engine::HAlign::Center;
  // A tap anywhere on the popup closes it.
  auto* tap = ui_build::add<engine::TextureButton>(*this, {0, 0, ui::kViewportWidth, ui::kViewportHeight}, "Tap");
  // Zero alpha leaves the button invisible while it still takes presses over the whole viewport.
  tap->modulate.a = 0;
  tap->pressed.connect(this, [this] { queue_free(); });
  auto* animation = add_child_new<engine::AnimationPlayer>("AnimationPlayer");
  animation->add_animation("default", 0.4, false);
  animation->add_animation("fail", 0.4, false);
  auto* timer = add_child_new<engine::Timer>("Timer", kShowSeconds, true, true);
  timer->timeout.connect(this, [this] { queue_free(); });
}

void Display::ready() {
  Window::ready();
  auto* animation = get_node<engine::AnimationPlayer>("AnimationPlayer");
  animation->play("default");
  picture_->texture = texture;
  text_->text = desc;
  if (fail) {
    success_effects_->hide();
    // Replaces the text taken from desc, so a failed attempt needs no message from the opener; the
    // picture stays.
    text_->text = "Failed!";
    text_->font_color = kFailColor;
    // Started last so that it takes over from "default", which was begun above for both outcomes.
    animation->play("fail");
  }
}

}  // namespace game
