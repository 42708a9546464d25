/*
 * Runs the start as a chain of replies. ready() sends the version request; an accepted version
 * sends the status request and loads the play-data record, and go_on() shows the menu or, for a
 * signed-in record, asks for the player's document at once. The sign-in paths meet in
 * request_user_info(), whose reply fills Global and unlocks the touch, starts the retry timer, or
 * brings the login window back. open_game() is the way out and runs once. The record is loaded
 * from its file again wherever it is needed, so this class holds no copy that could grow stale.
 */
#include "game/welcome/welcome_screen.h"

#include <vector>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/scene/animation_player.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "engine/services/http_request.h"
#include "engine/services/os.h"
#include "engine/services/settings.h"
#include "engine/services/translation.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_rect.h"
#include "game/account/login.h"
#include "game/account/mail_link.h"
#include "game/account/register.h"
#include "game/state/backend_call.h"
#include "game/state/constants.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "game/ui/http_reply.h"
#include "game/ui/scene_paths.h"
#include "game/ui/screen_factory.h"
#include "game/ui/screen_text.h"
#include "game/ui/services_access.h"
#include "game/ui/ui_build.h"
#include "game/ui/z_layers.h"
#include "game/welcome/retry_backoff.h"
#include "game/welcome/welcome_walkers.h"

