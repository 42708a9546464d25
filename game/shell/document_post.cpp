/*
 * Prints the player's state as JSON and hands it, with the headers, to the caller's request node;
 * true means the request was started, and the reply comes later through that node's signal.
 */
#include "game/shell/document_post.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"
#include "engine/services/credentials.h"
#include "engine/services/http_request.h"
#include "game/state/backend.h"
#include "game/state/global.h"

namespace game {

std::vector<std::string> document_headers(engine::SceneTree& tree, const char* function) {
  std::vector<std::string> headers = backend::request_headers(function);
  // With no credentials service, or no token or an empty one, the headers go out without
  // "Authorization" and the call is still made.
  if (auto* credentials = tree.service<engine::Credentials>()) {
    std::optional<std::string> token = credentials->load(kIdTokenCredential);
    if (token && !token->empty()) headers.push_back("Authorization: Bearer " + *token);
  }
  return headers;
}

bool post_player_document(engine::HttpRequest& request, Global& global) {
  // The text is fixed here, so a change to the state after this line waits for the next post.
  std::string body = engine::print_json(global.prepare_data_to_update());
  engine::HttpRequestError error = request.request(global.get_url_update_user(),
                                                   document_headers(*global.tree(), "updateUserInfo"),
                                                   engine::HttpMethod::Post, std::move(body));
  if (error == engine::HttpRequestError::Ok) return true;
  engine::log_info("player document not posted: a post is still on its way or there is no transport");
  return false;
}

}  // namespace game
