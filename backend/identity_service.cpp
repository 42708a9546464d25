// The identity service: e-mail sign-up, password sign-in and password-reset requests, with the reply and
// error shapes of the public REST interface that the game's login and registration windows read.

#include "backend/http_util.h"
#include "backend/services.h"

namespace backend {
namespace {

// Status 400 is sent for every failure, whatever its cause; the client tells failures apart by the
// message, which appears both at the top of the error and in its one-element list of details.
void reply_identity_error(Response& res, const std::string& message) {
  const OrderedJson detail{{"message", message}, {"domain", "global"}, {"reason", "invalid"}};
  const OrderedJson error{{"code", 400}, {"message", message}, {"errors", OrderedJson::array({detail})}};
  reply_json(res, 400, OrderedJson{{"error", error}}.dump());
}

// The request's JSON object when the `key` query value is the project's key; nullopt with the error sent.
std::optional<Json> read_identity_request(Services& services, const Request& req, Response& res) {
  // The key is compared before the body is parsed, so a request with a wrong key costs no parsing.
  if (req.param("key") != services.identity_key) {
    reply_identity_error(res, "API key not valid. Please pass a valid API key.");
    return std::nullopt;
  }
  auto body = parse_json<Json>(req.body);
  // Valid JSON that is not an object, such as [1], is refused like broken text, because the
  // callers look fields up by name.
  if (!body || !body->is_object()) {
    reply_identity_error(res, "INVALID_JSON");
    return std::nullopt;
  }
  return body;
}

// A text field of the request; "" when absent, nullopt when of another type.
std::optional<std::string> text_field(const Json& body, const char* key) {
  // For example {} gives "", while {"email": 5} and {"email": null} give nullopt, so callers can
  // answer a mistyped field themselves and pass an absent one on.
  const auto it = body.find(key);
  if (it == body.end()) return std::string();
  if (!it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

// The result holds either an error message or a session. The message is sent to the client as it
// is, so its text is part of the interface.
void reply_session(Response& res, const SessionResult& result, const char* kind) {
  if (const auto* error = std::get_if<std::string>(&result)) {
    reply_identity_error(res, *error);
    return;
  }
  // The error case has returned by now; std::get throws if the result holds anything but a
  // session.
  const auto& session = std::get<Session>(result);
  const OrderedJson reply{{"kind", kind},
                          {"localId", session.account_id},
                          {"email", session.email},
                          {"displayName", ""},
                          {"idToken", session.id_token},
                          {"registered", true},
                          {"refreshToken", session.refresh_token}};
  reply_json(res, 200, reply.dump());
}

// The steps shared by sign-up and sign-in: check the request, take both fields, call
// sign_function, send what it returns. The two callers differ in the account call and in the kind
// put in the reply.
template <class SignFunction>
void sign(Services& services, const Request& req, Response& res, SignFunction sign_function, const char* kind) {
  const auto body = read_identity_request(services, req, res);
  // The error reply has already been sent; sending another here would overwrite it.
  if (!body) return;
  const auto email = text_field(*body, "email");
  const auto password = text_field(*body, "password");
  // This catches a mistyped e-mail. An absent one arrives as "" and is left for sign_function to
  // judge. When both fields are mistyped, the e-mail is the one reported.
  if (!email) return reply_identity_error(res, identity_error::kInvalidEmail);
  if (!password) return reply_identity_error(res, identity_error::kMissingPassword);
  reply_session(res, sign_function(*email, *password), kind);
}

void sign_up(Services& services, const Request& req, Response& res) {
  // Captures by reference, which holds because sign calls it before returning.
  const auto sign_up = [&](const std::string& email, const std::string& password) {
    return services.accounts.sign_up(email, password, req.remote_address);
  };
  sign(services, req, res, sign_up, "identitytoolkit#SignupNewUserResponse");
}

void sign_in(Services& services, const Request& req, Response& res) {
  const auto sign_in = [&](const std::string& email, const std::string& password) {
    return services.accounts.sign_in(email, password, req.remote_address);
  };
  sign(services, req, res, sign_in, "identitytoolkit#VerifyPasswordResponse");
}

// Records the request; no mail leaves this machine. The log names the address, never a password or token.
void password_reset(Services& services, const Request& req, Response& res) {
  const auto body = read_identity_request(services, req, res);
  if (!body) return;
  const auto request_type = text_field(*body, "requestType");
  // An absent type comes back as "" and a mistyped one as nullopt; both end here with the same
  // error as an unsupported type.
  if (!request_type || *request_type != "PASSWORD_RESET") return reply_identity_error(res, "INVALID_REQ_TYPE");
  const auto email = text_field(*body, "email");
  if (!email) return reply_identity_error(res, identity_error::kInvalidEmail);
  std::string account_id;
  // The call returns an error message or nothing, and hands the account's id back through its last
  // argument.
  if (const auto error = services.accounts.request_password_reset(*email, req.remote_address, account_id)) {
    return reply_identity_error(res, *error);
  }
  // An empty id skips the log line, yet the reply below stays the same.
  if (!account_id.empty()) services.log("password reset requested for account " + account_id + " <" + *email + ">");
  const OrderedJson reply{{"kind", "identitytoolkit#GetOobConfirmationCodeResponse"}, {"email", *email}};
  reply_json(res, 200, reply.dump());
}

}  // namespace

void register_identity_service(Router& router, Services& services) {
  router.post("/identity/signupNewUser", bind_handler(services, sign_up));
  router.post("/identity/verifyPassword", bind_handler(services, sign_in));
  router.post("/identity/accounts:sendOobCode", bind_handler(services, password_reset));
}

}  // namespace backend