namespace game {
namespace {

// The HTTP status for a request without valid credentials; on_user_info_reply() keeps it apart
// from the failures it retries.
constexpr int kRefused = 401;
// Bus numbers for the volume helpers in Utils, which apply_locale_and_sound() calls once for music
// and once for effects.
constexpr int kMusicBus = 1;
constexpr int kEffectsBus = 2;
const engine::Color kNoticeText = engine::Color::rgb8(255, 236, 160);

// A notice panel on its z layer.
engine::Panel* notice_at(engine::Node& parent, const char* name, ui::Box box, int z_index) {
  auto* panel = ui_build::add_panel(parent, name, box);
  panel->z_index = z_index;
  return panel;
}

// "options" "language" of a stored PlayerDocument; "" when absent.
std::string document_language(const engine::Variant& document) {
  // Goes one key deeper per round. A missing key, or a value on the way that is no dictionary,
  // ends the walk with "". {"data": {"options": {"language": "de"}}} gives "de".
  const engine::Variant* value = &document;
  for (const char* key : {"data", "options", "language"}) {
    const engine::Dictionary* map = value->dictionary_ptr();
    value = map ? map->find(engine::Variant(key)) : nullptr;
    if (!value) return {};
  }
  return value->get_string("");
}

// True only when the document's "data" holds a true `is_blocked`. `reason` is written in that case
// alone, and becomes empty when no `blocker_reason` came with it. A missing level counts as not
// blocked, so an incomplete document raises no notice.
bool reply_blocked(const engine::Variant& document, std::string& reason) {
  const engine::Dictionary* outer = document.dictionary_ptr();
  const engine::Variant* body = outer ? outer->find(engine::Variant("data")) : nullptr;
  const engine::Dictionary* fields = body ? body->dictionary_ptr() : nullptr;
  if (!fields) return false;
  const engine::Variant* blocked = fields->find(engine::Variant("is_blocked"));
  if (!blocked || !blocked->get_bool(false)) return false;
  const engine::Variant* why = fields->find(engine::Variant("blocker_reason"));
  reason = why ? why->get_string("") : std::string();
  return true;
}

}  // namespace

// Builds the controls and connects the signals but sends nothing: whatever needs tree() waits for
// ready() or a later signal. Notices are hidden and shown afterwards, not rebuilt, so the stored
// child pointers stay good for the screen's life, except the splash's animation.
WelcomeScreen::WelcomeScreen() : engine::Control("WelcomeScreen") {
  ui_build::fill(*this);
  backdrop_ = add_child_new<engine::TextureRect>("bg");
  ui_build::fill(*backdrop_);
  backdrop_->stretch = engine::TextureRect::Stretch::KeepAspectCentered;
  backdrop_->mouse_filter = engine::MouseFilter::Ignore;
  add_child_new<WelcomeWalkers>();
  auto* title = ui_build::add_centred_label(*this, "Title", {0, 200, 576, 80}, {.font_size = 56, .wrap = true});
  title->text = "Creepline";

  // The touch-to-start prompt lies under everything else, over the whole screen.
  touch_button_ = ui_build::add<engine::TextureButton>(*this, {0, 0, 576, 1024}, "TouchToStartButton");
  // Stays hidden until on_user_info_reply() has read the document, so that a touch cannot open the
  // game on Global's defaults.
  touch_button_->hide();
  touch_button_->pressed.connect(this, [this] { open_game(); });
  touch_prompt_ = captions_.bind("WELCOME_TOUCH_TO_START", ui_build::add_centred_label(*this, "TouchToStart", {0, 700, 576, 40}, {.font_size = 28, .wrap = true}));
  touch_prompt_->hide();

  build_bottom_menu();
  build_notices();

  version_ = ui_build::add_label(*this, "Version", {});
  ui_build::place_from_bottom(*version_, 16, 40, 200, 24);
  auto* internet = captions_.bind("WELCOME_INTERNET_MESSAGE", ui_build::add_label(*this, "Internet", {}));
  ui_build::place_from_bottom(*internet, 216, 40, 344, 24);
  internet->horizontal_alignment = engine::HAlign::Right;
  user_id_ = ui_build::add_label(*this, "UserId", {});
  ui_build::place_from_bottom(*user_id_, 16, 60, 544, 20);
  user_id_->font_size = 12;

  auto* splash = add_child_new<engine::ColorRect>("Splash", engine::Color::rgb8(12, 10, 20));
  ui_build::fill(*splash);
  splash->canvas_layer = draw_layer::kUi;
  splash->z_index = z_layer::kBlocker;
  // The splash covers the whole screen on the top layer, so presses during its 0.4 seconds have to
  // pass through it.
  splash->mouse_filter = engine::MouseFilter::Ignore;
  splash_animation_ = splash->add_child_new<engine::AnimationPlayer>("AnimationPlayer");
  splash_animation_->add_animation("default", kSplashLength, false);
  // Freeing the splash takes the animation player with it, so splash_animation_ must not be
  // touched once the animation has finished.
  splash_animation_->animation_finished.connect(splash, [splash](const std::string&) { splash->queue_free(); });

  version_request_ = add_child_new<engine::HttpRequest>("HTTPVersion");
  status_request_ = add_child_new<engine::HttpRequest>("HTTPStatus");
  user_info_request_ = add_child_new<engine::HttpRequest>("HTTPRequest");
  // The delay given here is only a starting value: on_user_info_reply() passes the wait that is
  // due each time it starts the timer.
  retry_timer_ = add_child_new<engine::Timer>("RetryTimer", kFirstRetryDelay, true);
  retry_timer_->set_real_time(true);
  retry_timer_->timeout.connect(this, [this] { request_user_info(true); });
  version_request_->request_completed.connect(this, [this](const engine::HttpResponse& r) { on_version_reply(r); });
  status_request_->request_completed.connect(this, [this](const engine::HttpResponse& r) { on_status_reply(r); });
  user_info_request_->request_completed.connect(this, [this](const engine::HttpResponse& r) { on_user_info_reply(r); });
}

void WelcomeScreen::build_bottom_menu() {
  bottom_menu_ = ui_build::add<engine::Control>(*this, {88, 560, 400, 260}, "BottomMenu");
  bottom_menu_->mouse_filter = engine::MouseFilter::Ignore;
  bottom_menu_->hide();  // the choices need the play-data file, made once the version check has passed
  // Returns the button so that each call below can connect its own press. Rows lie 84 units apart,
  // a 64 high button and a gap of 20; the third starts at 168 and ends at 232, within the menu's
  // height of 260.
  auto add_choice = [this](const char* name, const char* caption, std::string_view key, double y) {
    auto* button = ui_build::add_button(*bottom_menu_, name, {50, y, 300, 64});
    captions_.bind(key, ui_build::add_centred_label(*button, caption, {0, 18, 300, 30}, {.font_size = 20}));
    return button;
  };
  add_choice("Guest", "GuestDesc", translation_key("WELCOME_GUEST"), 0)->pressed.connect(this, [this] { play_as_guest(); });
  add_choice("Login", "LoginDesc", translation_key("WELCOME_LOGIN"), 84)->pressed.connect(this, [this] { open_window(Login::kScenePath); });
  add_choice("Register", "RegisterDesc", translation_key("WELCOME_REGISTER"), 168)->pressed.connect(this, [this] {
    open_window(Register::kScenePath);
  });
}

void WelcomeScreen::build_notices() {
  // The one notice that starts out visible. It stands until on_version_reply() gets a usable
  // version, whichever way the comparison then goes.
  checking_version_ = notice_at(*this, "CheckingVersion", {88, 560, 400, 120}, z_layer::kCheckingVersion);
  captions_.bind("CHECKING_VERSION", ui_build::add_centred_label(*checking_version_, "VersionDesc", {10, 40, 380, 40}, {.font_size = 18, .wrap = true}));

  // Offers the store link and no button to close it, so a client that is too old goes no further.
  version_blocker_ = notice_at(*this, "VersionBlocker", {48, 380, 480, 300}, z_layer::kVersionBlocker);
  version_blocker_->hide();
  captions_.bind("VALIDATE_VERSION", ui_build::add_centred_label(*version_blocker_, "Message", {20, 30, 440, 140}, {.font_size = 18, .wrap = true}));
  auto* update = captions_.bind("UPDATE_BUTTON", ui_build::add_button(*version_blocker_, "Update", {140, 200, 200, 64}));
  update->pressed.connect(this, [this] { open_setting_link(*tree(), engine::setting::kStoreUrl); });

  // Covers the whole 576 by 1024 screen above the menu. go_on() shows it for a record without
  // accepted terms, and accept_terms() hides it again.
  disclaimer_ = ui_build::add_panel(*this, "Disclaimer", {0, 0, 576, 1024});
  disclaimer_->z_index = z_layer::kTermsDisclaimer;
  disclaimer_->hide();
  captions_.bind("SERVICE_TERM_DESC", ui_build::add_centred_label(*disclaimer_, "Description", {48, 300, 480, 200}, {.font_size = 20, .wrap = true}));
  auto* link = captions_.bind("SERVICE_TERM_LINK", ui_build::add_button(*disclaimer_, "ServiceTerms", {88, 540, 400, 56}));
  link->pressed.connect(this, [this] { open_setting_link(*tree(), engine::setting::kTermsUrl); });
  auto* accept = ui_build::add_button(*disclaimer_, "Accept", {138, 640, 300, 64});
  captions_.bind("SERVICE_TERM_BUTTON_ACCEPT", ui_build::add_centred_label(*accept, "OkDesc", {0, 18, 300, 30}, {.font_size = 20}));
  accept->pressed.connect(this, [this] { accept_terms(); });

  loading_ = ui_build::add<engine::Control>(*this, {88, 600, 400, 60}, "Loading");
  loading_->mouse_filter = engine::MouseFilter::Ignore;
  loading_->hide();
  captions_.bind("DEFAULT_LOADING", ui_build::add_centred_label(*loading_, "Loading", {0, 10, 400, 40}, {.font_size = 24, .wrap = true}));

  server_closed_ = notice_at(*this, "ServerClosed", {48, 360, 480, 300}, z_layer::kStartRefused);
  server_closed_->hide();
  closed_reason_ = ui_build::add_centred_label(*server_closed_, "Description", {20, 30, 440, 180}, {.font_size = 18, .wrap = true});
  closed_reason_->font_color = kNoticeText;
  // Closing only hides the notice. No other step waits for the status reply, so the start has gone
  // on behind it.
  ui_build::add_button(*server_closed_, "Close", {190, 220, 100, 56}, "X")->pressed.connect(server_closed_, [this] { server_closed_->hide(); });

  data_error_ = notice_at(*this, "DataError", {48, 360, 480, 300}, z_layer::kDataError);
  data_error_->hide();
  captions_.bind("PLAY_DATA_UNREADABLE", ui_build::add_centred_label(*data_error_, "Description", {20, 30, 440, 160}, {.font_size = 18, .wrap = true}))->font_color = kNoticeText;
  auto* start_anew = captions_.bind("PLAY_DATA_NEW_PLAYER", ui_build::add_button(*data_error_, "Continue", {140, 210, 200, 56}));
  // Resumes the start that version_passed() broke off. new_play_data() saves a fresh record, so it
  // has to wait for this press.
  start_anew->pressed.connect(this, [this] {
    data_error_->hide();
    go_on(new_play_data());
  });

  account_blocked_ = notice_at(*this, "AccountBlocked", {48, 360, 480, 300}, z_layer::kStartRefused);
  account_blocked_->hide();
  blocked_reason_ = ui_build::add_centred_label(*account_blocked_, "Description", {20, 30, 440, 160}, {.font_size = 18, .wrap = true});
  blocked_reason_->font_color = kNoticeText;
  auto* contact = captions_.bind("CONTACT_SUPPORT", ui_build::add_button(*account_blocked_, "Contact", {140, 210, 200, 56}));
  contact->pressed.connect(this, [this] { contact_support(); });
}

// Only the version request goes out here; the other requests hang on its reply.
void WelcomeScreen::ready() {
  captions_.apply(tree());
  splash_animation_->play("default");
  backend::send(*version_request_, global(*tree()).get_server_version_url());
}

// Only a successful reply that names a lowest version moves the start on. Anything else returns
// with the checking notice still showing.
void WelcomeScreen::on_version_reply(const engine::HttpResponse& response) {
  if (!ok_reply(response)) return;
  std::optional<engine::Variant> body = json_body(response);
  std::optional<Number> lowest = body ? backend::parse_minimum_version(*body) : std::nullopt;
  if (!lowest) {
    engine::log_error("welcome: the version reply names no version; the start waits");
    return;
  }
  // A version equal to the lowest passes: with a lowest of 1.75, client 1.75 goes on and 1.74 gets
  // the blocker.
  if (global(*tree()).current_version < *lowest) {
    version_blocker_->show();
    checking_version_->hide();
    return;
  }
  version_passed();
}

void WelcomeScreen::version_passed() {
  Global& state = global(*tree());
  checking_version_->hide();
  // Sent without waiting for the answer, and before the file is looked at, since the reply can
  // only raise a notice.
  backend::send(*status_request_, state.get_server_status_url());
  Save& files = save(*tree());
  std::optional<PlayData> record = files.load_play_data();
  // last_load_status() speaks of the load just above, so no other load may come between the two.
  // No record with any other status falls through to go_on() with a new player.
  if (!record && files.last_load_status() == PlayDataStatus::Unreadable) {
    // The saved data is there but cannot be read: a copy was kept aside, and a new player starts only
    // once the player has been told.
    data_error_->show();
    return;
  }
  go_on(record ? *record : new_play_data());
}

// Shows the menu first and hides it again for a record with an e-mail or an earlier sign-in, so
// such a player ends up with nothing to choose. The terms may still lie over the screen while the
// request runs.
void WelcomeScreen::go_on(const PlayData& record) {
  Global& state = global(*tree());
  bottom_menu_->show();
  disclaimer_->visible = !record.terms;
  // The pictures are numbered from 1 to kBackdrops: a draw of 7 gives
  // "Sprites/bgs/battleback7.png". When nothing is drawn the texture stays as it is.
  std::vector<int> pictures;
  for (int i = 1; i <= kBackdrops; ++i) pictures.push_back(i);
  if (const int* picture = state.get_random(pictures)) {
    backdrop_->texture = "Sprites/bgs/battleback" + std::to_string(*picture) + ".png";
  }
  version_->text = "Ver. " + state.current_version.text();
  user_id_->text = record.id;
  if (!record.email.empty() || record.logged) {
    // Has to be set by the time the reply comes: on_user_info_reply() reads it to wait for the
    // touch instead of starting at once.
    auto_login = true;
    remove_bottom_menu();
    request_user_info(false);
  }
}

// Any failed load leads to a new record, one of an unreadable file too. Its callers are buttons
// that go_on() brings up, and by then version_passed() has settled that case with the player.
PlayData WelcomeScreen::ensure_play_data() {
  if (std::optional<PlayData> record = save(*tree()).load_play_data()) return *record;
  return new_play_data();
}

// The data is what Global holds at this moment, so call it before or instead of reading a player's
// document, not after. Without an Os service the id is empty. The record is returned as built, so
// callers need not load it again.
PlayData WelcomeScreen::new_play_data() {
  Save& files = save(*tree());
  PlayData record;
  engine::Os* os = tree()->service<engine::Os>();
  record.id = os ? os->device_id() : std::string();
  record.data = global(*tree()).prepare_data_to_update();
  files.save_play_data(record);
  return record;
}

// A reply that cannot be read is treated like an open server: only a status that clearly says
// closed raises the notice.
void WelcomeScreen::on_status_reply(const engine::HttpResponse& response) {
  std::optional<engine::Variant> body = json_body(response);
  std::optional<backend::ServerStatus> status = body ? backend::parse_server_status(*body) : std::nullopt;
  if (!status || status->open) return;
  // The language comes from the file because Global takes the player's options only with the
  // document reply, which may still be on its way. Without a file it is empty.
  std::optional<PlayData> record = save(*tree()).load_play_data();
  std::string language = record ? document_language(record->data) : std::string();
  // A notice without a text in the player's language falls back to the English one.
  std::string text = status->notice(language);
  if (text.empty()) text = status->notice(engine::Translation::kFallbackLocale);
  closed_reason_->text = text;
  server_closed_->show();
}

// Loads the record, changes one field and writes it back, so that the id, the e-mail and the
// progress stay as stored.
void WelcomeScreen::accept_terms() {
  Save& files = save(*tree());
  PlayData record = ensure_play_data();
  record.terms = true;
  files.save_play_data_lending(record);
  disclaimer_->hide();
}

void WelcomeScreen::play_as_guest() {
  Save& files = save(*tree());
  PlayData record = ensure_play_data();
  // go_on() looks for this flag, so from the next start on the guest is signed in automatically.
  // It is saved before the request goes out and so holds even when no reply comes.
  record.logged = true;
  files.save_play_data_lending(record);
  remove_bottom_menu();
  request_user_info(true);
}

// Makes the window from the scene registered under `path`; a path that gives none changes nothing.
// The check for an open window goes by node name, so a window must keep the name it was made with.
// A refused second window is freed with its unique_ptr.
void WelcomeScreen::open_window(std::string_view path) {
  std::unique_ptr<engine::Node> window = tree()->scenes().instance(path);
  // A second press while the window is open opens no second one.
  if (window && !get_node(window->name())) add_child(std::move(window));
}

// Hides the menu and keeps it, since ask_to_sign_in_again() may have to show it once more.
void WelcomeScreen::remove_bottom_menu() { bottom_menu_->hide(); }

void WelcomeScreen::ask_to_sign_in_again() {
  // The player now signs in by hand, so the next good reply starts the game instead of waiting for
  // the touch.
  auto_login = false;
  loading_->hide();
  bottom_menu_->show();
  // The window has to be open before the lookups below, which go by path into it. Each is skipped
  // when its node is not found, so renaming a node in the login window would silently lose the
  // filled-in e-mail or the notice.
  if (!get_node("Login")) open_window(Login::kScenePath);
  std::optional<PlayData> record = save(*tree()).load_play_data();
  if (auto* email = get_node<engine::LineEdit>("Login/Panel/Username"); email && record) email->set_text(record->email);
  if (auto* notice = get_node<engine::Label>("Login/Panel/Notification")) notice->text = ScreenText(tree()).tr("AUTH_SIGN_IN_AGAIN");
}

// The SignInHost call that takes over after a sign-in window. The flag is stored before the
// request because read_reply() hands it to Global together with the document.
void WelcomeScreen::after_register(bool login) {
  is_login = login;
  remove_bottom_menu();
  loading_->show();
  request_user_info(true);
}

// `with_is_login` affects only the address; the body is Global's current document either way.
void WelcomeScreen::request_user_info(bool with_is_login) {
  Global& state = global(*tree());
  // The address and the body are made afresh for every request: the id may have changed since.
  backend::send(*user_info_request_, state.get_url(with_is_login), engine::HttpMethod::Post,
                engine::print_json(state.prepare_data_to_update()));
}

// The refusal is sorted out first, because the failure branch would go on asking by timer. It
// neither adds to failures_ nor resets it.
void WelcomeScreen::on_user_info_reply(const engine::HttpResponse& response) {
  if (response.result == engine::HttpResult::Success && response.response_code == kRefused) {
    // The account's document needs its token, which this run does not hold (or which has run
    // out): asking again would never help, signing in again does.
    engine::log_info("welcome: the back end wants the account's sign-in; asking the player to sign in");
    ask_to_sign_in_again();
    return;
  }
  if (!ok_reply(response)) {
    // Counted before the wait is worked out: the first failure waits 1 second, then 2, 4, 8 and
    // 16, and from the sixth on 30.
    ++failures_;
    engine::log_info("welcome: the player's document was not given (" + std::string(engine::http_result_name(response.result)) +
                     ", code " + std::to_string(response.response_code) + "); asking again later");
    retry_timer_->start(retry_delay(failures_));
    return;
  }
  failures_ = 0;
  loading_->hide();
  touch_prompt_->show();
  touch_button_->show();
  auto parsed = engine::parse_json(response.body);
  // The reply has to be read before the game can open, since this is what fills Global. A body
  // that does not parse is handed on as an empty Variant.
  read_reply(parsed ? *parsed.value : engine::Variant());
  // Without an automatic sign-in the press in the menu or a form already counts as the start.
  // Otherwise the touch button, shown above, is what opens the game.
  if (start_when_ready) {
    open_game();
  } else if (!auto_login) {
    start_game();
  }
}

// Decides which copy of the progress fills Global. A reply of {"status":0} or a first login goes
// to the local file and returns before the block check; any other reply is taken from the server.
void WelcomeScreen::read_reply(const engine::Variant& reply) {
  backend::UserInfoReply info = backend::parse_user_info_reply(reply);
  if (info.status == 0 || info.first_login) {
    keep_local_document();
    return;
  }
  Global& state = global(*tree());
  std::string reason;
  if (reply_blocked(info.document, reason)) {
    blocked_reason_->text = reason;
    account_blocked_->show();
  }
  state.read_and_update_global_variables(info.data, is_login);
  state.last_visit = info.updatedAt;
  apply_locale_and_sound(document_language(info.document));
}

void WelcomeScreen::keep_local_document() {
  // Nothing stored on the server to take: the local file's progress stays the player's, so the
  // first save cannot overwrite it with the defaults.
  Global& state = global(*tree());
  std::optional<PlayData> record = save(*tree()).load_play_data();
  // Without a usable record Global keeps the values it has, and locale and sound are left alone.
  if (!record || !record->data.is_dictionary()) return;
  engine::Dictionary local;
  local.set("data", record->data);
  // Passes true whatever is_login says, so the local copy is taken as it is, just like the
  // document after a login-window sign-in.
  state.read_and_update_global_variables(engine::Variant(std::move(local)), true);
  apply_locale_and_sound(state.options.language);
}

// An empty language keeps the current locale. The sound follows state.options, so Global must have
// been updated first, as both callers do.
void WelcomeScreen::apply_locale_and_sound(const std::string& language) {
  if (auto* table = tree()->service<engine::Translation>(); table && !language.empty()) table->set_locale(language);
  const Global& state = global(*tree());
  const Utils& helpers = utils(*tree());
  // Despite their names the helpers serve both buses; the number passed picks music or effects.
  state.options.bgm ? helpers.toggle_ON_volume_sfx(kMusicBus) : helpers.toggle_OFF_volume_sfx(kMusicBus);
  state.options.sfx ? helpers.toggle_ON_volume_sfx(kEffectsBus) : helpers.toggle_OFF_volume_sfx(kEffectsBus);
}

// Without a readable file the mail link is still opened, with an empty id. Without an Os service
// nothing happens.
void WelcomeScreen::contact_support() {
  std::optional<PlayData> record = save(*tree()).load_play_data();
  std::string subject = "Account suspended - " + ScreenText(tree()).tr("EMAIL_SUBJECT");
  if (auto* os = tree()->service<engine::Os>()) os->open_link(support_mail_link(*tree(), subject, record ? record->id : std::string()));
}

// Adds the click sound for a start that follows a sign-in by hand; the touch button and
// start_when_ready go straight to open_game().
void WelcomeScreen::start_game() {
  utils(*tree()).play_effect("Click Welcome");
  open_game();
}

void WelcomeScreen::open_game() {
  // The screen can still get a press or a reply after its release has been queued; the flag keeps
  // that from adding a second game scene.
  if (started_) return;
  started_ = true;
  engine::SceneTree& scene_tree = *tree();
  // Set before the game scene is made, so that the scene finds the mode in place from its
  // beginning.
  global(scene_tree).game_state = std::string(Constants::GAME_MODE_SELECTION);
  queue_free();
  scene_tree.root()->add_child(instance_screen(scene_tree, scene_path::kGame));
}

}  // namespace game
