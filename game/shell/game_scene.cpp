/*
 * Runs the shell from menu presses, timers and server replies. Menu presses end in
 * pre_scene_change, which sets the game state, swaps the screen under `scenes_` and starts the
 * save timer. When that timer ends, the local file is written and the player document posted, and
 * a good reply to the post asks for messages. The autosave timer also posts, and asks for the
 * server's clock, whose reply can lead to the daily reset check. process() copies values from
 * Global to the HUD in every frame, so a value has to be changed in Global, not in its label.
 */
#include "game/shell/game_scene.h"

#include "engine/core/json.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "engine/services/http_request.h"
#include "engine/services/os.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "game/account/change_name.h"
#include "game/data/commander_rules.h"
#include "game/shell/gift.h"
#include "game/shell/idle_reward.h"
#include "game/shell/menu_confirmation.h"
#include "game/shell/menu_entries.h"
#include "game/shell/message_window.h"
#include "game/shell/options/options.h"
#include "game/shell/player_ui.h"
#include "game/state/backend_call.h"
#include "game/state/constants.h"
#include "game/state/daily_reset.h"
#include "game/state/document_post.h"
#include "game/state/event_save.h"
#include "game/state/global.h"
#include "game/state/quests.h"
#include "game/state/save.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "game/ui/http_reply.h"
#include "game/ui/screen_factory.h"
#include "game/ui/services_access.h"
#include "game/ui/shell_layout.h"

namespace game {
namespace {

namespace layout = shell_layout;

constexpr Number kGemDropBanLimit = 200;
constexpr const char* kGemDropBanReason = "You have abused of a bug";
constexpr engine::Color kFlashed{1.5, 1.5, 1.5, 1};
constexpr engine::Color kUnflashed{1, 1, 1, 1};

}  // namespace

// Creates the children and connects their signals; the requests and repeating timers are started
// in ready(), once there is a tree. `player_ui_` has to exist before connect_menu(), which fetches
// its buttons.
Game::Game() : engine::Node("Game") {
  add_to_group("game");
  scenes_ = add_child_new<engine::Node>("Scenes");
  player_ui_ = add_child_new<PlayerUi>();
  gift_ = add_child_new<Gift>();
  event_save_ = add_child_new<EventSave>();

  // One node per kind of request: a reply then reaches its own handler, and a save still under way
  // does not hold up the clock or the messages.
  save_request_ = add_child_new<engine::HttpRequest>("SaveRequest");
  get_unix_time_ = add_child_new<engine::HttpRequest>("GetUnixTime");
  get_unix_ = add_child_new<engine::HttpRequest>("GetUnix");
  messages_request_ = add_child_new<engine::HttpRequest>("HTTPMessages");
  save_request_->request_completed.connect(this, [this](const engine::HttpResponse& r) { on_save_reply(r); });
  get_unix_time_->request_completed.connect(this, [this](const engine::HttpResponse& r) { on_quests_date_reply(r); });
  get_unix_->request_completed.connect(this, [this](const engine::HttpResponse& r) { on_server_clock_reply(r); });
  messages_request_->request_completed.connect(this, [this](const engine::HttpResponse& r) { on_messages_reply(r); });

  // The last argument marks a one-shot timer. Save and FlashButton run once per start; the other
  // three repeat.
  save_timer_ = add_timer("Save", layout::kSaveDelay, true);
  autosave_timer_ = add_timer("AutoSaveServer", layout::kAutoSaveServerPeriod, false);
  time_played_timer_ = add_timer("TimePlayed", layout::kTimePlayedPeriod, false);
  commander_timer_ = add_timer("CommanderExperience", layout::kCommanderExperiencePeriod, false);
  flash_timer_ = add_timer("FlashButton", layout::kFlashButtonDelay, true);
  save_timer_->timeout.connect(this, [this] { on_save_timeout(); });
  autosave_timer_->timeout.connect(this, [this] { on_autosave_timeout(); });
  time_played_timer_->timeout.connect(this, [this] { global(*tree()).time_played += 1; });
  commander_timer_->timeout.connect(this, [this] { on_commander_experience(); });
  flash_timer_->timeout.connect(this, [this] {
    // Resets all the controls of the bottom bar, not just the last one pressed. After two quick
    // presses the first button would otherwise stay bright.
    for (engine::Node* button : player_ui_->bottom()->children())
      if (auto* control = dynamic_cast<engine::Control*>(button)) control->modulate = kUnflashed;
  });
  player_ui_->close_game()->timeout.connect(this, [this] {
    if (auto* os = tree()->service<engine::Os>()) os->request_quit();
    else tree()->quit();
  });

  confirmation_ = add_child_new<MenuConfirmation>();
  connect_menu();
}

engine::Timer* Game::add_timer(std::string name, double seconds, bool one_shot) {
  auto* timer = add_child_new<engine::Timer>(std::move(name), seconds, one_shot);
  // Real time: the shell's clocks do not speed up with a fast-forwarded battle.
  timer->set_real_time(true);
  return timer;
}

// The index ties together a menu entry, its button and its confirmation button, so the three must
// keep the same order. The handlers hold references into menu_entries(), whose entries must
// therefore stay in place as long as this node lives.
void Game::connect_menu() {
  const auto& entries = menu_entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const MenuEntry& entry = entries[i];
    engine::Button* button = player_ui_->menu_button(i);
    std::function<void()> act = [this, &entry] { open_menu_entry(entry); };
    if (i == kMainEntry) {
      // The main entry takes its own path and leaves `last_screen` as it was.
      act = [this] {
        main_menu();
        utils(*tree()).stop_all_music();
      };
    }
    (entry.on_press_down ? button->button_down : button->pressed).connect(this, act);
    player_ui_->confirmation_button(i)->pressed.connect(this, [this, &entry] {
      call_confirmation(entry.confirmation_screen);
    });
  }
  player_ui_->options_button()->pressed.connect(this, [this] { open_options(); });
}

