/*
 * Builds the options window, pauses the tree while it is open and writes the player's choices into
 * Global. The constructor creates the controls and connects the presses; ready() then fills in
 * what needs the tree: the linked e-mail, the gem balance, the backup, the language and the sound
 * switches. From there process() derives the volume, the report form's state and two visibility
 * flags again on each frame, so handlers mostly just change Global. Language and sound changes
 * also post the player document through request_, while reports have a request node of their own.
 */
#include "game/shell/options/options.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/scene_tree_timer.h"
#include "engine/services/clock.h"
#include "engine/services/http_request.h"
#include "engine/services/os.h"
#include "engine/services/settings.h"
#include "engine/services/translation.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_rect.h"
#include "game/account/account_looks.h"
#include "game/account/change_name.h"
#include "game/account/mail_link.h"
#include "game/account/register.h"
#include "game/shell/options/flags_list.h"
#include "game/shell/promo_code.h"
#include "game/state/backend_call.h"
#include "game/state/daily_reset.h"
#include "game/state/document_post.h"
#include "game/state/event_save.h"
#include "game/state/global.h"
#include "game/state/save.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "game/ui/http_reply.h"
#include "game/ui/owned_request.h"
#include "game/ui/screen_factory.h"
#include "game/ui/screen_text.h"
#include "game/ui/services_access.h"
#include "game/ui/ui_build.h"
#include "game/ui/z_layers.h"

namespace game {
namespace {

const engine::Color kFormText = engine::Color::rgb8(255, 240, 170);  // the report form's light yellow
constexpr const char* kMusicOn = "Sprites/UI/Options/music_on.png";
constexpr const char* kMusicOff = "Sprites/UI/Options/music_off.png";
constexpr const char* kEffectsOn = "Sprites/UI/Options/sfx_on.png";
constexpr const char* kEffectsOff = "Sprites/UI/Options/sfx_off.png";
constexpr double kSwitchOffOpacity = 0.4;
constexpr int kMusicBus = 1;
constexpr int kEffectsBus = 2;

// The player document's "mobile_updated_time_human", "" when absent.
std::string saved_time(const engine::Variant& document) {
  // Walks document["data"]["mobile_updated_time_human"]. Each step accepts a null from the one
  // before, so a document that isn't a dictionary, or lacks either key, ends as an empty string.
  const engine::Dictionary* outer = document.dictionary_ptr();
  const engine::Variant* body = outer ? outer->find(engine::Variant("data")) : nullptr;
  const engine::Dictionary* fields = body ? body->dictionary_ptr() : nullptr;
  const engine::Variant* time = fields ? fields->find(engine::Variant("mobile_updated_time_human")) : nullptr;
  return time ? time->get_string("") : std::string();
}

void apply_bus(const Utils& helpers, int bus, bool on) {
  if (on) {
    helpers.toggle_ON_volume_sfx(bus);
  } else {
    helpers.toggle_OFF_volume_sfx(bus);
  }
}

}  // namespace

Options::Options() : ui::Window("Options", z_layer::kWindow, {24, 80, 528, 880}, ui::Backdrop::Deeper) {
  add_to_group(kGroup);
  // The window runs while it holds the game paused, and so does everything opened from it.
  set_process_mode(engine::ProcessMode::Always);
  engine::Control& p = *panel();
  auto* title = captions.bind("OPTION_TITLE", ui_build::add_label(p, "Title", {20, 14, 488, 36}));
  title->horizontal_alignment = engine::HAlign::Center;
  title->font_size = 24;

  captions.bind("OPTION_LANGUAGE", ui_build::add_label(p, "LanguageTitle", {24, 64, 480, 28}));
  languages_ = ui_build::add<engine::Control>(p, {24, 96, 480, 52}, "Languages");
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    // Each button's lambda keeps its own copy of the code, since it runs long after the loop has
    // ended. The code is also the button's node name, which mark_language() compares with the
    // current language. The buttons start at 0, 164 and 328 and are 150 wide, so the last one ends
    // at 478 inside the 480 wide row.
    std::string code(kLanguages[i]);
    auto* entry = ui_build::add_button(*languages_, code, {i * 164.0, 0, 150, 52}, std::string(kLanguageNames[i]));
    entry->pressed.connect(this, [this, code] { set_language(code); });
  }

