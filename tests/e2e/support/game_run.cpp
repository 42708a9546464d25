#include "tests/e2e/support/game_run.h"

#include <vector>
#include <memory>

#include "engine/services/curl_transport.h"
#include "engine/ui/gui_router.h"
#include "game/boot/install_game.h"
#include "tests/game/returning_player.h"

namespace e2e {

// The real transport, counting the requests to each back-end function (the last part of the address).
class GameRun::CountingTransport final : public engine::HttpTransport {
 public:
  explicit CountingTransport(std::unique_ptr<engine::HttpTransport> inner) : inner_(std::move(inner)) {}
  Ticket start(engine::HttpRequestData request) override {
    addresses_.push_back(request.url);
    return inner_->start(std::move(request));
  }
  std::optional<engine::HttpResponse> take(Ticket ticket) override { return inner_->take(ticket); }
  void cancel(Ticket ticket) override { inner_->cancel(ticket); }

  int sent(std::string_view function) const {
    int count = 0;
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
  transport_ = counting.get();
  tree.provide<engine::HttpTransport>(std::move(counting));
  engine::GuiRouter::install(tree);
}

void GameRun::store_returning_player(const std::string& id, const std::string& name) {
  game::install_game(tree);
  game::store_returning_player(tree, id, name);
}

int GameRun::sent(std::string_view function) const { return transport_->sent(function); }

}  // namespace e2e
