/*
 * Joins the pure address and header builders to the running tree, which supplies the base address
 * and the stored identity token, and hands the finished call to an HTTP request.
 */
#include "game/state/backend_call.h"

#include "engine/scene/scene_tree.h"
#include "engine/services/credentials.h"
#include "game/ui/services_access.h"

namespace game::backend {
namespace {

// A missing credential service and a missing token both give an empty string, for which
// request_headers adds no Authorization.
std::string account_token(const engine::SceneTree& tree) {
  auto* credentials = tree.service<engine::Credentials>();
  std::optional<std::string> token = credentials ? credentials->load(kIdTokenCredential) : std::nullopt;
  return token.value_or(std::string());
}

}  // namespace

Call describe(const engine::SceneTree* tree, std::string_view function, std::initializer_list<QueryValue> query) {
  // Without a tree the address has no base and no token is sent, even for a call that needs proof.
  if (!tree) return {address({}, function, query), request_headers(function)};
  std::string token = needs_account_proof(function) ? account_token(*tree) : std::string();
  return {address(backend_base(*tree), function, query), request_headers(function, token)};
}

engine::HttpRequestError send(engine::HttpRequest& request, Call call, engine::HttpMethod method, std::string body) {
  return request.request(std::move(call.address), std::move(call.headers), method, std::move(body));
}

}  // namespace game::backend