  music_ = ui_build::add<engine::TextureButton>(p, {24, 166, 56, 56}, "Bgm");
  captions.bind("OPTION_BGM", ui_build::add_label(p, "BgmDesc", {90, 180, 160, 28}));
  effects_ = ui_build::add<engine::TextureButton>(p, {272, 166, 56, 56}, "Sfx");
  captions.bind("OPTION_SFX", ui_build::add_label(p, "SfxDesc", {338, 180, 160, 28}));
  music_->pressed.connect(this, [this] { toggle_music(); });
  effects_->pressed.connect(this, [this] { toggle_effects(); });

  change_name_ = captions.bind("OPTION_CHANGE_NAME", ui_build::add_button(p, "ChangeName", {24, 240, 230, 56}));
  // The price is in gems: the icon says so before the figure.
  auto* cost_icon = ui_build::add<engine::TextureRect>(*change_name_, {178, 36, 16, 16}, "GemIcon", "Sprites/UI/Misc/shop_btn_icon_gem.png");
  // The icon lies on top of the button; without Ignore it could take the taps meant for the
  // button.
  cost_icon->mouse_filter = engine::MouseFilter::Ignore;
  change_name_cost_ = ui_build::add_label(*change_name_, "Cost", {196, 34, 32, 20}, std::to_string(kNameChangeCost));
  change_name_->pressed.connect(this, [this] { change_name(); });
  link_email_ = captions.bind("OPTION_LINK_EMAIL", ui_build::add_button(p, "LinkEmail", {274, 240, 230, 56}));
  link_email_->pressed.connect(this, [this] { link_email(); });
  linked_email_ = ui_build::add_panel(p, "LinkedEmail", {24, 306, 480, 64});
  captions.bind("OPTION_LINKED_EMAIL", ui_build::add_label(*linked_email_, "Title", {12, 4, 456, 26}));
  linked_email_address_ = ui_build::add_label(*linked_email_, "Email", {12, 32, 456, 26});
  linked_email_->hide();

  auto* report = captions.bind("OPTION_REPORT", ui_build::add_button(p, "ReportButton", {24, 384, 230, 56}));
  // report_ is assigned only in build_report_form(), further down. The lambda captures this and
  // reads the member at the press, so the order does no harm; capturing the pointer here would
  // copy an unset value. The same holds for backup_.
  report->pressed.connect(this, [this] { report_->show(); });
  auto* contact = captions.bind("FORM_CONTACT", ui_build::add_button(p, "Contact", {274, 384, 230, 56}));
  contact->pressed.connect(this, [this] { open_support_mail(); });
  auto* community = captions.bind("DISCORD_MESSAGE", ui_build::add_button(p, "Community", {24, 454, 480, 56}));
  community->pressed.connect(this, [this] { open_community(); });
  free_totem_ = ui_build::add<engine::TextureRect>(*community, {440, 8, 40, 40}, "FreeTotem", "Sprites/UI/totem_icon.png");
  free_totem_->mouse_filter = engine::MouseFilter::Ignore;
  auto* backup = captions.bind("BACKUP_BUTTON", ui_build::add_button(p, "Backup", {24, 524, 230, 56}));
  backup->pressed.connect(this, [this] { backup_->show(); });
  auto* promo_code = captions.bind("OPTION_PROMO_CODE", ui_build::add_button(p, "PromoCode", {274, 524, 230, 56}));
  promo_code->pressed.connect(this, [this] { open_promo_code(); });

  flag_panel_ = captions.bind("FLAG_BUTTON", ui_build::add_button(p, "Flag", {24, 594, 480, 56}));
  flag_panel_->pressed.connect(this, [this] { open_flags(); });
  flag_loading_ = captions.bind("DEFAULT_LOADING", ui_build::add_label(*flag_panel_, "Loading", {380, 16, 96, 24}));
  flag_loading_->hide();

