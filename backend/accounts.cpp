/*
 * Creates accounts, signs players in, records password resets and tells whether an id or token
 * belongs to an account. The public calls that take an e-mail check its form first, then spend an
 * allowance or ask the guard, and touch the database or the slow hash after that. sign_up and
 * sign_in both end in issue_session, whose id token token_belongs_to later recognises by its
 * digest. Hashing during requests shares one semaphore, so callers may wait there.
 */
#include "backend/accounts.h"

#include "backend/clock.h"

namespace backend {
namespace {

// Both limits count bytes, so a letter that takes two bytes in UTF-8 counts twice.
constexpr std::size_t kMinPasswordLength = 6;
constexpr std::size_t kMaxEmailLength = 254;

// E-mail addresses compare without letter case.
std::string normalize_email(const std::string& email) {
  std::string out = email;
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// One "@" with text on both sides, a dot in the domain, no spaces or control characters.
bool plausible_email(const std::string& email) {
  if (email.size() > kMaxEmailLength) return false;
  const auto at = email.find('@');
  if (at == std::string::npos || at == 0 || email.find('@', at + 1) != std::string::npos) return false;
  const std::string domain = email.substr(at + 1);
  const auto dot = domain.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == domain.size()) return false;
  // Read as unsigned, so bytes above 0x7f do not turn negative and fail as if they were control
  // characters.
  for (const unsigned char c : email) {
    if (c <= ' ' || c == 0x7f) return false;
  }
  return true;
}

struct AccountRow {
  std::string id;
  std::string password_hash;
};

std::optional<AccountRow> find_by_email(Database& db, const std::string& email) {
  auto s = db.prepare("SELECT id, password_hash FROM accounts WHERE email = ?1");
  s.bind(1, email);
  if (!s.step()) return std::nullopt;
  return AccountRow{s.text(0), s.text(1)};
}

void insert_token(Database& db, const std::string& token, const std::string& account_id, const char* kind) {
  db.prepare("INSERT INTO tokens (token_hash, account_id, kind, created_at) VALUES (?1, ?2, ?3, ?4)")
      .bind(1, sha256_hex(token))
      .bind(2, account_id)
      .bind(3, kind)
      .bind(4, now_ms())
      .run();
}

// Waits for one of the semaphore's places and gives it back on leaving.
class Place {
 public:
  // Acquiring blocks until a place is free. The destructor gives it back even when hashing throws,
  // and copying is deleted because a copy would release the same place twice.
  explicit Place(std::counting_semaphore<>& places) : places_(places) { places_.acquire(); }
  ~Place() { places_.release(); }
  Place(const Place&) = delete;
  Place& operator=(const Place&) = delete;

