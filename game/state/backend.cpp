/*
 * Builds the addresses and headers of back-end calls and turns the replies into plain structs. The
 * parsers hold no state and work on a decoded reply; where a reply has no usable entry, the
 * optional results are empty, while the struct results keep their defaults. Replies come in two
 * shapes, a map with the content under "data" or a bare list whose first entry counts, and each
 * parser is written for one of them.
 */
#include "game/state/backend.h"

#include <algorithm>
#include <array>

#include "engine/services/clock.h"
#include "engine/services/url.h"
#include "game/state/document_values.h"

namespace game::backend {

using engine::Variant;

// Nothing is put between base and function, so the base must bring its own trailing slash. Only
// values are encoded, names go in as given. Without a query no "?" is written; two values give
// "?a=1&b=2".
std::string address(std::string_view base, std::string_view function, std::initializer_list<QueryValue> query) {
  std::string out(base);
  out += function;
  char separator = '?';
  for (const auto& [name, value] : query) {
    out += separator;
    out += name;
    out += '=';
    out += engine::percent_encode(value);
    separator = '&';
  }
  return out;
}

// The match is exact, so a new call that touches a player's own data must be added here or it goes
// out without the token.
bool needs_account_proof(std::string_view function) {
  constexpr std::array<std::string_view, 6> proof_calls = {"getUserInfo",   "updateUserInfo", "deleteDocumentById",
                                                           "getMessages",   "saveTrackEvent", "saveReport"};
  return std::find(proof_calls.begin(), proof_calls.end(), function) != proof_calls.end();
}

std::vector<std::string> request_headers(std::string_view function, std::string_view id_token) {
  constexpr std::array<std::string_view, 3> leaderboards = {"getRank", "getPVPRank", "getDragonRank"};
  for (std::string_view leaderboard : leaderboards)
    if (function == leaderboard) return {};
  std::vector<std::string> headers = {"Content-Type: application/json"};
  // An empty token leaves the header out altogether rather than sending "Bearer " with nothing
  // after it.
  if (needs_account_proof(function) && !id_token.empty()) headers.push_back("Authorization: Bearer " + std::string(id_token));
  return headers;
}

namespace {

// The pointer leads into the reply, so it is good only as long as the reply lives. Null stands for
// both an empty list and a value that is no list.
const Variant* first_entry(const Variant* value) {
  const engine::VariantArray* entries = doc::list(value);
  return entries && !entries->empty() ? &entries->front() : nullptr;
}

// Two decimal digits or more at a fixed place of a text.
std::optional<std::int64_t> digits_at(const std::string& text, std::size_t start, std::size_t count) {
  // The length is checked first, so a short text gives nothing instead of a read past its end. For
  // "2024-03-05", start 5 and count 2 give 0, then 0 * 10 + 3 = 3. Signs and spaces are refused.
  if (text.size() < start + count) return std::nullopt;
  std::int64_t out = 0;
  for (std::size_t i = start; i < start + count; ++i) {
    char c = text[i];
    if (c < '0' || c > '9') return std::nullopt;
    out = out * 10 + (c - '0');
  }
  return out;
}

}  // namespace

UserInfoReply parse_user_info_reply(const Variant& reply) {
  UserInfoReply out;
  doc::read(reply, "status", out.status);
  // The status is already read at this point, so it survives a reply whose "data" is missing or no
  // map.
  if (const Variant* data = doc::field(reply, "data"); data && data->is_dictionary()) {
    out.data = *data;
    doc::read(*data, "first_login", out.first_login);
    doc::read(*data, "updatedAt", out.updatedAt);
    if (const Variant* document = doc::field(*data, "data")) out.document = *document;
  }
  return out;
}

std::int64_t parse_save_status(const Variant& reply) {
  std::int64_t status = 0;
  doc::read(reply, "status", status);
  return status;
}

bool parse_name_in_use(const Variant& reply) {
  const Variant* data = doc::field(reply, "data");
  if (!data || data->is_null()) return false;
  // Only a real false means free; a 0 or an empty text under "data" counts as in use.
  return !(data->is_bool() && !data->as_bool());
}

std::optional<Number> parse_minimum_version(const Variant& reply) {
  return doc::number(doc::field(first_entry(doc::field(reply, "data")), "android"));
}

std::string ServerStatus::notice(std::string_view language) const {
  for (const auto& [code, text] : notices)
    if (code == language) return text;
  return {};
}

std::optional<ServerStatus> parse_server_status(const Variant& reply) {
  const Variant* entry = first_entry(&reply);
  // No result means the reply could not be read, which callers can tell apart from a server that
  // says it is closed.
  if (!entry || !entry->is_dictionary()) return std::nullopt;
  ServerStatus out;
  for (const auto& [key, value] : entry->as_dictionary()) {
    if (!key.is_string()) continue;
    // Tested before the text case, so a text under "open" never becomes a notice. Any other key
    // with a text is taken as a language code.
    if (key.as_string() == "open") {
      out.open = value.get_bool(false);
    } else if (value.is_string()) {
      out.notices.emplace_back(key.as_string(), value.as_string());
    }
  }
  return out;
}

UnixTimeReply parse_unix_time(const Variant& reply) {
  UnixTimeReply out;
  out.time = doc::number(doc::field(reply, "time"));
  if (auto text = doc::text(doc::field(reply, "formatedDate"))) {
    // The separators at 4, 7, 10, 13 and 16 are skipped unchecked. Date and time are judged apart:
    // "2024-03-05" alone still gives a date, and month 13 loses the date but keeps a good time.
    auto year = digits_at(*text, 0, 4), month = digits_at(*text, 5, 2), day = digits_at(*text, 8, 2);
    auto hour = digits_at(*text, 11, 2), minute = digits_at(*text, 14, 2), second = digits_at(*text, 17, 2);
    if (year && month && day && engine::is_calendar_date(*year, *month, *day)) out.date = ServerDate{*year, *month, *day};
    if (hour && minute && second && engine::is_time_of_day(*hour, *minute, *second)) {
      out.clock = ServerTime{*hour, *minute, *second};
    }
  }
  return out;
}

std::vector<ServerMessage> parse_server_messages(const Variant& reply) {
  std::vector<ServerMessage> out;
  const engine::VariantArray* entries = doc::list(doc::field(reply, "data"));
  if (!entries) return out;
  for (const Variant& entry : *entries) {
    const Variant* id = doc::field(entry, "id");
    // An entry without an id is dropped, since it could not be compared with the messages already
    // read; other missing fields just keep their defaults.
    if (!id || id->is_null()) continue;
    ServerMessage message;
    message.id = *id;
    doc::read(entry, "message", message.message);
    doc::read(entry, "deliverTo", message.deliverTo);
    doc::read(entry, "need_adjust", message.need_adjust);
    doc::read(entry, "gold", message.gold);
    doc::read(entry, "soul", message.soul);
    doc::read(entry, "blood", message.blood);
    doc::read(entry, "gem", message.gem);
    doc::read(entry, "is_blocked", message.is_blocked);
    doc::read(entry, "blocked_reason", message.blocked_reason);
    out.push_back(std::move(message));
  }
  return out;
}

std::optional<ServerGift> parse_server_gift(const Variant& reply) {
  const Variant* entry = first_entry(doc::field(reply, "data"));
  const Variant* id = doc::field(entry, "id");
  // The id was found inside the entry, so past this check the entry can be dereferenced.
  if (!id || id->is_null()) return std::nullopt;
  ServerGift gift;
  gift.id = *id;
  doc::read(*entry, "amount", gift.amount);
  doc::read(*entry, "type", gift.type);
  if (const Variant* created = doc::field(*entry, "createdAt")) gift.createdAt = *created;
  doc::read(*entry, "en", gift.en);
  doc::read(*entry, "pt", gift.pt);
  doc::read(*entry, "es", gift.es);
  return gift;
}

std::optional<PromoCodeReply> parse_promo_code(const Variant& reply) {
  const Variant* entry = first_entry(&reply);
  if (!entry || !entry->is_dictionary()) return std::nullopt;
  PromoCodeReply out;
  // A missing "isValid" stays false, so an incomplete entry reads as a refused code.
  doc::read(*entry, "isValid", out.isValid);
  doc::read(*entry, "gems", out.gems);
  return out;
}

}  // namespace game::backend
