/*
 * Posts the player document as JSON and tells the caller whether it could be sent; the back end's
 * answer is not looked at here.
 */
#include "game/state/document_post.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/services/http_request.h"
#include "game/state/backend_call.h"
#include "game/state/global.h"

namespace game {

bool post_player_document(engine::HttpRequest& request, Global& global) {
  // Built anew on each call, so a later retry sends the state of that moment.
  std::string body = engine::print_json(global.prepare_data_to_update());
  engine::HttpRequestError error = backend::send(request, global.get_url_update_user(), engine::HttpMethod::Post, std::move(body));
  if (error == engine::HttpRequestError::Ok) return true;
  engine::log_info("player document not posted: a post is still on its way or there is no transport");
  return false;
}

}  // namespace game