void Game::ready() {
  Global& state = global(*tree());
  // Zero stands for a quest date not yet set. The reply, handled in on_quests_date_reply, fills it
  // in.
  if (state.get_quests_created() == 0) {
    backend::send(*get_unix_time_, state.get_unix_url());
  }
  gift_->request_gift();
  tree()->root()->move_child(this, 0);
  autosave_timer_->start();
  time_played_timer_->start();
  commander_timer_->start();
  add_child_new<IdleReward>();
  // Opening the hub also starts the save timer, so a first save follows without a further call
  // here.
  main_menu();
  if (state.player_name.empty()) open_change_name();
}

// ---- Screens -------------------------------------------------------------------------------------

void Game::main_menu() {
  tree()->set_time_scale(1);
  pre_scene_change(Constants::IDLE, instance_screen(*tree(), scene_path::kGameModes));
  flash_button(player_ui_->menu_button(kMainEntry));
}

void Game::new_map() {
  // The old screens are only queued for deletion and stay children for a while. Unlike
  // pre_scene_change, this keeps the game state, the menu buttons, the time scale and the save
  // timer as they are.
  for (engine::Node* screen : scenes_->children()) screen->queue_free();
  scenes_->add_child(instance_screen(*tree(), scene_path::kCampaign));
  global(*tree()).clear_bullets();
}

// `screen` is already built when this runs, so its constructor saw the old game state. What it
// does on entering the tree sees the new state, the normal time scale and the updated buttons,
// because these are set before add_child.
void Game::pre_scene_change(std::string_view state, std::unique_ptr<engine::Node> screen) {
  engine::SceneTree& scene_tree = *tree();
  Global& player = global(scene_tree);
  // While this timer runs, save() posts nothing. The switch is saved when it ends, by
  // on_save_timeout.
  save_timer_->start();
  player.player_dungeon.victory.reset();
  scene_tree.set_time_scale(1);
  player.game_state = std::string(state);
  player.clear_bullets();
  scene_tree.call_group("rank", [](engine::Node* node) { node->queue_free(); });
  toggle_buttons(state);
  // This loop has to come before add_child, or the new screen would be queued for deletion with
  // the old ones.
  for (engine::Node* old_screen : scenes_->children()) old_screen->queue_free();
  scenes_->add_child(std::move(screen));
  // Stopping the music after the add also cuts any that began while the screen was being added.
  utils(scene_tree).stop_all_music();
  reset_totems(scene_tree);
}

void Game::toggle_buttons(std::string_view state) {
  const auto& entries = menu_entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // The main button is left alone, so it stays usable even while the hub is open. A state that
    // matches no entry enables all the others.
    if (i == kMainEntry) continue;
    player_ui_->menu_button(i)->disabled = entries[i].state == state;
  }
}

void Game::open_menu_entry(const MenuEntry& entry) {
  Global& state = global(*tree());
  // An entry with an empty `last_screen` keeps the value of the entry before it.
  if (!entry.last_screen.empty()) state.last_screen = std::string(entry.last_screen);
  pre_scene_change(entry.state, instance_screen(*tree(), entry.scene));
  flash_button(player_ui_->menu_button(entry.button));
}