  auto* close_button = ui_build::add_button(p, "Close", {214, 800, 100, 56}, "X");
  close_button->pressed.connect(this, [this] {
    utils(*tree()).play_effect("Close Window");
    close();
  });
  set_back_button(*close_button);

  build_report_form(*this);
  build_backup_panel(*this);
  // Two request nodes keep the traffic apart: a report can be sent while a document post is still
  // on its way, and on_report_reply() hears only about reports.
  request_ = add_child_new<engine::HttpRequest>("HTTPRequest");
  report_request_ = ui::add_request(*this, "HTTPReport", [this](const engine::HttpResponse& r) { on_report_reply(r); });
}

// The form is built once and afterwards only shown and hidden, so text typed into it is still
// there when the player closes and reopens it within the same options window.
void Options::build_report_form(engine::Control& parent) {
  report_ = ui_build::add_panel(parent, "Report", {36, 260, 504, 440});
  report_->z_index = z_layer::kOverPanelTop;
  report_->hide();
  auto* header = captions.bind("FORM_DROP_SOMETHING", ui_build::add_label(*report_, "Header", {20, 16, 464, 60}));
  header->autowrap = true;
  report_text_ = ui_build::add<engine::LineEdit>(*report_, {20, 90, 464, 120}, "Text");
  report_text_->font_color = kFormText;
  report_counter_ = ui_build::add_label(*report_, "Counter", {20, 220, 464, 26});
  report_send_ = captions.bind("FORM_SEND", ui_build::add_button(*report_, "Send", {152, 270, 200, 56}));
  report_send_->pressed.connect(this, [this] { send_report(); });
  report_sending_ = captions.bind("FORM_SENDING", ui_build::add_label(*report_, "Sending", {20, 336, 464, 26}));
  report_sending_->hide();
  ui_build::add_button(*report_, "Close", {202, 372, 100, 52}, "X")->pressed.connect(this, [this] { report_->hide(); });
}

void Options::build_backup_panel(engine::Control& parent) {
  backup_ = ui_build::add_panel(parent, "BackupPanel", {36, 330, 504, 300});
  backup_->z_index = z_layer::kOverPanelTop;
  backup_->hide();
  // The text stays empty here because it depends on whether a backup exists, which ready() finds
  // out.
  backup_description_ = ui_build::add_label(*backup_, "Description", {20, 20, 464, 140});
  backup_description_->autowrap = true;
  backup_yes_ = captions.bind("YES", ui_build::add_button(*backup_, "Yes", {60, 200, 160, 56}));
  backup_yes_->pressed.connect(this, [this] { restore_backup(); });
  ui_build::add_button(*backup_, "Close", {284, 200, 160, 56}, "X")->pressed.connect(this, [this] { backup_->hide(); });
}

void Options::ready() {
  // This override replaces the base class's ready(), so that one has to be called explicitly.
  Window::ready();
  // close() is the counterpart that lifts the pause. Removing the window in another way would
  // leave the tree paused.
  tree()->set_paused(true);
  Save& files = game::save(*tree());
  std::optional<PlayData> record = files.load_play_data();
  // A stored e-mail address means the account is already linked: the button is disabled and the
  // address shown. With no record, or with an empty address, the button stays usable and the
  // address panel hidden.
  if (record && !record->email.empty()) {
    link_email_->disabled = true;
    linked_email_->show();
    linked_email_address_->text = record->email;
  }
  // Decided once, on opening, so the look of the button doesn't follow later spending.
  // change_name() therefore tests the balance again: a player with 60 gems opens the window with
  // the button enabled, has 10 left after one change, and the next press is refused there.
  if (global(*tree()).get_gems() < kNameChangeCost) {
    change_name_->disabled = true;
    change_name_cost_->font_color = account_looks::kError;
  }
  std::optional<PlayData> backup = files.load_play_data_backup();
  if (backup) backup_time_ = saved_time(backup->data);
  // Has to be set before show_backup_description(), which reads this flag to choose its text.
  backup_yes_->disabled = !backup;
  show_backup_description();
  mark_language();
  show_sound_switches();
}

