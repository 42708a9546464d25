#pragma once
// Posting the player document to the back end, as the shell and the idle reward do.

namespace engine {
class HttpRequest;
}  // namespace engine

namespace game {

class Global;

// POSTs `prepare_data_to_update` as JSON to updateUserInfo for the player's id; false when the
// request could not be sent (one still in flight, no transport).
bool post_player_document(engine::HttpRequest& request, Global& global);

}  // namespace game
