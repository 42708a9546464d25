/*
 * Runs the window in which a player chooses a name and, if select_commander is set, a commander,
 * and the node that opens this window after a wait. Save starts a chain of two requests: the reply
 * to the name check either reports the name as in use or puts it into Global and posts the player
 * document, and the reply to that post closes the window on status 1. Opening the window can also
 * pay a gift, remembered by account id in storage.
 */
#include "game/account/change_name.h"

#include <algorithm>
#include <charconv>

#include "engine/core/json.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "engine/services/http_request.h"
#include "engine/services/storage.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/panel.h"
#include "game/account/account_looks.h"
#include "game/state/backend_call.h"
#include "game/state/document_post.h"
#include "game/state/global.h"
#include "game/state/quests.h"
#include "game/state/save.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "game/ui/http_reply.h"
#include "game/ui/owned_request.h"
#include "game/ui/services_access.h"
#include "game/ui/ui_build.h"
#include "game/ui/z_layers.h"

namespace game {
namespace {

constexpr const char* kCommanderGroup = "select_command";
constexpr double kColumnWidth = 120;

// The accounts already paid, as the gift file lists them.
engine::VariantArray paid_accounts(const engine::Storage& storage) {
  // A read that fails, or a value that is not a list, counts as an empty list: no account paid
  // yet.
  engine::StorageValue read = storage.read_value(ChangeName::kGiftFile);
  const engine::VariantArray* list = read.status == engine::StorageStatus::Ok ? read.value.array_ptr() : nullptr;
  return list ? *list : engine::VariantArray{};
}

// "data" false, null or empty (text, list or map) means no player holds the name.
bool name_is_free(const engine::Variant& reply) {
  if (!backend::parse_name_in_use(reply)) return true;
  // Reached only when parse_name_in_use reports the name as used. An empty text, list or map still
  // frees it; a missing "data" or a value of another kind leaves it taken.
  const engine::Dictionary* map = reply.dictionary_ptr();
  const engine::Variant* data = map ? map->find(engine::Variant("data")) : nullptr;
  if (!data) return false;
  if (data->is_string()) return data->as_string().empty();
  if (const auto* list = data->array_ptr()) return list->empty();
  if (const auto* fields = data->dictionary_ptr()) return fields->empty();
  return false;
}

}  // namespace

// Removes plain spaces only, inside the name as well as around it: "Ann Lee" becomes "AnnLee". The
// name check and the stored name both use it, so they treat the typed text alike.
std::string ChangeName::without_spaces(std::string_view text) {
  std::string out(text);
  out.erase(std::remove(out.begin(), out.end(), ' '), out.end());
  return out;
}

ChangeName::ChangeName() : ui::Window("ChangeName", z_layer::kChangeName, {48, 220, 480, 560}, ui::Backdrop::Deeper) {
  engine::Panel* panel = this->panel();
  auto* description = captions.bind("CHANGE_YOUR_NAME", ui_build::add_label(*panel, "Description", {20, 20, 440, 32}));
  description->horizontal_alignment = engine::HAlign::Center;
  field_ = ui_build::add<engine::LineEdit>(*panel, {40, 70, 400, 52}, "Name");
  save_ = captions.bind("SAVE", ui_build::add_button(*panel, "Save", {140, 140, 200, 56}));
  // The three status labels share one rectangle and start hidden; on_save_pressed and
  // on_check_reply switch between them.
  checking_ = captions.bind("CHECKING_NAME", ui_build::add_label(*panel, "CheckingName", {40, 205, 400, 30}));
  saving_ = captions.bind("SAVING_NAME", ui_build::add_label(*panel, "Saving", {40, 205, 400, 30}));
  in_use_ = captions.bind("NAME_IN_USE", ui_build::add_label(*panel, "userInUse", {40, 205, 400, 30}));
  in_use_->font_color = account_looks::kError;
  checking_->hide();
  saving_->hide();
  in_use_->hide();
  commander_ = ui_build::add<engine::Control>(*panel, {20, 250, 440, 200}, "Commander");
  captions.bind("COMMANDER_SELECT", ui_build::add_label(*commander_, "SelectYourCommander", {0, 0, 440, 30}));
  columns_ = ui_build::add<engine::Control>(*commander_, {0, 40, 440, 150}, "columns");
  // Keeps the row itself from being hit, while the buttons inside it still can be.
  columns_->mouse_filter = engine::MouseFilter::Ignore;
  auto* close_button = ui_build::add_button(*panel, "Close", {190, 480, 100, 52}, "X");
  close_button->pressed.connect(this, [this] {
    utils(*tree()).play_effect("Close Window");
    close();
  });
  set_back_button(*close_button);

  // Each request has its own handler: on_check_reply sends the document through save_request_, not
  // through the request whose reply it is handling.
  check_request_ = ui::add_request(*this, "HTTPCheckUserName", [this](const engine::HttpResponse& r) { on_check_reply(r); });
  save_request_ = ui::add_request(*this, "HTTPRequest", [this](const engine::HttpResponse& r) { on_save_reply(r); });
  save_->pressed.connect(this, [this] { on_save_pressed(); });
}

void ChangeName::ready() {
  Window::ready();
  build_commander_row();
  pay_first_account_gift();
  // The row is built in either case and only hidden here, so select_commander has to be set before
  // the window becomes ready.
  if (!select_commander) commander_->hide();
  field_->grab_focus();
}

void ChangeName::build_commander_row() {
  Global& state = global(*tree());
  for (const CommanderRecord& commander : state.Avatars) {
    if (!commander.avaliable) continue;
    std::string id = std::to_string(commander.id);
    // Counts the columns already placed rather than the records seen, so a skipped commander
    // leaves no gap: the third one shown starts at 240.
    double x = kColumnWidth * static_cast<double>(columns_->child_count());
    // The id as text names both the column and its button; pressed_handler reads the number back
    // from it and finds the column by it.
    auto* column = ui_build::add<engine::Control>(*columns_, {x, 0, kColumnWidth, 140}, id);
    column->mouse_filter = engine::MouseFilter::Ignore;
    auto* border = ui_build::add<engine::Panel>(*column, {4, 4, kColumnWidth - 8, 132}, "Border");
    border->background = engine::Color{0, 0, 0, 0};
    border->border_color = account_looks::kSuccess;
    border->border_width = 4;
    border->mouse_filter = engine::MouseFilter::Ignore;
    // Frames the commander in use when the window opens; pressed_handler moves the frame later.
    border->visible = commander.id == state.avatar;
    auto* button = ui_build::add<engine::TextureButton>(*column, {12, 12, kColumnWidth - 24, 116}, id);
    button->texture_normal = commander.texture;
    button->add_to_group(kCommanderGroup);
    button->pressed.connect(this, [this, button] { pressed_handler(*button); });
  }
}

// Pays the gift to an account with an e-mail while last_visit is still 0. A missing record, a
// guest without an e-mail, missing storage or an id already on the list each end it without a
// payment.
void ChangeName::pay_first_account_gift() {
  Global& state = global(*tree());
  std::optional<PlayData> record = save(*tree()).load_play_data();
  if (state.last_visit != Number(0) || !record || record->email.empty()) return;
  // Paid once per account: the window may open many times in that first run.
  engine::Storage* storage = tree()->service<engine::Storage>();
  if (!storage) return;
  engine::VariantArray paid = paid_accounts(*storage);
  if (std::find(paid.begin(), paid.end(), engine::Variant(record->id)) != paid.end()) return;
  paid.emplace_back(record->id);
  // The id is written before the gems are given. If the write fails nothing is paid, and a later
  // opening can try again; the other order could pay the same account twice.
  if (storage->write_value(kGiftFile, paid) != engine::StorageStatus::Ok) return;
  state.receive_gems(kFirstAccountGift, false, true);
}

// Reads the field's length on each process call, so the button follows the typing without a
// text_changed handler.
void ChangeName::process(double) { save_->disabled = !length_allowed(field_->length()); }

void ChangeName::on_save_pressed() {
  save_->disabled = true;
  in_use_->hide();
  checking_->show();
  check_user_name();
}

void ChangeName::check_user_name() {
  std::string name = without_spaces(field_->text());
  backend::send(*check_request_, global(*tree()).get_url_check_user_name(name));
}

void ChangeName::on_check_reply(const engine::HttpResponse& response) {
  if (!ok_reply(response)) return;
  checking_->hide();
  commander_->hide();
  auto parsed = engine::parse_json(response.body);
  // A body that is not JSON falls through to the in-use message, so an unclear answer never takes
  // the name.
  if (parsed && name_is_free(*parsed.value)) {
    Global& state = global(*tree());
    // Set before the post, because post_player_document is handed this same state.
    state.player_name = without_spaces(field_->text());
    saving_->show();
    post_player_document(*save_request_, state);
    return;
  }
  in_use_->show();
  save_->disabled = false;
}

void ChangeName::on_save_reply(const engine::HttpResponse& response) {
  auto parsed = engine::parse_json(response.body);
  // The body alone decides: anything but status 1 leaves the window open.
  if (parsed && backend::parse_save_status(*parsed.value) == 1) close();
}

void ChangeName::pressed_handler(engine::BaseButton& button) {
  std::int64_t id = 0;
  const std::string& name = button.name();
  // The name has to begin with a number, such as "12" for commander 12; otherwise the avatar and
  // the frames stay as they are.
  if (std::from_chars(name.data(), name.data() + name.size(), id).ec != std::errc()) return;
  // The choice goes into Global at once, without waiting for Save.
  global(*tree()).avatar = id;
  for (engine::Node* column : columns_->children()) {
    // Goes over all the columns, so the earlier frame is hidden in the same pass that shows the
    // new one.
    if (auto* border = column->get_node<engine::Control>("Border")) border->visible = column->name() == button.name();
  }
}

void ChangeName::close() { queue_free(); }

WelcomePlayerFirstTime::WelcomePlayerFirstTime() : engine::Node("WelcomePlayerFirstTime") {
  timer_ = add_child_new<engine::Timer>("Timer", kWaitTime, true);
  // The window becomes a child of this node once the wait is over.
  timer_->timeout.connect(this, [this] { add_child_new<ChangeName>(); });
}

void WelcomePlayerFirstTime::ready() {
  // A missing quest is simply passed over, and the timer below starts either way. The day kept is
  // the UTC one, not the player's local day.
  if (ProgressiveQuest* login = quests(*tree()).progressive.find("login_consecutive")) {
    login->last_login_day = static_cast<int>(clock_of(*tree()).utc_datetime().day);
  }
  // The player's name is always a text here (a null name reads as ""), so the timer always runs.
  timer_->start();
}

}  // namespace game
