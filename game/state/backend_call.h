#pragma once
// A back-end call described once: its function and query give both the address it goes to and the
// headers it carries (a `Call`, see backend.h), so no call site names a function twice.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/http_request.h"
#include "game/state/backend.h"

namespace engine {
class SceneTree;
}

namespace game {

// The credential key under which the signed-in account's identity token is kept.
inline constexpr std::string_view kIdTokenCredential = "idToken";

namespace backend {

// `function` with `query` under the back-end address of the tree's settings, with the headers of
// `request_headers`; the token is the one the tree's credentials hold, read only for a call that
// needs the account's proof.
Call describe(const engine::SceneTree* tree, std::string_view function, std::initializer_list<QueryValue> query = {});

// Sends `call` through `request` (GET without a body unless a method and body are given).
engine::HttpRequestError send(engine::HttpRequest& request, Call call, engine::HttpMethod method = engine::HttpMethod::Get,
                              std::string body = {});

}  // namespace backend
}  // namespace game
