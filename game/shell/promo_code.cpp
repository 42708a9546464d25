/*
 * Builds a window that checks a typed code with the back end and pays out the gems it is worth.
 * Typing enables Redeem, a press looks in the global list of taken codes and then sends the
 * request, and the reply either shows a notice or opens the gift panel and pays. The code in
 * flight is kept in a member from the press to the reply. The close buttons and the press limit
 * all end in the same close call.
 */
#include "game/shell/promo_code.h"

#include <algorithm>
#include <cctype>

#include "engine/core/json.h"
#include "engine/scene/scene_tree.h"
#include "engine/services/http_request.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/panel.h"
#include "game/state/backend_call.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "game/ui/http_reply.h"
#include "game/ui/owned_request.h"
#include "game/ui/screen_text.h"
#include "game/ui/ui_build.h"
#include "game/ui/z_layers.h"

namespace game {

PromoCode::PromoCode() : ui::Window("PromoCode", z_layer::kPromoCode, {58, 300, 460, 400}) {
  engine::Panel* panel = this->panel();
  captions.bind("PROMO_CODE", ui_build::add_label(*panel, "Desc", {20, 20, 420, 30}));
  field_ = ui_build::add<engine::LineEdit>(*panel, {40, 70, 380, 48}, "Code");
  redeem_ = ui_build::add_button(*panel, "Redeen", {150, 140, 160, 52});
  redeem_->disabled = true;
  auto* button_desc = captions.bind("REDEEM", ui_build::add_label(*redeem_, "ButtonDesc", {0, 12, 160, 28}));
  button_desc->horizontal_alignment = engine::HAlign::Center;
  // Both notices occupy the same place, so at most one may be visible; on_redeem hides the two
  // before it decides anything.
  invalid_ = captions.bind("PROMO_CODE_INVALID", ui_build::add_label(*panel, "Invalid", {20, 210, 420, 30}));
  taken_ = captions.bind("PROMO_CODE_TAKEN", ui_build::add_label(*panel, "Taken", {20, 210, 420, 30}));
  invalid_->visible = taken_->visible = false;
  loading_ = ui_build::add<engine::Control>(*panel, {20, 250, 420, 30}, "Loading");
  loading_->mouse_filter = engine::MouseFilter::Ignore;
  loading_->visible = false;
  captions.bind("VALIDATING", ui_build::add_label(*loading_, "Loading", {0, 0, 420, 30}));
  auto* close_button = ui_build::add_button(*panel, "Close", {150, 330, 160, 52}, "X");
  close_button->pressed.connect(this, [this] { close(); });
  set_back_button(*close_button);

  // The gift is a child of the window, not of the panel, and is centred over it: 108 + 360 / 2 and
  // 58 + 460 / 2 both give 288.
  gift_ = ui_build::add_panel(*this, "Gift", {108, 360, 360, 260});
  gift_->visible = false;
  gift_quantity_ = ui_build::add_label(*gift_, "Quantity", {20, 60, 320, 40});
  gift_quantity_->horizontal_alignment = engine::HAlign::Center;
  gift_quantity_->font_size = 28;
  auto* gift_close = ui_build::add_button(*gift_, "Close", {110, 180, 140, 52}, "OK");
  gift_close->pressed.connect(this, [this] { close(); });

  request_ = ui::add_request(*this, "HTTPRequest", [this](const engine::HttpResponse& r) { on_reply(r); });
  field_->text_changed.connect(this, [this](const std::string&) { on_text_changed(); });
  redeem_->pressed.connect(this, [this] { on_redeem(); });
}

void PromoCode::ready() {
  Window::ready();
  utils(*tree()).play_effect("WindowOpen");
}

void PromoCode::process(double) {
  // The test is strict: ten presses leave the window open and the eleventh closes it. Presses
  // refused as already taken count too.
  if (counts > kMaxPresses) close();
}

void PromoCode::on_text_changed() { redeem_->disabled = field_->text().empty(); }

void PromoCode::on_redeem() {
  ++counts;
  redeem_->disabled = true;
  invalid_->visible = taken_->visible = false;
  // Upper case makes "abc" and "ABC" one code. The taken list is filled from this same form, so
  // the exact comparison below finds it.
  std::string code = upper_case(field_->text());
  const auto& taken = global(*tree()).promo_code_taken;
  if (std::find(taken.begin(), taken.end(), code) != taken.end()) {
    taken_->visible = true;
    // No request goes out on this path, so no reply would enable the button again.
    redeem_->disabled = false;
    return;
  }
  loading_->visible = true;
  sent_code_ = code;
  backend::send(*request_, global(*tree()).get_promo_code(code));
}

void PromoCode::on_reply(const engine::HttpResponse& response) {
  // Undone before the reply is judged, so a failed call also lets the player try again.
  redeem_->disabled = false;
  loading_->visible = false;
  if (!ok_reply(response)) return;
  std::optional<engine::Variant> body = json_body(response);
  std::optional<backend::PromoCodeReply> reply = body ? backend::parse_promo_code(*body) : std::nullopt;
  // An unreadable body, an empty list and a refused code all end in the same notice.
  if (!reply || !reply->isValid) {
    invalid_->visible = true;
    return;
  }
  Global& state = global(*tree());
  Utils& helpers = utils(*tree());
  helpers.play_effect("ItemBuy");
  // The label and the balance take the same truncated amount, so the player is shown what is paid.
  Number gems = reply->gems.truncated();
  gift_quantity_->text = gems.text();
  gift_->visible = true;
  state.receive_gems(gems, false, true);
  // The code that was checked is the one marked taken, even if the field changed meanwhile.
  state.promo_code_taken.push_back(sent_code_);
  // Saving comes last so that the gems and the taken code are both in the state by then.
  helpers.save();
}

void PromoCode::close() { queue_free(); }

}  // namespace game