// Options is added beside the current screen and does not replace it. Being under `scenes_`, it
// goes with the rest at the next switch.
void Game::open_options() { scenes_->add_child(instance_screen(*tree(), Options::kScenePath)); }

void Game::open_change_name() {
  // Added after the idle reward window, so it lies above it; a new player also picks a commander.
  auto window = std::make_unique<ChangeName>();
  window->select_commander = true;
  add_child(std::move(window));
}

void Game::flash_button(engine::BaseButton* button) {
  if (!button) return;
  button->modulate = kFlashed;
  flash_timer_->start();
}

bool Game::check_game_state() const {
  const std::string& state = global(*tree()).game_state;
  return state == Constants::DRAGON_RAID || state == Constants::PLAYER_DUNGEON || state == Constants::IDLE;
}

void Game::call_confirmation(std::string_view screen) {
  tree()->set_paused(true);
  confirmation_->show();
  confirmation_->screen = std::string(screen);
}

void Game::confirmation_accepted(std::string_view screen) {
  // An unknown name gives null and nothing happens. The comparison below is by address, so
  // entry_for_confirmation has to return a pointer into the menu_entries() list and not to a copy.
  const MenuEntry* entry = entry_for_confirmation(screen);
  if (!entry) return;
  if (entry == &menu_entries()[kMainEntry]) {
    main_menu();
  } else {
    open_menu_entry(*entry);
  }
}

// ---- Saving and the server ----------------------------------------------------------------------

void Game::save() {
  // A call made while the save timer runs is dropped, not queued, because the timer's end posts
  // anyway. The result of the post is ignored as well: the next save sends the state as it is
  // then.
  if (!save_timer_->is_stopped()) return;
  post_player_document(*save_request_, global(*tree()));
}

void Game::on_save_timeout() {
  // The local file is written first, so it does not depend on the post. The save() after it gets
  // through only because the one-shot timer counts as stopped by now.
  utils(*tree()).save();
  save();
}

void Game::on_autosave_timeout() {
  // This tick does not write the local file itself; it asks for the clock and posts.
  get_unix();
  save();
}

void Game::on_save_reply(const engine::HttpResponse& response) {
  // Messages are asked for after a successful post, so a failed one leaves them until a later
  // save.
  if (ok_reply(response)) check_messages();
}

void Game::get_unix() { backend::send(*get_unix_, global(*tree()).get_unix_url()); }

void Game::check_messages() { backend::send(*messages_request_, global(*tree()).get_messages()); }

void Game::on_quests_date_reply(const engine::HttpResponse& response) {
  std::optional<engine::Variant> body = json_body(response);
  if (!body) return;
  backend::UnixTimeReply reply = backend::parse_unix_time(*body);
  if (!reply.time) return;
  global(*tree()).update_quests_created(*reply.time);
  // Saved at once, so that the next start finds a date and does not ask again.
  utils(*tree()).save();
}

void Game::on_server_clock_reply(const engine::HttpResponse& response) {
  std::optional<engine::Variant> body = json_body(response);
  if (!body) return;
  backend::UnixTimeReply reply = backend::parse_unix_time(*body);
  // The daily reset is checked only with a time that set_server_clock has accepted; a reply
  // without a time changes nothing.
  if (!reply.time || !set_server_clock(global(*tree()), reply)) return;
  check_daily_reset(*tree(), *reply.time);
}

void Game::on_messages_reply(const engine::HttpResponse& response) {
  std::optional<engine::Variant> body = json_body(response);
  // The flag is tested when the reply arrives, not when it is asked for, since each good save
  // reply sends another request. One message at most is shown per Game node.
  if (!body || message_already_added) return;
  std::vector<backend::ServerMessage> messages = backend::parse_server_messages(*body);
  // Inside this class a plain `save` means the member function, hence the `game::`. Without stored
  // play data the player's id is passed as an empty string.
  std::optional<PlayData> play_data = game::save(*tree()).load_play_data();
  const backend::ServerMessage* chosen =
      pick_message(messages, play_data ? play_data->id : std::string(), global(*tree()).messages_read);
  if (!chosen) return;
  // `chosen` points into `messages`, so the window has to be built while that vector is alive.
  add_child_new<Message>(*chosen);
  message_already_added = true;
}

// ---- Timers and the per-frame step ---------------------------------------------------------------

void Game::on_commander_experience() {
  Global& state = global(*tree());
  // `find` gives a pointer to the stored record, and the experience is added in place. An avatar
  // without a record earns nothing on this tick.
  if (CommanderRecord* commander = state.Avatars.find(state.avatar)) {
    add_commander_experience(*commander, commander_experience_per_tick(state.currentLevel));
  }
}

