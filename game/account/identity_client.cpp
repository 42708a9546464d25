#include "game/account/identity_client.h"

#include <cctype>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"
#include "engine/services/credentials.h"
#include "engine/services/settings.h"
#include "engine/services/url.h"
#include "game/state/backend_call.h"
#include "game/state/global.h"
#include "game/state/save.h"
#include "game/state/singletons.h"
#include "game/ui/screen_text.h"

namespace game {
namespace {

engine::Variant parse_body(std::string_view body) {
  auto parsed = engine::parse_json(body);
  return parsed ? *parsed.value : engine::Variant();
}

const engine::Variant* field(const engine::Variant* value, std::string_view key) {
  const engine::Dictionary* map = value ? value->dictionary_ptr() : nullptr;
  return map ? map->find(engine::Variant(key)) : nullptr;
}

std::string text_of(const engine::Variant* value) { return value ? value->get_string("") : std::string(); }

}  // namespace

engine::HttpRequestError IdentityClient::register_user(std::string_view email, std::string_view password,
                                                 engine::HttpRequest& request) const {
  engine::Dictionary body;
  body.set("email", std::string(email));
  body.set("password", std::string(password));
  return post("signupNewUser", engine::print_json(body), request);
}

engine::HttpRequestError IdentityClient::login(std::string_view email, std::string_view password, engine::HttpRequest& request) const {
  engine::Dictionary body;
  body.set("email", std::string(email));
  body.set("password", std::string(password));
  body.set("returnSecureToken", true);
  return post("verifyPassword", engine::print_json(body), request);
}

engine::HttpRequestError IdentityClient::reset_password(std::string_view email, engine::HttpRequest& request) const {
  engine::Dictionary body;
  body.set("requestType", "PASSWORD_RESET");
  body.set("email", std::string(email));
  return post("accounts:sendOobCode", engine::print_json(body), request);
}

engine::HttpRequestError IdentityClient::post(std::string_view operation, std::string body, engine::HttpRequest& request) const {
  const engine::Settings* settings = tree() ? tree()->service<engine::Settings>() : nullptr;
  std::string base = settings ? settings->get_string(engine::setting::kIdentityUrl) : std::string();
  std::string key = settings ? settings->get_string(engine::setting::kIdentityKey) : std::string();
  std::string url = base + std::string(operation) + "?key=" + engine::percent_encode(key);
  engine::HttpRequestError error = request.request(std::move(url), {"Content-Type: application/json"},
                                                   engine::HttpMethod::Post, std::move(body));
  if (error != engine::HttpRequestError::Ok) engine::log_info("identity request not sent: one is still on its way");
  return error;
}

IdentityClient& identity_client(engine::SceneTree& tree) {
  if (auto* client = tree.root()->get_node<IdentityClient>("IdentityClient")) return *client;
  return *tree.root()->add_child_new<IdentityClient>();
}

std::optional<IdentityAccount> parse_identity_account(std::string_view body) {
  engine::Variant reply = parse_body(body);
  IdentityAccount account{text_of(field(&reply, "idToken")), text_of(field(&reply, "refreshToken")),
                          text_of(field(&reply, "email")), text_of(field(&reply, "localId"))};
  if (account.localId.empty()) return std::nullopt;
  return account;
}

std::string identity_error_message(std::string_view body) {
  engine::Variant reply = parse_body(body);
  return text_of(field(field(&reply, "error"), "message"));
}

std::string reset_error_message(std::string_view body) {
  engine::Variant reply = parse_body(body);
  const engine::Variant* errors = field(field(&reply, "error"), "errors");
  const engine::VariantArray* list = errors ? errors->array_ptr() : nullptr;
  if (!list || list->empty()) return {};
  return text_of(field(&list->front(), "message"));
}

std::string title_case_error(std::string_view message) {
  std::string out;
  bool word_start = true;
  char previous = '\0';
  for (char c : message) {
    unsigned char u = static_cast<unsigned char>(c);
    if (c == '_' || c == ' ') {
      word_start = true;
    } else {
      bool camel_break = std::isupper(u) && std::islower(static_cast<unsigned char>(previous));
      if ((word_start || camel_break) && !out.empty()) out += ' ';
      out += static_cast<char>((word_start || camel_break) ? std::toupper(u) : std::tolower(u));
      word_start = false;
    }
    previous = c;
  }
  return out;
}

std::string sign_in_failure_text(const engine::SceneTree& tree, std::string_view reply_body) {
  std::string message = identity_error_message(reply_body);
  return message.empty() ? ScreenText(&tree).tr("WELCOME_INTERNET_MESSAGE") : title_case_error(message);
}

bool store_account(engine::SceneTree& tree, const IdentityAccount& account) {
  if (auto* credentials = tree.service<engine::Credentials>()) {
    credentials->store(kIdTokenCredential, account.idToken);
    credentials->store(kRefreshTokenCredential, account.refreshToken);
  }
  global(tree).email = account.email;
  Save& files = save(tree);
  PlayData record = files.load_play_data().value_or(PlayData{});
  record.email = account.email;
  record.id = account.localId;
  return files.save_play_data_lending(record);
}

}  // namespace game
