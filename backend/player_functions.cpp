// The back-end functions over player documents. Every function answers JSON; a refused request changes
// nothing and gets a 4xx reply.

#include "backend/document_reader.h"
#include "backend/http_util.h"
#include "backend/services.h"

namespace backend {
namespace {

// Serves the game's calls over player documents: loading or first storing one, replacing,
// deleting, checking names, finding an opponent and listing leaderboards. Calls that take a
// document first get the player id and a summary out of the request. Those acting on the player's
// own document then check access and, before storing, the write allowance; a step that refuses has
// already sent its error reply, so the handler just returns. Storage gets the raw body together
// with its summary, and stored JSON text goes into load and leaderboard replies without being
// parsed again.
struct DocumentRequest {
  std::string player_id;
  DocumentSummary summary;
};

// The `userId` and the posted player document; nullopt (with the 4xx reply sent) when either is unusable.
std::optional<DocumentRequest> read_document_request(const Request& req, Response& res) {
  // The id is checked before the body, so a request with neither gets the userId error.
  auto player_id = text_param(req, "userId");
  if (!player_id) {
    reply_error(res, 400, "userId is missing or malformed");
    return std::nullopt;
  }
  std::string error;
  auto summary = read_document_summary(req.body, error);
  if (!summary) {
    reply_error(res, 400, error);
    return std::nullopt;
  }
  return DocumentRequest{std::move(*player_id), std::move(*summary)};
}

// UserInfoReply, with `document_text` (stored JSON text) inserted as it stands.
std::string user_info_reply(bool first_login, std::int64_t updated_at, const std::string& document_text) {
  // A first login reads {"status":1,"data":{"first_login":true,"updatedAt":0,"data":DOC}}. DOC is
  // neither escaped nor checked here, so callers must pass one complete JSON value or the whole
  // reply stops being JSON.
  return std::string(R"({"status":1,"data":{"first_login":)") + (first_login ? "true" : "false") + R"(,"updatedAt":)" +
         std::to_string(updated_at) + R"(,"data":)" + document_text + "}}";
}

constexpr const char* kSaved = R"({"status":1})";

void get_user_info(Services& services, const Request& req, Response& res) {
  const auto request = read_document_request(req, res);
  if (!request) return;
  if (!may_access(services, req, res, request->player_id)) return;
  // A returning player gets the stored document back; the posted one is ignored and uses no write
  // allowance.
  if (const auto stored = services.documents.find(request->player_id)) {
    reply_json(res, 200, user_info_reply(false, stored->updated_at, stored->text));
    return;
  }
  // First login: the posted document becomes the stored one. Its update time is 0: no earlier visit.
  if (!may_write(services, req, res, request->player_id, stored_bytes(req, {request->player_id}))) return;
  StoredDocument existing;
  // Another request may have stored a document since the lookup above. The create then returns
  // false, and the reply carries that document with first_login false instead of the posted one.
  if (services.documents.create(request->player_id, req.body, request->summary, existing)) {
    reply_json(res, 200, user_info_reply(true, 0, req.body));
  } else {
    reply_json(res, 200, user_info_reply(false, existing.updated_at, existing.text));
  }
}

void update_user_info(Services& services, const Request& req, Response& res) {
  const auto request = read_document_request(req, res);
  if (!request || !may_access(services, req, res, request->player_id)) return;
  // This must follow may_access, because may_write relies on an account's proof having been
  // checked already.
  if (!may_write(services, req, res, request->player_id, stored_bytes(req, {request->player_id}))) return;
  services.documents.put(request->player_id, req.body, request->summary);
  reply_json(res, 200, kSaved);
}

void delete_document(Services& services, const Request& req, Response& res) {
  // A delete must carry a usable document too: without one the reply is 400 and nothing is
  // removed.
  const auto request = read_document_request(req, res);
  if (!request || !may_access(services, req, res, request->player_id)) return;
  services.documents.remove(request->player_id);
  reply_json(res, 200, kSaved);
}

void check_user_name(Services& services, const Request& req, Response& res) {
  const auto name = text_param(req, "userName");
  const auto asker = optional_text_param(req, "userId");
  if (!name || !asker) {
    reply_error(res, 400, "userName is missing or malformed");
    return;
  }
  reply_json(res, 200, Json{{"data", services.documents.name_in_use(*name, *asker)}}.dump());
}

void find_opponent(Services& services, const Request& req, Response& res) {
  const auto score = number_param(req, "pvpScore");
  const auto range = number_param(req, "range");
  if (!score || !range || *range < 0) {
    reply_error(res, 400, "pvpScore and range must be numbers, range not negative");
    return;
  }
  const auto request = read_document_request(req, res);
  if (!request) return;
  // The window is centred on the given score: pvpScore 1200 with range 100 searches 1100 to 1300,
  // and range 0 leaves a single score.
  const auto opponent = services.documents.random_in_score_window(*score - *range, *score + *range, request->player_id);
  if (!opponent) {
    // Finding nobody is a normal answer: status 200, with false where the opponent object would
    // be.
    reply_json(res, 200, R"({"data":false})");
    return;
  }
  OrderedJson reply{{"data", {{"uuid", services.public_id(opponent->id)}, {"data", opponent_body(opponent->text)}}}};
  reply_json(res, 200, reply.dump());
}

// Each row is the text its last save kept, set in as it stands.
void ranking(Services& services, Board board, Response& res) {
  std::string reply = R"({"data":[)";
  for (const auto& entry : services.documents.ranking(board, services.config.ranking_size)) {
    // Each finished row ends in '}', so the text ends in '[' only before the first one. That puts
    // commas between rows only, and an empty board gives {"data":[]}.
    if (reply.back() != '[') reply += ',';
    reply += R"({"updatedAt":)" + std::to_string(entry.updated_at);
    if (board == Board::level) {
      reply += R"(,"level":)" + std::to_string(entry.level) + R"(,"sublevel":)" + std::to_string(entry.sublevel);
    }
    reply += R"(,"data":)" + entry.row + "}";
  }
  reply_json(res, 200, reply + "]}");
}

}  // namespace

void register_player_functions(Router& router, Services& services) {
  const auto bind = [&services](Handler handler) { return bind_handler(services, handler); };
  router.post("/getUserInfo", bind(get_user_info));
  router.post("/updateUserInfo", bind(update_user_info));
  router.post("/deleteDocumentById", bind(delete_document));
  router.get("/checkIfUserNameItsInUse", bind(check_user_name));
  router.post("/getUserByPvpScore", bind(find_opponent));

  constexpr std::pair<const char*, Board> kBoards[] = {
      {"/getRank", Board::level}, {"/getPVPRank", Board::pvp}, {"/getDragonRank", Board::dragon}};
  for (const auto& [path, board] : kBoards) {
    // The board is captured by value because the loop variable is gone by the time a request
    // arrives.
    router.get(path, [&services, board](const Request&, Response& res) { ranking(services, board, res); });
  }
}

}  // namespace backend
