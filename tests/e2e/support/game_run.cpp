/*
 * Binds a game tree to a running back end: the constructor writes its addresses, key and
 * certificate file into the settings, then provides the tree with a curl transport wrapped in a
 * counting one. Requests started through that wrapper have their address recorded before being
 * passed on, and the count of requests per function is read from this list. A direct call adds a
 * temporary request node and steps the services until its reply lands.
 */
#include "tests/e2e/support/game_run.h"

#include <vector>
#include <memory>

#include "engine/services/curl_transport.h"
#include "engine/services/http_request.h"
#include "engine/ui/gui_router.h"
#include "game/boot/install_game.h"
#include "tests/game/returning_player.h"

namespace e2e {

// The real transport, counting the requests to each back-end function (the last part of the address).
class GameRun::CountingTransport final : public engine::HttpTransport {
 public:
  explicit CountingTransport(std::unique_ptr<engine::HttpTransport> inner) : inner_(std::move(inner)) {}
  Ticket start(engine::HttpRequestData request) override {
    // Copied before the next line moves the request away.
    addresses_.push_back(request.url);
    return inner_->start(std::move(request));
  }
  std::optional<engine::HttpResponse> take(Ticket ticket) override { return inner_->take(ticket); }
  void cancel(Ticket ticket) override { inner_->cancel(ticket); }

  int sent(std::string_view function) const {
    int count = 0;
    // Plain substring match: an address counts once however often it holds the text, and a name
    // that is part of a longer one matches both.
    for (const std::string& address : addresses_) count += address.find(function) != std::string::npos;
    return count;
  }

 private:
  std::unique_ptr<engine::HttpTransport> inner_;
  std::vector<std::string> addresses_;
};

GameRun::GameRun(const BackendProcess& backend) {
  services.settings().set(engine::setting::kBackendUrl, backend.base_url());
  services.settings().set(engine::setting::kIdentityUrl, backend.identity_url());
  services.settings().set(engine::setting::kIdentityKey, backend.identity_key());
  engine::CurlOptions options;
  options.ca_file = backend.ca_file();
  auto counting = std::make_unique<CountingTransport>(std::make_unique<engine::CurlTransport>(options));
  // The tree takes ownership on the next line, so this plain pointer has to be read first; it is
  // good for as long as the tree keeps the transport.
  transport_ = counting.get();
  tree.provide<engine::HttpTransport>(std::move(counting));
  engine::GuiRouter::install(tree);
}

void GameRun::store_returning_player(const std::string& id, const std::string& name) {
  // The game is installed into the tree first, because the player is then stored through that same
  // tree.
  game::install_game(tree);
  game::store_returning_player(tree, id, name);
}

int GameRun::sent(std::string_view function) const { return transport_->sent(function); }

std::optional<engine::HttpResponse> GameRun::call(game::backend::Call address, std::string body,
                                                  engine::HttpMethod method) {
  auto* request = tree.root()->add_child_new<engine::HttpRequest>("E2eRequest");
  std::optional<engine::HttpResponse> reply;
  request->request_completed.connect(request, [&reply](const engine::HttpResponse& r) { reply = r; });
  if (game::backend::send(*request, std::move(address), method, std::move(body)) != engine::HttpRequestError::Ok) {
    request->queue_free();
    return std::nullopt;
  }
  const bool done = run_until([&] { return reply.has_value(); });
  // The handler writes to the local reply by reference, so after a timeout too the node is queued
  // for removal and stepped once before this function returns.
  request->queue_free();
  services.step();
  return done ? reply : std::nullopt;
}

}  // namespace e2e
