#pragma once
// The login window: e-mail and password sign-in, and the password-reset panel. Opened by the
// welcome screen, to which it hands over after a successful sign-in.

#include <string_view>

#include "engine/services/http_transport.h"
#include "game/account/credential_form.h"

namespace engine {
class Button;
class HttpRequest;
class Label;
class LineEdit;
}  // namespace engine

namespace game {

class Login : public CredentialForm {
 public:
  static constexpr std::string_view kScenePath = "Scenes/Identity/login/Login";
  // How long the success notice shows before the window hands over.
  static constexpr double kHandOverDelay = 0.5;

  Login();

 private:
  void on_login_pressed();
  void on_login_reply(const engine::HttpResponse& response);
  void on_reset_pressed();
  void on_reset_reply(const engine::HttpResponse& response);
  void hand_over();

  engine::Label* notification_;
  ActionButton login_;
  engine::Control* reset_panel_;
  engine::LineEdit* reset_email_;
  engine::Label* reset_notification_;
  engine::Button* reset_button_;
  engine::HttpRequest* request_;
  engine::HttpRequest* reset_request_;
};

}  // namespace game