// The disabled state of the Yes button doubles as the record of whether there is a backup. The
// save time is appended to the translated text, so the label can't be a bound caption, and
// set_language() has to call this again after a change.
void Options::show_backup_description() {
  const ScreenText texts(tree());
  backup_description_->text = backup_yes_->disabled ? texts.tr("BACKUP_NONE") : texts.tr("BACKUP_DESCRIPTION") + backup_time_;
}

void Options::mark_language() {
  // Buttons are matched by node name, which is the locale code. With a stored language outside
  // kLanguages no name matches, and all the buttons are dimmed to 0.2.
  const std::string& current = global(*tree()).options.language;
  for (engine::Node* entry : languages_->children()) {
    if (auto* control = dynamic_cast<engine::Control*>(entry)) control->modulate.a = entry->name() == current ? 1.0 : kOtherLanguageOpacity;
  }
}

// Draws both switches from the stored options and never changes them, so the toggles can call it
// after flipping either one.
void Options::show_sound_switches() {
  const PlayerOptions& options = global(*tree()).options;
  music_->texture_normal = options.bgm ? kMusicOn : kMusicOff;
  effects_->texture_normal = options.sfx ? kEffectsOn : kEffectsOff;
  music_->modulate.a = options.bgm ? 1.0 : kSwitchOffOpacity;
  effects_->modulate.a = options.sfx ? 1.0 : kSwitchOffOpacity;
}

// Runs during the pause as well, because the constructor sets the process mode to Always. Both
// buses are set again on each frame from the stored options, which is why toggle_music() and
// toggle_effects() make no audio call themselves: the change is heard from the next frame on.
void Options::process(double) {
  const Global& state = global(*tree());
  const Utils& helpers = utils(*tree());
  apply_bus(helpers, kMusicBus, state.options.bgm);
  apply_bus(helpers, kEffectsBus, state.options.sfx);
  int length = report_text_->length();
  // Lengths 1 to 254 can be sent. An empty text shows "0/254" and a text that is too long, for
  // example, "255/254", both in the error colour with the Send button disabled. The text itself
  // isn't cut.
  report_send_->disabled = length == 0 || length > kMaxReportLength;
  report_counter_->text = std::to_string(length) + "/" + std::to_string(kMaxReportLength);
  report_counter_->font_color = report_send_->disabled ? account_looks::kError : kFormText;
  // The flag button goes as soon as a country code is stored, which a tap in the flag list does.
  flag_panel_->visible = !state.country_code.has_value();
  free_totem_->visible = !state.already_in_discord;
}

void Options::close() {
  // The pause belongs to the tree, not to this window, so it would outlast the window if it
  // weren't lifted here.
  tree()->set_paused(false);
  queue_free();
}

void Options::hide_loading() { flag_loading_->hide(); }

void Options::save() { post_player_document(*request_, global(*tree())); }

// The order matters. The language is stored first because mark_language() reads it back from
// Global, and the locale is switched before the captions are applied, because they are looked up
// in the current locale. The backup text isn't among the captions and is rebuilt separately. The
// document is posted last, when Global already holds the new language. Without a Translation
// service the choice is still stored and posted.
void Options::set_language(std::string_view code) {
  global(*tree()).options.language = std::string(code);
  mark_language();
  if (auto* table = tree()->service<engine::Translation>()) table->set_locale(std::string(code));
  captions.apply(tree());
  show_backup_description();
  save();
}

// The stored option is flipped first, as the switch pictures and the posted document are both made
// from it.
void Options::toggle_music() {
  PlayerOptions& options = global(*tree()).options;
  options.bgm = !options.bgm;
  show_sound_switches();
  save();
}

void Options::toggle_effects() {
  PlayerOptions& options = global(*tree()).options;
  options.sfx = !options.sfx;
  show_sound_switches();
  save();
}

