// The shop against the real local back end over HTTPS: a pack bought by taps through the
// confirmation window sends one shop event, the shop is locked while it is in flight, and the
// back end's reply unlocks it.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/services/curl_transport.h"
#include "engine/services/test_services.h"
#include "engine/ui/button.h"
#include "engine/ui/gui_router.h"
#include "engine/ui/ui_testing.h"
#include "game/boot/first_scenes.h"
#include "game/boot/install_game.h"
#include "game/rewards/confirmation_window.h"
#include "game/rewards/shop.h"
#include "game/shell/game_scene.h"
#include "game/state/global.h"
#include "game/state/save.h"
#include "game/state/singletons.h"
#include "tests/e2e/support/backend_process.h"

namespace game {
namespace {

// The real transport, counting what is sent to each back-end function.
class CountingTransport final : public engine::HttpTransport {
 public:
  explicit CountingTransport(std::unique_ptr<engine::HttpTransport> inner) : inner_(std::move(inner)) {}
  Ticket start(engine::HttpRequestData request) override {
    if (request.url.find("saveTrackEvent") != std::string::npos) ++events;
    return inner_->start(std::move(request));
  }
  std::optional<engine::HttpResponse> take(Ticket ticket) override { return inner_->take(ticket); }
  void cancel(Ticket ticket) override { inner_->cancel(ticket); }
  int events = 0;

 private:
  std::unique_ptr<engine::HttpTransport> inner_;
};

class ShopAgainstBackend : public ::testing::Test {
 protected:
  ShopAgainstBackend() {
    services.settings().set(engine::setting::kBackendUrl, backend.base_url());
    engine::CurlOptions options;
    options.ca_file = backend.ca_file();
    auto counting = std::make_unique<CountingTransport>(std::make_unique<engine::CurlTransport>(options));
    transport = counting.get();
    tree.provide<engine::HttpTransport>(std::move(counting));
    install_game(tree);
    engine::GuiRouter::install(tree);
    PlayData record;
    record.id = "e2e-shop-player";
    record.terms = true;
    save(tree).save_play_data(record);
    global(tree).player_name = "Buyer";
  }

  bool run_until(const std::function<bool()>& done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      services.step(1, 0.1);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }

  e2e::BackendProcess backend;
  engine::TestServices services;
  engine::SceneTree& tree = services.tree;
  CountingTransport* transport = nullptr;
};

TEST_F(ShopAgainstBackend, AConfirmedPurchaseSendsOneEventAndUnlocksTheShop) {
  Game& shell = open_game_scene(tree);
  Global& state = global(tree);
  state.receive_gems(100, true);
  services.step();
  ASSERT_TRUE(engine::ui_testing::press(shell.get_node<engine::Button>("PlayerUi/Control/Bottom/ShopButton")));
  services.step();
  auto* shop = shell.get_node<Shop>("Scenes/Shop");
  ASSERT_NE(shop, nullptr);
  ASSERT_TRUE(engine::ui_testing::press(shop->slot("Gold", "small").button));
  services.step();
  auto* dialog = shop->get_node<ConfirmationWindow>("ConfirmationWindow");
  ASSERT_NE(dialog, nullptr);
  engine::ui_testing::press_within_one_frame(dialog->confirm_button(), 2);

  EXPECT_EQ(state.get_gems(), 70);
  EXPECT_EQ(state.get_gold(), 6666);
  EXPECT_TRUE(state.track_event_state);
  services.step();
  EXPECT_TRUE(shop->processing_overlay()->visible);
  EXPECT_TRUE(shop->slot("Gold", "medium").button->disabled);

  ASSERT_TRUE(run_until([&] { return !state.track_event_state; }));
  services.step();
  EXPECT_FALSE(shop->processing_overlay()->visible);
  EXPECT_FALSE(shop->slot("Gold", "medium").button->disabled);
  EXPECT_EQ(transport->events, 1);
}

}  // namespace
}  // namespace game
