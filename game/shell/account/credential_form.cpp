/*
 * Fills a caller's window with the shared sign-in controls and hands back pointers to the parts
 * the caller must reach. The nodes belong to their parents, so those pointers hold only as long as
 * the window does.
 */
#include "game/shell/account/credential_form.h"

#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/panel.h"
#include "game/shell/account/account_looks.h"
#include "game/shell/ui_build.h"

namespace game {

CredentialFields add_credential_fields(engine::Control& window, shell_layout::Box panel_box) {
  ui_build::fill(window);
  window.z_index = 10;
  ui_build::fill(*window.add_child_new<engine::ColorRect>("Black", account_looks::kDim));
  auto* panel = ui_build::add<engine::Panel>(window, panel_box, "Panel");
  ui_build::add_label(*panel, "Title", {20, 16, 440, 32});
  auto* username = ui_build::add<engine::LineEdit>(*panel, {40, 70, 400, 52}, "Username");
  auto* password = ui_build::add<engine::LineEdit>(*panel, {40, 140, 400, 52}, "Password");
  password->secret = true;
  return {panel, username, password};
}

ActionButton add_action_button(engine::Control& panel, std::string name, double top) {
  // 140 + 200 + 140 makes 480, the same width as the fields' 40 + 400 + 40, so the button is
  // centred in a panel 480 wide.
  auto* button = ui_build::add_button(panel, std::move(name), {140, top, 200, 56});
  auto* caption = ui_build::add_label(*button, "ButtonDesc", {0, 14, 200, 28});
  caption->horizontal_alignment = engine::HAlign::Center;
  return {button, caption};
}

void ActionButton::set_busy(bool busy) const {
  // The caller has to pass false when the request ends, on failure too, or the button stays
  // disabled.
  button->disabled = busy;
  caption->font_color = busy ? account_looks::kCaptionBusy : account_looks::kCaption;
}

}  // namespace game
