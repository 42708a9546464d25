#pragma once
// Posting the player document to the back end, as the shell and the idle reward do.

#include <string>
#include <vector>

namespace engine {
class HttpRequest;
class SceneTree;
}  // namespace engine

namespace game {

class Global;

// The credential key under which the signed-in account's identity token is kept.
inline constexpr const char* kIdTokenCredential = "idToken";

// The headers of a call that reads or writes a player document or reads its own messages: the content
// type, and the account's token when one is held, so the back end lets an e-mail account at its own data.
std::vector<std::string> document_headers(engine::SceneTree& tree, const char* function);

// POSTs `prepare_data_to_update` as JSON to updateUserInfo for the player's id; false when the
// request could not be sent (one still in flight, no transport).
bool post_player_document(engine::HttpRequest& request, Global& global);

}  // namespace game
