/*
 * Reads and writes settings, messages, gifts and promo codes as rows in the shared Store, with
 * each query inside a read or write callback. Settings are a key-value table whose minimum version
 * and server status are JSON text, and their readers fall back to defaults when that text is
 * absent or unreadable. Messages and gifts get their id and time when added, and that time sets
 * the order in which they are listed.
 */
#include "backend/content.h"

#include "backend/clock.h"
#include "backend/crypto.h"
#include "backend/json_input.h"

namespace backend {

std::optional<std::string> Content::setting(const std::string& key) {
  return store_.read([&](Database& db) -> std::optional<std::string> {
    auto s = db.prepare("SELECT value FROM settings WHERE key = ?1");
    s.bind(1, key);
    if (!s.step()) return std::nullopt;
    return s.text(0);
  });
}

void Content::set_setting(const std::string& key, const std::string& value) {
  store_.write([&](Database& db) {
    // One statement inserts or replaces, so callers need not know whether the key exists.
    db.prepare("INSERT INTO settings (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = ?2")
        .bind(1, key)
        .bind(2, value)
        .run();
  });
}

double Content::minimum_version() {
  const auto stored = setting("minimum_version");
  // Text that is not a JSON number is treated like a missing setting, so the default holds until
  // set_minimum_version writes a number.
  if (!stored) return kDefaultMinimumVersion;
  const auto value = parse_json<Json>(*stored);
  return value && value->is_number() ? value->get<double>() : kDefaultMinimumVersion;
}

void Content::set_minimum_version(double version) { set_setting("minimum_version", Json(version).dump()); }

ServerStatus Content::server_status() {
  ServerStatus status;
  const auto stored = setting("server_status");
  const auto value = stored ? parse_json<Json>(*stored) : std::nullopt;
  // A missing or unusable setting leaves the status at ServerStatus's own defaults.
  if (!value || !value->is_object()) return status;
  // An object without "open" counts as open.
  status.open = value->value("open", true);
  if (const auto it = value->find("notices"); it != value->end() && it->is_object()) {
    for (const auto& [language, text] : it->items()) {
      // A notice that is not a string is skipped and the others are kept.
      if (text.is_string()) status.notices[language] = text.get<std::string>();
    }
  }
  return status;
}

void Content::set_server_status(const ServerStatus& status) {
  set_setting("server_status", Json{{"open", status.open}, {"notices", status.notices}}.dump());
}

namespace {

// The column order is a contract with message_rows, which reads by position and fills
// ServerMessage in the order of its members. A column added or moved here must be matched there.
// The text ends in a space so that callers can append WHERE or ORDER BY.
constexpr const char* kMessageColumns =
    "SELECT id, created_at, deliver_to, message, need_adjust, gold, soul, blood, gem, is_blocked, blocked_reason "
    "FROM messages ";

std::vector<ServerMessage> message_rows(Statement& s) {
  std::vector<ServerMessage> messages;
  while (s.step()) {
    messages.push_back({s.text(0), s.integer(1), s.text(2), s.text(3), s.integer(4) != 0, s.integer(5), s.integer(6),
                        s.integer(7), s.integer(8), s.integer(9) != 0, s.text(10)});
  }
  return messages;
}

// Bound to gift_rows by position, in the same way as the message columns.
constexpr const char* kGiftColumns = "SELECT id, created_at, type, amount, en, pt, es FROM gifts ";

std::vector<ServerGift> gift_rows(Statement& s) {
  std::vector<ServerGift> gifts;
  while (s.step()) {
    gifts.push_back({s.text(0), s.integer(1), s.integer(2), s.integer(3), s.text(4), s.text(5), s.text(6)});
  }
  return gifts;
}

}  // namespace

std::vector<ServerMessage> Content::messages_for(const std::string& player_id) {
  return store_.read([&](Database& db) {
    // Both kinds of message come in one list, oldest first, and rowid settles the order of those
    // made in the same millisecond. The test against '' means that a caller without a player id
    // gets only the messages for all.
    auto s = db.prepare(std::string(kMessageColumns) +
                        "WHERE deliver_to = 'all' OR (?1 <> '' AND deliver_to = ?1) ORDER BY created_at ASC, rowid ASC");
    s.bind(1, player_id);
    return message_rows(s);
  });
}

std::vector<ServerMessage> Content::all_messages() {
  return store_.read([&](Database& db) {
    auto s = db.prepare(std::string(kMessageColumns) + "ORDER BY created_at ASC, rowid ASC");
    return message_rows(s);
  });
}

bool Content::remove_message(const std::string& id) { return remove_by_id(store_, "messages", id); }

std::string Content::add_message(ServerMessage m) {
  // The id and time are always set here, over whatever the caller filled in; `m` is a copy, so the
  // caller learns the id from the return value.
  m.id = random_id(20);
  m.created_at = now_ms();
  store_.write([&](Database& db) {
    db.prepare(R"sql(
        INSERT INTO messages (id, created_at, deliver_to, message, need_adjust, gold, soul, blood, gem, is_blocked,
          blocked_reason) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11))sql")
        .bind(1, m.id)
        .bind(2, m.created_at)
        .bind(3, m.deliver_to)
        .bind(4, m.message)
        .bind(5, std::int64_t{m.need_adjust})
        .bind(6, m.gold)
        .bind(7, m.soul)
        .bind(8, m.blood)
        .bind(9, m.gem)
        .bind(10, std::int64_t{m.is_blocked})
        .bind(11, m.blocked_reason)
        .run();
  });
  return m.id;
}

