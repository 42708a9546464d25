/*
 * Shows a confirmation window whose content and Confirm action come from a mode, looked up by
 * props.type in a registry kept as a service of the tree. The opener sets props before the window
 * joins its owner, because ready() reads them to open the mode; Confirm looks the mode up again
 * and calls it. Closing runs one way: a flag blocks further input, the animation plays and a timer
 * frees the window.
 */
#include "game/ui/confirmation_window.h"

#include "engine/scene/animation_player.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_rect.h"
#include "game/ui/screen_text.h"
#include "game/ui/sound_effects.h"
#include "game/ui/ui_build.h"
#include "game/ui/z_layers.h"

namespace game {
namespace {

namespace layout {
constexpr ui::Box kPanel{48, 260, 480, 480};
constexpr ui::Box kView{0, 0, 480, 480};
constexpr ui::Box kPicture{176, 40, 128, 128};
constexpr ui::Box kDescription{32, 190, 416, 110};
constexpr ui::Box kDropRate{32, 296, 416, 56};
constexpr ui::Box kConfirm{40, 360, 180, 64};
constexpr ui::Box kCancel{260, 360, 180, 64};
// Lies inside the Confirm box, centred on its height: 374 + 18 and 360 + 32 are both 392.
constexpr ui::Box kGemIcon{48, 374, 36, 36};
constexpr ui::Box kClose{424, 8, 48, 48};
}  // namespace layout

}  // namespace

// The type is the key: adding a known type replaces its entry in place, so find() meets one mode
// per type.
void ConfirmationModes::add(const ConfirmationMode& mode) {
  for (ConfirmationMode& known : modes_) {
    if (known.type == mode.type) {
      known = mode;
      return;
    }
  }
  modes_.push_back(mode);
}

// The pointer leads into the stored list, and a later add may overwrite what it points at, so use
// it at once.
const ConfirmationMode* ConfirmationModes::find(std::string_view type) const {
  for (const ConfirmationMode& known : modes_)
    if (known.type == type) return &known;
  return nullptr;
}

// Created on first request, so a screen can register its modes before any window has opened.
ConfirmationModes& confirmation_modes(engine::SceneTree& tree) {
  if (ConfirmationModes* modes = tree.service<ConfirmationModes>()) return *modes;
  return *tree.provide(std::make_unique<ConfirmationModes>());
}

ConfirmationWindow::ConfirmationWindow() : ui::Window("ConfirmationWindow", z_layer::kConfirmation, layout::kPanel) {
  engine::Panel& panel = *this->panel();
  view_ = ui_build::add<engine::Control>(panel, layout::kView, "View");
  view_->mouse_filter = engine::MouseFilter::Ignore;
  picture_ = ui_build::add<engine::TextureRect>(*view_, layout::kPicture, "Picture");
  picture_->stretch = engine::TextureRect::Stretch::KeepAspectCentered;
  description_ = ui_build::add_label(*view_, "Description", layout::kDescription);
  description_->autowrap = true;
  description_->horizontal_alignment = engine::HAlign::Center;
  drop_rate_ = ui_build::add_label(*view_, "DropRate", layout::kDropRate);
  drop_rate_->horizontal_alignment = engine::HAlign::Center;
  drop_rate_->autowrap = true;
  drop_rate_->visible = false;
  confirm_ = ui_build::add_button(panel, "Confirm", layout::kConfirm);
  confirm_->pressed.connect(this, [this] { on_confirm(); });
  // Shares Confirm's box, so only one of the two should be visible; offer_gems_instead makes the
  // swap.
  short_of_gems_ = ui_build::add_button(panel, "NotEnoughGems", layout::kConfirm);
  short_of_gems_->visible = false;
  short_of_gems_->pressed.connect(this, [this] { on_short_of_gems(); });
  gem_icon_ = ui_build::add<engine::TextureRect>(panel, layout::kGemIcon, "GemIcon", "Sprites/UI/Misc/shop_btn_icon_gem.png");
  gem_icon_->visible = false;
  cancel_ = ui_build::add_button(panel, "Cancel", layout::kCancel);
  cancel_->pressed.connect(this, [this] { close(); });
  close_button_ = ui_build::add_button(panel, "Close", layout::kClose, "X");
  close_button_->pressed.connect(this, [this] {
    // close() ignores a repeat by itself, but the sound comes before it and needs its own check.
    if (closing_) return;
    ui::play_effect(*tree(), "Close Window");
    close();
  });
  set_back_button(*close_button_);
  animation_ = add_child_new<engine::AnimationPlayer>();
  animation_->add_animation("show", kCloseSeconds, false);
  animation_->add_animation("close", kCloseSeconds, false);
  // This timer, not the end of the animation, frees the window; both use kCloseSeconds, so a
  // change to one must be made to the other.
  close_timer_ = add_child_new<engine::Timer>("CloseTimer", kCloseSeconds, true);
  close_timer_->timeout.connect(this, [this] { queue_free(); });
}

void ConfirmationWindow::ready() {
  Window::ready();
  animation_->play("show");
  ScreenText text(tree());
  confirm_->text = upper_case(text.tr("DEFAULT_CONFIRM"));
  cancel_->text = upper_case(text.tr("DEFAULT_CANCEL"));
  short_of_gems_->text = upper_case(text.tr("DEFAULT_GEMS"));
  // A type with no registered mode still opens the window, but Confirm then does nothing.
  if (const ConfirmationMode* mode = confirmation_modes(*tree()).find(props.type)) mode->open(*this);
  // Depends on the item, not the mode, and runs after the mode has opened, so its text replaces
  // any drop-rate text the mode set. A sup_type of "rare" looks up "DEFAULT_RARE".
  if (props.item == "chest") {
    drop_rate_->visible = true;
    const std::string rarity_name = "DEFAULT_" + upper_case(props.sup_type);
    drop_rate_->text = text.tr_format("CONFIRMATION_CHEST", {text.tr(rarity_name)});
  }
}

// Confirm is disabled as well as hidden because on_confirm tests the disabled flag, not
// visibility.
void ConfirmationWindow::offer_gems_instead() {
  confirm_->disabled = true;
  confirm_->visible = false;
  short_of_gems_->visible = true;
  gem_icon_->visible = true;
}

// The flag is set before anything else, so a second call cannot restart the animation or the
// timer.
void ConfirmationWindow::close() {
  if (closing_) return;
  closing_ = true;
  for (engine::Button* control : {confirm_, cancel_, close_button_, short_of_gems_}) control->disabled = true;
  animation_->play("close");
  close_timer_->start();
}

// Leaves the window open; closing after a confirmation is up to the mode.
void ConfirmationWindow::on_confirm() {
  if (closing_ || confirm_->disabled) return;
  if (const ConfirmationMode* mode = confirmation_modes(*tree()).find(props.type)) mode->confirm(*this);
}

// Closing first sets the flag, so a second press cannot ask for the offer twice. An owner that is
// not a ConfirmationShopOwner just sees the window close.
void ConfirmationWindow::on_short_of_gems() {
  if (closing_) return;
  close();
  if (auto* shop = dynamic_cast<ConfirmationShopOwner*>(owner())) shop->show_gems_offer();
}

// Allows one window per owner and returns nullptr when one is there. A window playing its close
// animation still counts, since it is queued for deletion only when the timer fires.
ConfirmationWindow* open_confirmation(engine::Node& owner, ConfirmationProps props) {
  for (engine::Node* child : owner.children())
    if (dynamic_cast<ConfirmationWindow*>(child) && !child->is_queued_for_deletion()) return nullptr;
  auto dialog = std::make_unique<ConfirmationWindow>();
  // Must come before add_child, as ready() picks the mode from props.
  dialog->props = std::move(props);
  return owner.add_child(std::move(dialog));
}

}  // namespace game
