#pragma once
// E-mail accounts of the identity service: passwords kept only as scrypt hashes, tokens only as digests.

#include <optional>
#include <semaphore>
#include <string>
#include <variant>

#include "backend/allowance.h"
#include "backend/config.h"
#include "backend/crypto.h"
#include "backend/sign_in_guard.h"
#include "backend/store.h"

namespace backend {

struct Session {
  std::string account_id;
  std::string email;
  std::string id_token;
  std::string refresh_token;
};

// The identity service's error codes, as its replies spell them.
namespace identity_error {
inline constexpr const char* kEmailExists = "EMAIL_EXISTS";
inline constexpr const char* kInvalidEmail = "INVALID_EMAIL";
inline constexpr const char* kMissingEmail = "MISSING_EMAIL";
inline constexpr const char* kMissingPassword = "MISSING_PASSWORD";
inline constexpr const char* kWeakPassword = "WEAK_PASSWORD";
inline constexpr const char* kInvalidPassword = "INVALID_PASSWORD";
inline constexpr const char* kTooManyAttempts = "TOO_MANY_ATTEMPTS_TRY_LATER";
}  // namespace identity_error

// A session, or the error code that refused it.
using SessionResult = std::variant<Session, std::string>;

class Accounts {
 public:
  // Hash costs and sign-in limits come from `config`.
  Accounts(Store& store, const ServerConfig& config);

  // Refused with kTooManyAttempts once `address` has made its sign-ups of the hour.
  SessionResult sign_up(const std::string& email, const std::string& password, const std::string& address);
  // Refused with kTooManyAttempts, before any password is tried, while the sign-in guard holds the e-mail
  // and `address` back. An unknown e-mail is answered as a wrong password is, in about the same time.
  SessionResult sign_in(const std::string& email, const std::string& password, const std::string& address);

  // Records a reset request for the account of `email`; the error code when refused (a malformed e-mail, or
  // `address` past its resets of the hour), nullopt otherwise. An unknown e-mail is answered alike and
  // records nothing. `account_id` receives the account's id, empty for an unknown e-mail.
  std::optional<std::string> request_password_reset(const std::string& email, const std::string& address,
                                                    std::string& account_id);

  // Whether `player_id` is the id of an e-mail account (its document then needs the account's token).
  bool is_account(const std::string& player_id);
  // Whether `id_token` was issued to the account `account_id`.
  bool token_belongs_to(const std::string& id_token, const std::string& account_id);

 private:
  Session issue_session(const std::string& account_id, const std::string& email);
  // The hashes run a few at a time: each takes tens of MiB while it runs.
  std::string hash(const std::string& password);
  bool verify(const std::string& password, const std::string& stored);

  static constexpr std::ptrdiff_t kHashesAtOnce = 4;
  Store& store_;
  ScryptCost cost_;
  SignInGuard sign_in_guard_;
  Allowance address_sign_ups_;
  Allowance address_resets_;
  // Checked against an unknown e-mail's password, so its answer takes as long as a known one's.
  std::string stand_in_hash_;
  std::counting_semaphore<> hashing_{kHashesAtOnce};
};

}  // namespace backend
