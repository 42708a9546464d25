#include "game/account/credential_form.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/panel.h"
#include "game/account/account_looks.h"
#include "game/ui/ui_build.h"
#include "game/ui/z_layers.h"

namespace game {

CredentialForm::CredentialForm(std::string name, ui::Box panel_box, std::string_view title_key)
    : ui::Window(std::move(name), z_layer::kForm, panel_box, ui::Backdrop::Deeper) {
  engine::Panel& form = *panel();
  captions.bind(title_key, ui_build::add_label(form, "Title", {20, 16, 440, 32}));
  username_ = ui_build::add<engine::LineEdit>(form, {40, 70, 400, 52}, "Username");
  password_ = ui_build::add<engine::LineEdit>(form, {40, 140, 400, 52}, "Password");
  password_->secret = true;
  captions.bind("REGISTRATION_USERNAME", username_, &engine::LineEdit::placeholder);
  captions.bind("REGISTRATION_PASSWORD", password_, &engine::LineEdit::placeholder);
}

ActionButton add_action_button(engine::Control& panel, std::string name, double top) {
  auto* button = ui_build::add_button(panel, std::move(name), {140, top, 200, 56});
  auto* caption = ui_build::add_label(*button, "ButtonDesc", {0, 14, 200, 28});
  caption->horizontal_alignment = engine::HAlign::Center;
  return {button, caption};
}

void ActionButton::set_busy(bool busy) const {
  button->disabled = busy;
  caption->font_color = busy ? account_looks::kCaptionBusy : account_looks::kCaption;
}

}  // namespace game
