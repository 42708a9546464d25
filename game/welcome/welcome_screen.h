#pragma once
// The first screen: the client version check, the server's status notice, the first-run
// play-data file, the terms, and the sign-in (automatic, guest, login or registration) that loads
// the player's document before the game scene takes over.

#include <optional>
#include <string>
#include <string_view>

#include "engine/services/http_transport.h"
#include "engine/ui/control.h"
#include "game/account/account_hosts.h"
#include "game/state/save.h"
#include "game/ui/captions.h"

namespace engine {
class AnimationPlayer;
class HttpRequest;
class Label;
class Panel;
class TextureButton;
class TextureRect;
class Timer;
}  // namespace engine

namespace game {

class WelcomeScreen : public engine::Control, public SignInHost {
 public:
  static constexpr int kBackdrops = 10;
  static constexpr double kSplashLength = 0.4;

  WelcomeScreen();

  // True once the player was signed in automatically: the touch-to-start press then starts.
  bool auto_login = false;
  // True when the sign-in came from the login window: the server's document is taken as it is.
  bool is_login = false;
  // True for a start that skips the touch (scene=Game): the game scene opens as soon as the
  // player's document is in, as the touch would open it.
  bool start_when_ready = false;

  void after_register(bool is_login) override;
  void start_game();
  // Consecutive failed document requests; the next retry waits retry_delay of it.
  int failed_user_info_requests() const { return failures_; }

 protected:
  void ready() override;

 private:
  void build_notices();
  void build_bottom_menu();
  void on_version_reply(const engine::HttpResponse& response);
  void version_passed();
  // The rest of the start once the play-data record is known.
  void go_on(const PlayData& record);
  // The record of the play-data file, or a new one written for a first run.
  PlayData ensure_play_data();
  // A new player's record with the device's id, written to the play-data file.
  PlayData new_play_data();
  void on_status_reply(const engine::HttpResponse& response);
  void accept_terms();
  void play_as_guest();
  void open_window(std::string_view path);
  void remove_bottom_menu();
  // An e-mail account's document was refused without its sign-in: the login window opens.
  void ask_to_sign_in_again();
  void request_user_info(bool with_is_login);
  void on_user_info_reply(const engine::HttpResponse& response);
  void read_reply(const engine::Variant& reply);
  void keep_local_document();
  void apply_locale_and_sound(const std::string& language);
  void contact_support();
  void open_game();

  Captions captions_;
  engine::TextureRect* backdrop_;
  engine::TextureButton* touch_button_;
  engine::Label* touch_prompt_;
  engine::Control* bottom_menu_;
  engine::Panel* checking_version_;
  engine::Panel* version_blocker_;
  engine::Panel* disclaimer_;
  engine::Control* loading_;
  engine::Panel* server_closed_;
  engine::Panel* data_error_;
  engine::Panel* account_blocked_;
  engine::AnimationPlayer* splash_animation_;  // only until the splash has played and freed itself
  engine::Label* version_;
  engine::Label* user_id_;
  engine::Label* closed_reason_;
  engine::Label* blocked_reason_;
  engine::HttpRequest* version_request_;
  engine::HttpRequest* status_request_;
  engine::HttpRequest* user_info_request_;
  engine::Timer* retry_timer_;
  int failures_ = 0;
  bool started_ = false;
};

}  // namespace game
