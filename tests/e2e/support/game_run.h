#pragma once
// One run of the game against the real back end of an end-to-end test: its own data folder and
// credentials, settings that name the back end and its identity service, and the real HTTPS
// transport, which counts what is sent to each back-end function.
//
//   e2e::BackendProcess backend;
//   e2e::GameRun run(backend);
//   run.store_returning_player("e2e-player", "Buyer");
//   game::open_game_scene(run.tree);
//   ASSERT_TRUE(run.run_until([&] { return ...; }));

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/http_transport.h"
#include "engine/services/test_services.h"
#include "game/state/backend_call.h"
#include "tests/e2e/support/backend_process.h"
#include "tests/e2e/support/waiting.h"

namespace e2e {

class GameRun {
 public:
  explicit GameRun(const BackendProcess& backend);

  // A player who accepted the terms and has a name, stored before the game scene opens.
  void store_returning_player(const std::string& id, const std::string& name);
  // Runs the game until `done` (see waiting.h); false when it is not done in time.
  bool run_until(const std::function<bool()>& done) { return e2e::run_until(services, done); }
  // Requests sent so far whose address names the back-end function.
  int sent(std::string_view function) const;
  // Sends `body` to the call from the tree (a POST unless `method` says otherwise) and waits for the
  // reply; nothing when it was not sent or did not come in time.
  std::optional<engine::HttpResponse> call(game::backend::Call address, std::string body,
                                           engine::HttpMethod method = engine::HttpMethod::Post);

  engine::TestServices services;
  engine::SceneTree& tree = services.tree;

 private:
  class CountingTransport;
  CountingTransport* transport_ = nullptr;
};

// A test against one back end with one run of the game.
class GameAgainstBackend : public ::testing::Test {
 protected:
  BackendProcess backend;
  GameRun run{backend};
  engine::TestServices& services = run.services;
  engine::SceneTree& tree = run.tree;
};

}  // namespace e2e
