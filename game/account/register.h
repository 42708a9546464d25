#pragma once
// The registration window: signs up an e-mail account. From the welcome screen it hands over to
// it; from the options window (`email_link`) it then moves the current progress to the new
// account: the document is posted to getUserInfo and updateUserInfo under the new id, then the
// old id's document is deleted, each step only after the one before answered 200.

#include <string>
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

class Register : public CredentialForm {
 public:
  static constexpr std::string_view kScenePath = "Scenes/Identity/register/Register";
  // How long the success notice shows before the window goes on.
  static constexpr double kAfterSignUpDelay = 1.0;

  Register();

  bool email_link = false;
  std::string account_id;
  std::string old_id;

 private:
  enum class LinkStep { Create, Link, Delete };

  void on_register_pressed();
  void on_sign_up_reply(const engine::HttpResponse& response);
  void after_sign_up();
  void post_link_step(LinkStep step);
  void on_link_reply(LinkStep step, const engine::HttpResponse& response);

  engine::LineEdit* confirm_;
  engine::Label* notification_;
  ActionButton register_;
  engine::Control* linking_;
  engine::HttpRequest* sign_up_request_;
  engine::HttpRequest* create_request_;
  engine::HttpRequest* link_request_;
  engine::HttpRequest* delete_request_;
};

}  // namespace game