void Game::process(double) {
  Global& state = global(*tree());
  // Worked out afresh in each frame from the country code, then narrowed below once the visibility
  // of the options button is known.
  player_ui_->country_flag_notify()->visible = !state.country_code.has_value();
  check_block_and_ban();
  player_ui_->options_button()->visible = state.game_state != Constants::CHEST;
  // The button's marker goes with it, or it would float alone over the lucky-box screen.
  player_ui_->country_flag_notify()->visible &= player_ui_->options_button()->visible;
  show_hub_icons(hub_open());
  player_ui_->bottom_confirmation()->visible = check_game_state();
  update_badges();
  update_balances();
}

bool Game::hub_open() const {
  // Takes the part after the last slash: a path "Scenes/Hub" would give "Hub". Without a slash,
  // rfind returns npos, and npos + 1 wraps to 0, which keeps the whole path.
  static const std::string hub_name(scene_path::kGameModes.substr(scene_path::kGameModes.rfind('/') + 1));
  for (engine::Node* screen : scenes_->children())
    if (screen->name() == hub_name && !screen->is_queued_for_deletion()) return true;
  return false;
}

void Game::show_hub_icons(bool shown) {
  gift_->visible = shown;
  // Message windows are children of this node, not of `scenes_`, so a screen switch does not
  // remove them and they have to be hidden here.
  for (engine::Node* child : children())
    if (auto* message = dynamic_cast<Message*>(child)) message->visible = shown;
}

// There are two ways in: `is_blocked` was already set elsewhere, or the gem limit is passed here.
// The second also sets the reason and shows the ban notice; both then save and start the close
// timer.
void Game::check_block_and_ban() {
  // Once the close has begun it runs to its end; nothing starts it twice.
  if (closing_) return;
  Global& state = global(*tree());
  // The limit itself is still allowed: 200 gems pass and 201 do not. A player already blocked
  // keeps the reason already recorded.
  bool banned = !state.is_blocked && state.daily_gem_droped > kGemDropBanLimit;
  if (!state.is_blocked && !banned) return;
  if (banned) {
    state.is_blocked = true;
    state.blocker_reason = kGemDropBanReason;
    player_ui_->banned()->visible = true;
  }
  // The block is written to the play-data file too, so it is not lost when the post is held.
  utils(*tree()).save();
  save();
  closing_ = true;
  player_ui_->close_game()->start();
}

void Game::update_badges() {
  Global& state = global(*tree());
  std::int64_t boxes = 0;
  // The counts are stored encrypted, so each is decrypted before it is added.
  for (const AsciiNumber& count : state.player_resources.chests.values) boxes += decrypt(count);
  // A sum below zero shows as 0: counts of 3 and -5 add up to -2, and the badge gets 0.
  player_ui_->box_badge().show_count(std::max<std::int64_t>(boxes, 0));
  player_ui_->quest_badge().show_count(quests(*tree()).get_total_quests_completed());
  player_ui_->shop_badge().show_count(state.free_deals_to_claim());
}

void Game::update_balances() {
  const Global& state = global(*tree());
  // The soul balance is PlayerUi's own: it shows the plain number, never the short form.
  player_ui_->gem_label()->text = Utils::format_number(state.get_gems());
  player_ui_->gold_label()->text = Utils::format_number(state.get_gold());
  player_ui_->blood_label()->text = Utils::format_number(state.get_blood());
}

// ---- Bullets -------------------------------------------------------------------------------------

void Game::_on_tower_shoot(const TowerShot& shot) {
  // The bullet is launched before it is added, so it has its shot data when it enters the tree. If
  // the scene cannot be made, the shot is dropped. The bullet becomes a child of this node and not
  // of the current screen, so freeing the screen does not free it.
  std::unique_ptr<engine::Node> bullet = tree()->scenes().instance(scene_path::kBullet);
  if (!bullet) return;
  if (auto* launched = dynamic_cast<LaunchedBullet*>(bullet.get())) {
    launched->launch(bullet_launch(shot, global(*tree()).game_state));
  }
  add_child(std::move(bullet));
}

// ---- Quitting ------------------------------------------------------------------------------------

void save_before_quit(engine::SceneTree& tree) {
  // The autosave posts every two minutes and the local file is written on screen switches; what was
  // granted in between lives only in memory until this save.
  if (tree.first_in_group<Game>("game")) utils(tree).save();
}

}  // namespace game
