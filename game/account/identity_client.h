#pragma once
// `IdentityClient`: the client of the e-mail identity service (sign-up, password sign-in and the
// password-reset mail), and what the login and registration windows read from its replies.
//
// The service's tokens are secrets: they go to the engine's Credentials store only, never to the
// play-data file (whose token keys stay "") nor to a log.

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/services/http_request.h"

namespace engine {
class SceneTree;
}

namespace game {

// The credential key of the refresh token (the id token's key is kIdTokenCredential).
inline constexpr const char* kRefreshTokenCredential = "refreshToken";

class IdentityClient : public engine::Node {
 public:
  IdentityClient() : engine::Node("IdentityClient") {}

  // Each POSTs its JSON body over HTTPS on the caller's request node; the caller reads the reply.
  // (`register` is a word the language keeps for itself, hence `register_user`.)
  engine::HttpRequestError register_user(std::string_view email, std::string_view password, engine::HttpRequest& request) const;
  engine::HttpRequestError login(std::string_view email, std::string_view password, engine::HttpRequest& request) const;
  engine::HttpRequestError reset_password(std::string_view email, engine::HttpRequest& request) const;

 private:
  engine::HttpRequestError post(std::string_view operation, std::string body, engine::HttpRequest& request) const;
};

// The tree's identity client, added under the root the first time it is asked for.
IdentityClient& identity_client(engine::SceneTree& tree);

// The fields of a 200 reply to a sign-in or sign-up.
struct IdentityAccount {
  std::string idToken;
  std::string refreshToken;
  std::string email;
  std::string localId;
};
// Nothing unless the body is a JSON map with a non-empty "localId".
std::optional<IdentityAccount> parse_identity_account(std::string_view body);
// "error" "message" of a failed sign-in or sign-up; "" when absent.
std::string identity_error_message(std::string_view body);
// The "message" of "error" "errors"[0] of a failed password reset; "" when absent.
std::string reset_error_message(std::string_view body);
// "EMAIL_NOT_FOUND" → "Email Not Found", "invalidPassword" → "Invalid Password".
std::string title_case_error(std::string_view message);
// What a window shows for a failed sign-in or sign-up: the service's message in title case, or,
// when no message came (no connection, a reply that is no error), that a connection is needed.
std::string sign_in_failure_text(const engine::SceneTree& tree, std::string_view reply_body);

// Makes the account the player of the play-data file ("email" and "id", written at once), keeps
// its tokens in the Credentials store and sets `email` of Global. False when the file could not
// be written.
bool store_account(engine::SceneTree& tree, const IdentityAccount& account);

}  // namespace game
