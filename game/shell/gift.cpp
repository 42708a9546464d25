/*
 * Fetches the current server gift, offers it as an icon and pays it through a window. The reply
 * handler copies the offer into the shell's gift_props and gift_id, and the icon press reads it
 * back from there, so the Gift node must be a direct child of a Game. The press builds a
 * GiftWindow, which credits the amount in its own ready(), and then records the id in
 * gift_already_taken so that a later reply with the same id is ignored.
 */
#include "game/shell/gift.h"

#include "engine/core/json.h"
#include "engine/scene/scene_tree.h"
#include "engine/services/http_request.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_rect.h"
#include "game/shell/game_scene.h"
#include "game/shell/id_list.h"
#include "game/state/backend_call.h"
#include "game/state/constants.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "game/ui/http_reply.h"
#include "game/ui/owned_request.h"
#include "game/ui/shell_layout.h"
#include "game/ui/ui_build.h"
#include "game/ui/z_layers.h"

namespace game {

// GiftWindow::ready() pays by the same type numbers, so a new type needs a case in both switches.
// An unlisted type gives an empty path here and pays nothing there.
std::string gift_icon(std::int64_t type) {
  switch (type) {
    case 1: return "Sprites/UI/Shop/gem_1.png";
    case 2: return "Sprites/UI/Misc/blood.png";
    case 3: return "Sprites/UI/Shop/gold_1.png";
    case 4: return "Sprites/UI/Misc/dragon_stone.png";
    default: return {};
  }
}

Gift::Gift() : engine::Control("Gift") {
  ui_build::fill(*this);
  mouse_filter = engine::MouseFilter::Ignore;
  canvas_layer = draw_layer::kUi;  // one of the shell's icons, with the HUD
  request_ = ui::add_request(*this, "CheckGiftHTTP", [this](const engine::HttpResponse& r) { on_reply(r); });
  effects_ = ui_build::add<engine::ColorRect>(*this, shell_layout::kGiftIcon, "Effects", engine::Color{1, 0.85, 0.3, 0.35});
  effects_->mouse_filter = engine::MouseFilter::Ignore;
  effects_->visible = false;
  icon_ = ui_build::add<engine::TextureButton>(*this, shell_layout::kGiftIcon, "GiftIcon");
  icon_->texture_normal = "Sprites/UI/Misc/gift.png";
  icon_->visible = false;
  icon_->pressed.connect(this, [this] { on_icon_pressed(); });
}

// The cast gives null when the parent is not a Game; the callers test for that before they touch
// the shell.
Game* Gift::game() const { return dynamic_cast<Game*>(parent()); }

void Gift::request_gift() {
  backend::send(*request_, global(*tree()).get_gift_url());
}

// An early return changes nothing, so an unreadable body or an id already in the taken list leaves
// the icon as it was, hidden at first.
void Gift::on_reply(const engine::HttpResponse& response) {
  std::optional<engine::Variant> body = json_body(response);
  if (!body) return;
  std::optional<backend::ServerGift> offered = backend::parse_server_gift(*body);
  Game* shell = game();
  if (!offered || !shell || contains_id(global(*tree()).gift_already_taken, offered->id)) return;
  icon_->visible = true;
  effects_->visible = true;
  shell->gift_props = {offered->amount, offered->type, offered->en, offered->pt, offered->es, offered->createdAt};
  shell->gift_id = offered->id;
}

void Gift::on_icon_pressed() {
  Game* shell = game();
  if (!shell) return;
  Global& state = global(*tree());
  const GiftProps& props = shell->gift_props;
  const std::string& language = state.options.language;
  // The gift texts come in three languages; any other shows the English one.
  const std::string& text = language == Constants::PORTUGUESE ? props.pt
                            : language == Constants::SPANISH  ? props.es
                                                              : props.en;
  auto window = std::make_unique<GiftWindow>();
  // These fields are filled before add_child because the window's ready() reads them to pay and to
  // fill its labels.
  window->amount = props.amount;
  // A gift without text in the player's language falls back to English: with Portuguese chosen and
  // pt empty, en is shown.
  window->description = text.empty() ? props.en : text;
  window->type = props.type;
  add_child(std::move(window));
  // With the icon hidden the same offer cannot be pressed and paid a second time.
  icon_->visible = false;
  effects_->visible = false;
  Utils& helpers = utils(*tree());
  helpers.save();
  state.gift_already_taken.push_back(shell->gift_id);
  helpers.save();
}

GiftWindow::GiftWindow() : ui::Window("GiftWindow", z_layer::kWindow, {88, 300, 400, 380}) {
  engine::Panel* panel = this->panel();
  auto* description = captions.bind("GIFT_YOU_RECEIVED_A_GIFT", ui_build::add_label(*panel, "Description", {20, 20, 360, 40}));
  description->horizontal_alignment = engine::HAlign::Center;
  picture_ = ui_build::add<engine::TextureRect>(*panel, {168, 80, 64, 64}, "Gem");
  picture_->mouse_filter = engine::MouseFilter::Ignore;
  quantity_ = ui_build::add_label(*panel, "GemQuantity", {20, 150, 360, 40});
  quantity_->horizontal_alignment = engine::HAlign::Center;
  quantity_->font_size = 24;
  custom_desc_ = ui_build::add_label(*panel, "CustomDesc", {20, 200, 360, 90});
  custom_desc_->autowrap = true;
  auto* close = ui_build::add_button(*panel, "Close", {130, 300, 140, 52}, "OK");
  close->pressed.connect(this, [this] {
    utils(*tree()).play_effect("Close Window");
    queue_free();
  });
  set_back_button(*close);
}

// The amount is credited here and not on OK, so closing the window only plays a sound and frees
// it.
void GiftWindow::ready() {
  Window::ready();
  Global& state = global(*tree());
  utils(*tree()).play_effect("ItemBuy");
  switch (type) {
    case 1: state.receive_gems(amount, false, true); break;
    case 2: state.receive_blood(amount, false); break;
    case 3: state.receive_gold(amount, false); break;
    case 4: state.receive_dragon_stone(amount); break;
    default: break;
  }
  quantity_->text = amount.text();
  custom_desc_->text = description;
  picture_->texture = gift_icon(type);
}

}  // namespace game