 private:
  std::counting_semaphore<>& places_;
};

constexpr std::chrono::hours kHour{1};

}  // namespace

// stand_in_hash_ is made by hash_password directly, not by hash(): hashing_ is declared after it
// and does not exist yet. It reads cost_, which is declared earlier and so already set; keep that
// order.
Accounts::Accounts(Store& store, const ServerConfig& config)
    : store_(store), cost_(config.scrypt), sign_in_guard_(config),
      address_sign_ups_(config.address_sign_ups_per_hour, kHour, config.clock),
      address_resets_(config.address_password_resets_per_hour, kHour, config.clock),
      stand_in_hash_(hash_password(random_token(), cost_)) {}

std::string Accounts::hash(const std::string& password) {
  const Place place(hashing_);
  return hash_password(password, cost_);
}

bool Accounts::verify(const std::string& password, const std::string& stored) {
  const Place place(hashing_);
  return verify_password(password, stored);
}

Session Accounts::issue_session(const std::string& account_id, const std::string& email) {
  Session session{account_id, email, random_token(), random_token()};
  store_.write([&](Database& db) {
    insert_token(db, session.id_token, account_id, "id");
    insert_token(db, session.refresh_token, account_id, "refresh");
  });
  return session;
}

SessionResult Accounts::sign_up(const std::string& raw_email, const std::string& password,
                                const std::string& address) {
  if (raw_email.empty()) return identity_error::kMissingEmail;
  const std::string email = normalize_email(raw_email);
  if (!plausible_email(email)) return identity_error::kInvalidEmail;
  if (password.empty()) return identity_error::kMissingPassword;
  if (password.size() < kMinPasswordLength) return identity_error::kWeakPassword;
  // Taken after the form checks, so a mistyped request costs nothing, and before the hash, so a
  // refused address causes no hashing work.
  if (!address_sign_ups_.take(address, 1)) return identity_error::kTooManyAttempts;

  // The slow hash runs before the write, so it never holds up other players' saves.
  const std::string hash = this->hash(password);
  const std::string account_id = random_id();
  bool exists = false;
  store_.write([&](Database& db) {
    // The look-up sits in the same write as the insert, and `return` leaves just the callback, so
    // `exists` carries the result out.
    if (find_by_email(db, email)) {
      exists = true;
      return;
    }
    db.prepare("INSERT INTO accounts (id, email, password_hash, created_at) VALUES (?1, ?2, ?3, ?4)")
        .bind(1, account_id)
        .bind(2, email)
        .bind(3, hash)
        .bind(4, now_ms())
        .run();
  });
  if (exists) return identity_error::kEmailExists;
  return issue_session(account_id, email);
}

SessionResult Accounts::sign_in(const std::string& raw_email, const std::string& password,
                                const std::string& address) {
  if (raw_email.empty()) return identity_error::kMissingEmail;
  const std::string email = normalize_email(raw_email);
  if (!plausible_email(email)) return identity_error::kInvalidEmail;
  if (password.empty()) return identity_error::kMissingPassword;
  if (!sign_in_guard_.begin(email, address)) return identity_error::kTooManyAttempts;
  const auto account = store_.read([&](Database& db) { return find_by_email(db, email); });
  // Which e-mails have accounts is nobody's business: an unknown one fails as a wrong password does.
  const bool right = verify(password, account ? account->password_hash : stand_in_hash_) && account;
  if (!right) return identity_error::kInvalidPassword;
  sign_in_guard_.succeeded(email, address);
  return issue_session(account->id, email);
}

// Here nullopt means accepted, not failed. `account_id` is written only when an account is found,
// so pass it in empty.
std::optional<std::string> Accounts::request_password_reset(const std::string& raw_email, const std::string& address,
                                                            std::string& account_id) {
  if (raw_email.empty()) return identity_error::kMissingEmail;
  const std::string email = normalize_email(raw_email);
  if (!plausible_email(email)) return identity_error::kInvalidEmail;
  if (!address_resets_.take(address, 1)) return identity_error::kTooManyAttempts;
  const auto account = store_.read([&](Database& db) { return find_by_email(db, email); });
  if (!account) return std::nullopt;
  account_id = account->id;
  store_.write([&](Database& db) {
    db.prepare("INSERT INTO password_resets (account_id, created_at) VALUES (?1, ?2)")
        .bind(1, account_id)
        .bind(2, now_ms())
        .run();
  });
  return std::nullopt;
}

bool Accounts::is_account(const std::string& player_id) {
  return store_.read([&](Database& db) {
    auto s = db.prepare("SELECT 1 FROM accounts WHERE id = ?1");
    s.bind(1, player_id);
    return s.step();
  });
}

bool Accounts::token_belongs_to(const std::string& id_token, const std::string& account_id) {
  if (id_token.empty()) return false;
  return store_.read([&](Database& db) {
    // The kind test keeps a refresh token from serving as an id token, and the account test
    // refuses another account's token.
    auto s = db.prepare("SELECT 1 FROM tokens WHERE token_hash = ?1 AND account_id = ?2 AND kind = 'id'");
    s.bind(1, sha256_hex(id_token)).bind(2, account_id);
    return s.step();
  });
}

}  // namespace backend
