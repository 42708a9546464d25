#pragma once
// `Game`: the permanent frame around every screen. It holds the current screen in `Scenes`,
// switches screens from the bottom menu, draws the HUD, turns tower shots into bullets, saves the
// player document locally and to the back end, counts time played, gives the selected commander
// experience and closes the game after a block or a ban.

#include <string>
#include <string_view>

#include "engine/core/variant.h"
#include "engine/scene/node.h"
#include "engine/services/http_transport.h"
#include "game/battle/battle_hosts.h"
#include "game/battle/tower_shot.h"
#include "game/numbers/number.h"
#include "game/ui/scene_paths.h"
#include "game/ui/screen_host.h"

namespace engine {
class BaseButton;
class SceneTree;
class HttpRequest;
class Timer;
}  // namespace engine

namespace game {

class EventSave;
class Gift;
class MenuConfirmation;
class PlayerUi;
struct MenuEntry;

// The gift the back end offers, as the gift reply gave it.
struct GiftProps {
  Number amount = 0;
  std::int64_t type = 0;
  std::string en, pt, es;
  engine::Variant createdAt;
};

class Game : public engine::Node, public ui::ScreenHost, public ShotHost {
 public:
  static constexpr std::string_view kScenePath = scene_path::kGame;
  Game();

  // The offered gift (set by the gift reply) and whether this run showed a server message.
  engine::Variant gift_id;
  GiftProps gift_props;
  bool message_already_added = false;

  void main_menu() override;
  void new_map() override;
  void save() override;
  // The screen switch, in its fixed order.
  void pre_scene_change(std::string_view state, std::unique_ptr<engine::Node> screen);
  // Disables the button of the screen for `state`, enables the other five.
  void toggle_buttons(std::string_view state);
  // True in the states whose screen a menu press may only leave after a confirmation.
  bool check_game_state() const;
  // Pauses and asks whether to leave for `screen`.
  void call_confirmation(std::string_view screen);
  // Yes on the confirmation: does what the menu entry named `screen` does.
  void confirmation_accepted(std::string_view screen);
  void open_menu_screen(std::string_view screen) override { confirmation_accepted(screen); }
  void flash_button(engine::BaseButton* button);
  // Asks the back end for the messages.
  void check_messages();
  // Asks the back end for its clock (the autosave's reset check).
  void get_unix();
  void _on_tower_shoot(const TowerShot& shot) override;

  engine::Node* scenes() const { return scenes_; }
  PlayerUi* player_ui() const { return player_ui_; }
  MenuConfirmation* confirmation() const { return confirmation_; }
  EventSave* event_save() const { return event_save_; }
  engine::Timer* save_timer() const { return save_timer_; }

 protected:
  // The start-up: requests, the move to index 0, the idle reward, the mode hub, the name window.
  void ready() override;
  // The per-frame step: flag marker, block and ban, HUD visibility, badges and balances.
  void process(double delta) override;

 private:
  engine::Timer* add_timer(std::string name, double seconds, bool one_shot);
  void connect_menu();
  // What a menu button does: remember the screen, switch to it, brighten the button.
  void open_menu_entry(const MenuEntry& entry);
  void open_options();
  void open_change_name();
  void on_save_timeout();
  void on_autosave_timeout();
  void on_commander_experience();
  void on_save_reply(const engine::HttpResponse& response);
  void on_quests_date_reply(const engine::HttpResponse& response);
  void on_server_clock_reply(const engine::HttpResponse& response);
  void on_messages_reply(const engine::HttpResponse& response);
  void check_block_and_ban();
  // The mode hub is the current screen: the gift and message icons show only there.
  bool hub_open() const;
  void show_hub_icons(bool shown);
  void update_badges();
  void update_balances();

  engine::Node* scenes_;
  PlayerUi* player_ui_;
  Gift* gift_;
  EventSave* event_save_;
  MenuConfirmation* confirmation_;
  engine::HttpRequest* save_request_;
  engine::HttpRequest* get_unix_time_;
  engine::HttpRequest* get_unix_;
  engine::HttpRequest* messages_request_;
  engine::Timer* save_timer_;
  engine::Timer* autosave_timer_;
  engine::Timer* time_played_timer_;
  engine::Timer* commander_timer_;
  engine::Timer* flash_timer_;
  bool closing_ = false;
};

// Writes the local save when the game ends (the window closed, a stop signal, the close timer) while
// the shell is open, so a quit keeps what the player was shown since the last save. Before the shell
// opens the state may still hold the defaults, and nothing is written.
void save_before_quit(engine::SceneTree& tree);

}  // namespace game
