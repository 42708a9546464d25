#include "game/account/register.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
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
#include "game/state/backend_call.h"
#include "game/state/global.h"
#include "game/state/save.h"
#include "game/state/singletons.h"
#include "game/ui/http_reply.h"
#include "game/ui/owned_request.h"
#include "game/ui/screen_text.h"
#include "game/ui/ui_build.h"
#include "game/ui/z_layers.h"

namespace game {

Register::Register() : CredentialForm("Register", {48, 200, 480, 560}, "WELCOME_REGISTER") {
  engine::Panel* panel = this->panel();
  confirm_ = ui_build::add<engine::LineEdit>(*panel, {40, 210, 400, 52}, "Confirm");
  captions.bind("REGISTRATION_CONFIRM", confirm_, &engine::LineEdit::placeholder);
  confirm_->secret = true;
  notification_ = ui_build::add_label(*panel, "Notification", {40, 275, 400, 30});
  register_ = add_action_button(*panel, "RegisterButton", 320);
  captions.bind("REGISTRATION_BUTTON_CONFIRM", register_.caption);
  auto* close = ui_build::add_button(*panel, "Close", {190, 480, 100, 52}, "X");
  close->pressed.connect(this, [this] { queue_free(); });

  // The linking notice covers the form; its own close button lets the player leave a failed link.
  linking_ = ui_build::add_panel(*this, "Linking", {48, 380, 480, 220});
  linking_->z_index = z_layer::kOverPanel;
  linking_->hide();
  auto* message = captions.bind("LINKING_ACCOUNT", ui_build::add_label(*linking_, "Message", {20, 40, 440, 60}));
  message->horizontal_alignment = engine::HAlign::Center;
  auto* leave = ui_build::add_button(*linking_, "Close", {190, 140, 100, 52}, "X");
  leave->pressed.connect(this, [this] { queue_free(); });

  sign_up_request_ = ui::add_request(*this, "HTTPRequestSignUp", [this](const engine::HttpResponse& r) { on_sign_up_reply(r); });
  auto link_step = [this](const char* name, LinkStep step) {
    return ui::add_request(*this, name, [this, step](const engine::HttpResponse& r) { on_link_reply(step, r); });
  };
  create_request_ = link_step("HTTPRequestCreate", LinkStep::Create);
  link_request_ = link_step("HTTPRequestLink", LinkStep::Link);
  delete_request_ = link_step("HTTPRequestDelete", LinkStep::Delete);
  register_.button->pressed.connect(this, [this] { on_register_pressed(); });
}

void Register::on_register_pressed() {
  if (username()->text().empty() || password()->text().empty() || password()->text() != confirm_->text()) {
    notification_->font_color = account_looks::kError;
    notification_->text = ScreenText(tree()).tr("AUTH_INVALID_USER_OR_PASS");
    return;
  }
  if (identity_client(*tree()).register_user(username()->text(), password()->text(), *sign_up_request_) != engine::HttpRequestError::Ok) return;
  register_.set_busy(true);
  if (email_link) linking_->show();
}

void Register::on_sign_up_reply(const engine::HttpResponse& response) {
  std::optional<IdentityAccount> account;
  if (ok_reply(response)) account = parse_identity_account(response.body);
  if (!account) {
    linking_->hide();
    notification_->font_color = account_looks::kError;
    notification_->text = sign_in_failure_text(*tree(), response.body);
    register_.set_busy(false);
    return;
  }
  notification_->font_color = account_looks::kSuccess;
  notification_->text = ScreenText(tree()).tr("AUTH_SIGN_UP");
  std::optional<PlayData> before = save(*tree()).load_play_data();
  old_id = before ? before->id : std::string();
  store_account(*tree(), *account);
  account_id = account->localId;
  tree()->create_timer(kAfterSignUpDelay, {.real_time = true}).timeout.connect(this, [this] { after_sign_up(); });
}

void Register::after_sign_up() {
  if (!email_link) {
    auto* host = dynamic_cast<SignInHost*>(parent());
    queue_free();
    if (host) host->after_register(false);
    return;
  }
  notification_->hide();
  post_link_step(LinkStep::Create);
}

void Register::post_link_step(LinkStep step) {
  Global& state = global(*tree());
  std::string body = engine::print_json(state.prepare_data_to_update());
  switch (step) {
    case LinkStep::Create:
      backend::send(*create_request_, state.get_create_new_user(account_id), engine::HttpMethod::Post, std::move(body));
      break;
    case LinkStep::Link:
      backend::send(*link_request_, state.get_url_update_user_custom(account_id), engine::HttpMethod::Post, std::move(body));
      break;
    case LinkStep::Delete:
      backend::send(*delete_request_, state.get_url_delete_document_by_id(old_id), engine::HttpMethod::Post, std::move(body));
      break;
  }
}

void Register::on_link_reply(LinkStep step, const engine::HttpResponse& response) {
  if (!ok_reply(response)) {
    engine::log_error("account link stopped: a step was not accepted (code " + std::to_string(response.response_code) + ")");
    return;
  }
  switch (step) {
    case LinkStep::Create: post_link_step(LinkStep::Link); break;
    case LinkStep::Link: post_link_step(LinkStep::Delete); break;
    case LinkStep::Delete: {
      auto* host = dynamic_cast<LinkHost*>(parent());
      queue_free();
      if (host) host->close();
      break;
    }
  }
}

}  // namespace game
