#pragma once
// The back end's addresses, request headers and the fields the game reads from its replies.
// Every query value is percent-encoded; every reply is outside input and read field by field,
// a missing key or a wrong type giving the field's default.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/variant.h"
#include "game/numbers/number.h"
#include "game/state/records.h"

namespace game::backend {

using QueryValue = std::pair<std::string_view, std::string_view>;

// One call, ready to send: where it goes and what it carries (built by `describe`, backend_call.h).
struct Call {
  std::string address;
  std::vector<std::string> headers;
};

// base + function + "?" + the query values in order, each value percent-encoded.
std::string address(std::string_view base, std::string_view function, std::initializer_list<QueryValue> query = {});

// The calls that read, write or delete a player's document, read its messages or write under its
// id (shop events, reports): the back end lets an e-mail account at its own data only with the
// account's identity token.
bool needs_account_proof(std::string_view function);

// "Content-Type: application/json" for every function but the three leaderboards; a call that
// needs the account's proof also carries a non-empty `id_token` as "Authorization: Bearer <token>".
std::vector<std::string> request_headers(std::string_view function, std::string_view id_token = {});

// getUserInfo: "status" 0 means nothing to read.
struct UserInfoReply {
  std::int64_t status = 0;
  bool first_login = false;
  Number updatedAt = 0;        // unix milliseconds
  engine::Variant document;    // the stored PlayerDocument, null when absent
  engine::Variant data;        // the whole "data" map, as the document reader takes it
};
UserInfoReply parse_user_info_reply(const engine::Variant& reply);

// updateUserInfo: status 1 on success.
std::int64_t parse_save_status(const engine::Variant& reply);

// checkIfUserNameItsInUse: the name is free when "data" is false or null.
bool parse_name_in_use(const engine::Variant& reply);

// getCurrentVersion: "data"[0]"android", the lowest client version allowed.
std::optional<Number> parse_minimum_version(const engine::Variant& reply);

// getServerStatus: [0] "open" and a notice per language code.
struct ServerStatus {
  bool open = false;
  std::vector<std::pair<std::string, std::string>> notices;  // language code, text
  std::string notice(std::string_view language) const;
};
std::optional<ServerStatus> parse_server_status(const engine::Variant& reply);

// getUnixTime: "time" and "formatedDate" (year 0-3, month 5-6, day 8-9, hour 11-12, minute
// 14-15, second 17-18); the date and time are set only when those characters are digits.
struct UnixTimeReply {
  std::optional<Number> time;  // unix milliseconds
  std::optional<ServerDate> date;
  std::optional<ServerTime> clock;
};
UnixTimeReply parse_unix_time(const engine::Variant& reply);

// getMessages: every well-formed entry of "data".
struct ServerMessage {
  engine::Variant id;  // as sent: compared with the ids already read
  std::string message;
  std::string deliverTo;
  bool need_adjust = false;
  Number gold = 0, soul = 0, blood = 0, gem = 0;
  bool is_blocked = false;
  std::string blocked_reason;
};
std::vector<ServerMessage> parse_server_messages(const engine::Variant& reply);

// getGift: "data"[0]; type 1 gems, 2 blood, 3 gold, 4 dragon stones.
struct ServerGift {
  engine::Variant id;
  Number amount = 0;
  std::int64_t type = 0;
  engine::Variant createdAt;
  std::string en, pt, es;
};
std::optional<ServerGift> parse_server_gift(const engine::Variant& reply);

// getPromoCode: [0] "isValid" and "gems".
struct PromoCodeReply {
  bool isValid = false;
  Number gems = 0;
};
std::optional<PromoCodeReply> parse_promo_code(const engine::Variant& reply);

}  // namespace game::backend
