#include "game/account/login.h"

#include "engine/scene/scene_tree.h"
#include "engine/scene/scene_tree_timer.h"
#include "engine/services/http_request.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/panel.h"
#include "game/account/account_hosts.h"
#include "game/account/account_looks.h"
#include "game/account/identity_client.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/ui/http_reply.h"
#include "game/ui/owned_request.h"
#include "game/ui/screen_text.h"
#include "game/ui/ui_build.h"
#include "game/ui/z_layers.h"

namespace game {

Login::Login() : CredentialForm("Login", {48, 220, 480, 520}, "WELCOME_LOGIN") {
  engine::Panel* panel = this->panel();
  notification_ = ui_build::add_label(*panel, "Notification", {40, 205, 400, 30});
  notification_->font_color = account_looks::kError;
  login_ = add_action_button(*panel, "LoginButton", 250);
  captions.bind("WELCOME_LOGIN", login_.caption);
  auto* show_reset = captions.bind("RESET_PASSWORD", ui_build::add_button(*panel, "Reset", {40, 330, 400, 44}));
  show_reset->pressed.connect(this, [this] { reset_panel_->show(); });
  auto* close = ui_build::add_button(*panel, "Close", {190, 440, 100, 52}, "X");
  close->pressed.connect(this, [this] { queue_free(); });

  reset_panel_ = ui_build::add_panel(*this, "PasswordReset", {48, 300, 480, 340});
  reset_panel_->z_index = z_layer::kOverPanel;
  reset_panel_->hide();
  captions.bind("RESET_PASSWORD", ui_build::add_label(*reset_panel_, "Title", {20, 16, 440, 32}));
  reset_email_ = ui_build::add<engine::LineEdit>(*reset_panel_, {40, 70, 400, 52}, "Email");
  captions.bind("REGISTRATION_USERNAME", reset_email_, &engine::LineEdit::placeholder);
  reset_notification_ = ui_build::add_label(*reset_panel_, "Notification", {40, 135, 400, 30});
  reset_notification_->font_color = account_looks::kError;
  reset_button_ = captions.bind("RESET_BUTTON", ui_build::add_button(*reset_panel_, "ResetPassword", {120, 180, 240, 56}));
  auto* hide = ui_build::add_button(*reset_panel_, "Hide", {190, 260, 100, 52}, "X");
  hide->pressed.connect(this, [this] { reset_panel_->hide(); });
  reset_request_ = ui::add_request(*reset_panel_, "HTTPRequest", [this](const engine::HttpResponse& r) { on_reset_reply(r); });

  request_ = ui::add_request(*this, "HTTPRequest", [this](const engine::HttpResponse& r) { on_login_reply(r); });
  login_.button->pressed.connect(this, [this] { on_login_pressed(); });
  reset_button_->pressed.connect(this, [this] { on_reset_pressed(); });
}

void Login::on_login_pressed() {
  if (username()->text().empty() || password()->text().empty()) {
    notification_->font_color = account_looks::kError;
    notification_->text = ScreenText(tree()).tr("AUTH_ENTER_PASS_AND_USER");
    return;
  }
  if (identity_client(*tree()).login(username()->text(), password()->text(), *request_) == engine::HttpRequestError::Ok) login_.set_busy(true);
}

void Login::on_login_reply(const engine::HttpResponse& response) {
  std::optional<IdentityAccount> account;
  if (ok_reply(response)) account = parse_identity_account(response.body);
  if (!account) {
    notification_->font_color = account_looks::kError;
    notification_->text = sign_in_failure_text(*tree(), response.body);
    login_.set_busy(false);
    return;
  }
  notification_->font_color = account_looks::kSuccess;
  notification_->text = ScreenText(tree()).tr("AUTH_SIGN_IN");
  store_account(*tree(), *account);
  global(*tree()).first_login = false;
  tree()->create_timer(kHandOverDelay, {.real_time = true}).timeout.connect(this, [this] { hand_over(); });
}

void Login::hand_over() {
  auto* host = dynamic_cast<SignInHost*>(parent());
  queue_free();
  if (host) host->after_register(true);
}

void Login::on_reset_pressed() {
  if (reset_email_->text().empty()) return;
  if (identity_client(*tree()).reset_password(reset_email_->text(), *reset_request_) == engine::HttpRequestError::Ok) {
    reset_button_->disabled = true;
  }
}

void Login::on_reset_reply(const engine::HttpResponse& response) {
  const ScreenText texts(tree());
  if (ok_reply(response)) {
    reset_notification_->font_color = account_looks::kSuccess;
    reset_notification_->text = texts.tr("RESET_SUCCESS");
    return;
  }
  std::string message = reset_error_message(response.body);
  if (message == "INVALID_EMAIL") reset_notification_->text = texts.tr("RESET_INVALID_EMAIL");
  if (message == "EMAIL_NOT_FOUND") reset_notification_->text = texts.tr("RESET_EMAIL_NOT_FOUND");
  reset_button_->disabled = false;
}

}  // namespace game