std::optional<ServerGift> Content::current_gift() {
  return store_.read([&](Database& db) -> std::optional<ServerGift> {
    // The newest gift is the current one, and rowid decides between two of the same millisecond.
    // After remove_gift deletes it, the one before becomes current again.
    auto s = db.prepare(std::string(kGiftColumns) + "ORDER BY created_at DESC, rowid DESC LIMIT 1");
    auto gifts = gift_rows(s);
    if (gifts.empty()) return std::nullopt;
    return gifts.front();
  });
}

std::vector<ServerGift> Content::all_gifts() {
  return store_.read([&](Database& db) {
    auto s = db.prepare(std::string(kGiftColumns) + "ORDER BY created_at ASC, rowid ASC");
    return gift_rows(s);
  });
}

bool Content::remove_gift(const std::string& id) { return remove_by_id(store_, "gifts", id); }

std::string Content::add_gift(ServerGift g) {
  // Id and time are set here too, so a gift just added normally becomes the one that current_gift
  // returns.
  g.id = random_id(20);
  g.created_at = now_ms();
  store_.write([&](Database& db) {
    db.prepare("INSERT INTO gifts (id, created_at, type, amount, en, pt, es) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)")
        .bind(1, g.id)
        .bind(2, g.created_at)
        .bind(3, g.type)
        .bind(4, g.amount)
        .bind(5, g.en)
        .bind(6, g.pt)
        .bind(7, g.es)
        .run();
  });
  return g.id;
}

std::optional<std::int64_t> Content::promo_gems(const std::string& code) {
  return store_.read([&](Database& db) -> std::optional<std::int64_t> {
    // The code is looked up as given, with no change of case here, whereas the admin command
    // stores codes in upper case. nullopt means there is no such code.
    auto s = db.prepare("SELECT gems FROM promo_codes WHERE code = ?1");
    s.bind(1, code);
    if (!s.step()) return std::nullopt;
    return s.integer(0);
  });
}

void Content::set_promo_code(const std::string& code, std::int64_t gems) {
  store_.write([&](Database& db) {
    // For a code that exists only the gems change and created_at keeps its first value: adding
    // "GIFT10" with 5 and then with 8 leaves one row worth 8.
    db.prepare(R"sql(
        INSERT INTO promo_codes (code, gems, created_at) VALUES (?1, ?2, ?3)
        ON CONFLICT (code) DO UPDATE SET gems = ?2)sql")
        .bind(1, code)
        .bind(2, gems)
        .bind(3, now_ms())
        .run();
  });
}

}  // namespace backend
