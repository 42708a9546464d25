// The back-end functions that serve the operator's content (version, status, clock, messages, gifts,
// promo codes) and take in shop events and player reports.

#include <array>

#include "backend/clock.h"
#include "backend/content_json.h"
#include "backend/http_util.h"
#include "backend/services.h"

namespace backend {
namespace {

// The codes server_status sends, in the order its reply lists them; a notice stored under another
// code is not sent.
constexpr std::array kLanguages{"en", "pt", "es", "it"};

void current_version(Services& services, const Request&, Response& res) {
  // A minimum of 1.75 goes out as {"data":[{"android":1.75}]}.
  const OrderedJson versions = OrderedJson::array({OrderedJson{{"android", services.content.minimum_version()}}});
  reply_json(res, 200, OrderedJson{{"data", versions}}.dump());
}

// Every language gets a notice; one the operator left out shows the English text.
void server_status(Services& services, const Request&, Response& res) {
  const ServerStatus status = services.content.server_status();
  OrderedJson entry{{"open", status.open}};
  const auto english = status.notices.find("en");
  // With notices for "en" and "pt" only, "es" and "it" repeat the English one; without an English
  // one they get an empty string, so the reply holds all four keys either way.
  for (const char* language : kLanguages) {
    const auto it = status.notices.find(language);
    entry[language] = it != status.notices.end()        ? it->second
                      : english != status.notices.end() ? english->second
                                                        : std::string();
  }
  reply_json(res, 200, OrderedJson::array({entry}).dump());
}

void unix_time(Services&, const Request&, Response& res) {
  // One reading of the clock fills both fields, so they name the same instant.
  const std::int64_t now = now_ms();
  reply_json(res, 200, OrderedJson{{"time", now}, {"formatedDate", iso_utc(now)}}.dump());
}

// A player sees the messages to everyone and, when it names itself with the proof its document needs, its
// own; never another player's.
void messages(Services& services, const Request& req, Response& res) {
  const auto player_id = optional_text_param(req, "userId");
  if (!player_id) {
    reply_error(res, 400, "userId is malformed");
    return;
  }
  // An empty id skips the check and gets only the messages to everyone; after a refusal the
  // handler stops before it reads any message.
  if (!player_id->empty() && !may_access(services, req, res, *player_id)) return;
  OrderedJson list = OrderedJson::array();
  for (const auto& m : services.content.messages_for(*player_id)) {
    list.push_back(message_json(m));
  }
  reply_json(res, 200, print_json(OrderedJson{{"data", std::move(list)}}));
}

// With no gift on offer the reply is still 200, and `data` is an empty list.
void gift(Services& services, const Request&, Response& res) {
  OrderedJson list = OrderedJson::array();
  if (const auto g = services.content.current_gift()) {
    list.push_back(gift_json(*g));
  }
  reply_json(res, 200, print_json(OrderedJson{{"data", std::move(list)}}));
}

void promo_code(Services& services, const Request& req, Response& res) {
  const auto code = text_param(req, "promoCode");
  if (!code) {
    reply_error(res, 400, "promoCode is missing or malformed");
    return;
  }
  const auto gems = services.content.promo_gems(*code);
  // An unknown code is a normal answer, 200 with isValid false and gems 0; 400 is kept for a bad
  // parameter. A code set to pay 0 gems still counts as valid, since isValid comes from
  // has_value().
  const OrderedJson entry{{"isValid", gems.has_value()}, {"gems", gems.value_or(0)}};
  reply_json(res, 200, OrderedJson::array({entry}).dump());
}

// An event or a report is a few hundred bytes; a body of a document's size is no event.
constexpr std::size_t kMaxJournalBodyBytes = 16 * 1024;

// A body of exactly 16384 bytes passes; one byte more gets 413. False means the reply is already
// written, so the caller just returns.
bool journal_body(const Request& req, Response& res) {
  if (req.body.size() <= kMaxJournalBodyBytes) return true;
  reply_error(res, 413, "an event or report may weigh " + std::to_string(kMaxJournalBodyBytes / 1024) + " KiB");
  return false;
}

// A JSON object body, kept as sent; nullopt with a 400 reply otherwise.
bool object_body(const Request& req, Response& res) {
  // The parsed value only proves the shape and is dropped; track_event stores req.body itself.
  const auto body = parse_json<Json>(req.body);
  if (body && body->is_object()) return true;
  reply_error(res, 400, "the body must be a JSON object");
  return false;
}

void track_event(Services& services, const Request& req, Response& res) {
  const auto uuid = text_param(req, "uuid");
  const auto player_id = text_param(req, "userId");
  const auto event_type = text_param(req, "eventType");
  if (!uuid || !player_id || !event_type) {
    reply_error(res, 400, "uuid, userId and eventType are required");
    return;
  }
  // The size check comes first to spare the parser a large body, and || stops at the first
  // refusal, so no later check writes over its reply.
  if (!journal_body(req, res) || !object_body(req, res) || !may_access(services, req, res, *player_id)) return;
  // stored_bytes gets the same three texts that save_event takes beside the body; a field added to
  // one call belongs in the other.
  if (!may_write(services, req, res, *player_id, stored_bytes(req, {*uuid, *player_id, *event_type}))) return;
  services.journal.save_event(*uuid, *player_id, *event_type, req.body);
  reply_json(res, 200, R"({"status":1})");
}

void report(Services& services, const Request& req, Response& res) {
  const auto uuid = text_param(req, "uuid");
  const auto player_id = text_param(req, "userId");
  if (!uuid || !player_id) {
    reply_error(res, 400, "uuid and userId are required");
    return;
  }
  if (!journal_body(req, res)) return;
  const auto body = parse_json<Json>(req.body);
  // Each test guards the next, as the const operator[] needs a key that exists.
  // {"data":{"text":""}} passes, since only the type counts; {"data":"hi"} stops at is_object().
  const bool has_text = body && body->is_object() && body->contains("data") && (*body)["data"].is_object() &&
                        (*body)["data"].contains("text") && (*body)["data"]["text"].is_string();
  if (!has_text) {
    reply_error(res, 400, "the body must be a report {\"data\": {\"text\": ...}}");
    return;
  }
  if (!may_access(services, req, res, *player_id)) return;
  if (!may_write(services, req, res, *player_id, stored_bytes(req, {*uuid, *player_id}))) return;
  services.journal.save_report(*uuid, *player_id, req.body);
  // Reached only once save_report has returned, so an exception from it never ends in status 1.
  reply_json(res, 200, R"({"status":1})");
}

}  // namespace

void register_content_functions(Router& router, Services& services) {
  // The handlers share one signature, which is why some leave a parameter unnamed. The two that
  // write to the journal are registered as POST, the rest as GET.
  const auto bind = [&services](Handler handler) { return bind_handler(services, handler); };
  router.get("/getCurrentVersion", bind(current_version));
  router.get("/getServerStatus", bind(server_status));
  router.get("/getUnixTime", bind(unix_time));
  router.get("/getMessages", bind(messages));
  router.get("/getGift", bind(gift));
  router.get("/getPromoCode", bind(promo_code));
  router.post("/saveTrackEvent", bind(track_event));
  router.post("/saveReport", bind(report));
}

}  // namespace backend