void Options::change_name() {
  // One change costs once: presses while its window is open, or without the gems, buy nothing.
  Global& state = global(*tree());
  if (change_name_window_ || state.get_gems() < kNameChangeCost) return;
  // The price is taken before the window is created, so the gems are already gone while the player
  // types a name. With 120 gems, one press leaves 70, and pressing again while the window is open
  // takes nothing.
  state.spend_player_gems(kNameChangeCost);
  change_name_window_ = add_child_new<ChangeName>();
}

void Options::link_email() {
  // A second press while the registration window is still a child of this one is ignored, so two
  // can't be stacked.
  if (get_node("Register")) return;
  auto window = std::make_unique<Register>();
  // Set before add_child(), so that the window already knows it is linking an existing guest when
  // it enters the tree.
  window->email_link = true;
  add_child(std::move(window));
}

// The ids travel in the call's parameters, the time and the text in the JSON body. A missing Os
// service or a missing save record gives an empty id, and the report is sent all the same.
void Options::send_report() {
  std::optional<PlayData> record = game::save(*tree()).load_play_data();
  engine::Os* os = tree()->service<engine::Os>();
  std::string uuid = os ? os->new_uuid() : std::string();
  std::string user_id = record ? record->id : std::string();
  backend::Call call = backend::describe(tree(), "saveReport", {{"uuid", uuid}, {"userId", user_id}});
  engine::Dictionary data;
  data.set("text", report_text_->text());
  engine::Dictionary body;
  body.set("timestamp", text_timestamp(clock_of(*tree()).local_datetime()));
  body.set("data", std::move(data));
  // The "sending" label appears only when the request could be started; otherwise the form stays
  // as it was, with its text, and Send can be pressed again.
  if (backend::send(*report_request_, std::move(call), engine::HttpMethod::Post, engine::print_json(body)) ==
      engine::HttpRequestError::Ok) {
    report_sending_->show();
  }
}

void Options::on_report_reply(const engine::HttpResponse& response) {
  if (!ok_reply(response)) return;
  report_sending_->hide();
  report_->hide();
}

void Options::open_support_mail() {
  std::optional<PlayData> record = game::save(*tree()).load_play_data();
  if (auto* os = tree()->service<engine::Os>()) {
    os->open_link(support_mail_link(*tree(), ScreenText(tree()).tr("EMAIL_SUBJECT"), record ? record->id : std::string()));
  }
}

void Options::open_community() {
  // The link opens on each press; only the reward below is limited to once.
  open_setting_link(*tree(), engine::setting::kCommunityUrl);
  Global& state = global(*tree());
  if (state.already_in_discord) return;
  // This flag is what makes the reward one-time, and process() hides the totem icon on the button
  // once it is set.
  state.already_in_discord = true;
  DateTimeRecord now = date_time_record(clock_of(*tree()).utc_datetime());
  for (TotemState& totem : state.totems.values) {
    // Each totem gains three days and one level, so quantity 2 at level 1 becomes quantity 5 at
    // level 2. All of them get the same consume date, because now is read once before the loop.
    totem.quantity += kCommunityTotemDays;
    totem.level += 1;
    totem.last_consume_date = now;
  }
}

void Options::open_flags() {
  flag_loading_->show();
  // The half second gives the loading label time to be drawn before the whole flag grid is built.
  // The timer must run during the pause, since this window keeps the tree paused and the list
  // would otherwise not open until it closes. FlagsList::update() takes the label away again.
  tree()->create_timer(kFlagListDelay, {.real_time = true, .during_pause = true}).timeout.connect(this, [this] {
    // Tested when the timer fires, not at the press: two quick presses start two timers, and the
    // second then finds the list in place.
    if (!get_node<FlagsList>("FlagsList")) add_child_new<FlagsList>();
  });
}

void Options::open_promo_code() {
  // The window is made by path, so register_shell_scenes() must have run before. When the registry
  // returns null, the press does nothing.
  if (std::unique_ptr<engine::Node> window = tree()->scenes().instance(PromoCode::kScenePath)) add_child(std::move(window));
}

void Options::restore_backup() { utils(*tree()).restore_backup(); }

}  // namespace game
