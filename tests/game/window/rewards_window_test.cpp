// The rewards screens drawn in a real window and played with pointer taps: a legendary box bought in
// the shop through its confirmation window and opened on the lucky boxes screen, the prize screen
// with its six prizes, the quests screen and the shop's free deals.

#include "engine/ui/button.h"
#include "game/rewards/chest.h"
#include "game/rewards/chests.h"
#include "game/rewards/prize.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/ui/layout.h"
#include "game/ui/services_access.h"
#include "tests/game/window/window_fixture.h"

namespace game {
namespace {

class RewardsWindow : public ScreensWindow {
 protected:
  void arrange() override {
    services.http().on("saveTrackEvent", engine::ScriptedTransport::reply(200, "{}"));
    open_shell_of_a_known_player();
  }
  // The shop's legendary box pack, pressed: its confirmation window opens.
  void ask_for_a_legendary_box() {
    global(tree).receive_gems(500, true);
    tap("PlayerUi/Control/Bottom/ShopButton");
    tap("Scenes/Shop/ChestButton");
    tap("Scenes/Shop/Chest/huge");
  }
};

TEST_F(RewardsWindow, ABoxBoughtInTheShopOpensIntoSixPrizes) {
  Global& state = global(tree);
  ask_for_a_legendary_box();
  EXPECT_GT(varied_in_shot("shop_confirmation", {{48, 260}, {480, 480}}), 5000);
  tap("Scenes/Shop/ConfirmationWindow/Panel/Confirm");
  EXPECT_EQ(state.get_gems(), 70);
  EXPECT_EQ(state.get_chest("legendary"), 1);
  frames(30);  // the dialog's closing animation

  tap("PlayerUi/Control/Bottom/ChestButton");
  EXPECT_GT(varied_in_shot("lucky_boxes", {{24, 740}, {112, 112}}), 2000);
  tap("Scenes/Chests/legendary/legendary1");
  EXPECT_EQ(state.get_chest("legendary"), 0);
  auto* shown = tree.root()->get_node<prize>("Game/prize");
  ASSERT_NE(shown, nullptr);
  for (std::size_t i = 0; i < prize::kPlaces.size(); ++i) EXPECT_GT(shown->place(i)->child_count(), 0u) << i;
  EXPECT_GT(varied_in_shot("six_prizes", {{24, 220}, {528, 440}}, 70), 20000);  // after the opening
  tap(shown->ok_button());
  EXPECT_FALSE(tree.paused());
  EXPECT_EQ(tree.root()->get_node_or_null("Game/prize"), nullptr);
}

// A full stock, five boxes of every rarity, shows every box whole on the screen, the fifth of each
// row too, and the fifth legendary box opens at a tap on it.
TEST_F(RewardsWindow, AFullStockShowsEveryBoxWholeAndTheLastOneOpens) {
  Global& state = global(tree);
  for (const char* rarity : {"common", "uncommon", "rare", "legendary"})
    for (int i = 0; i < Chests::kPlaces; ++i) state.add_new_chest(rarity);
  tap("PlayerUi/Control/Bottom/ChestButton");
  auto* screen = shell->scenes()->get_node<Chests>("Chests");
  ASSERT_NE(screen, nullptr);
  Shot shot;
  shoot("lucky_boxes_full", shot);
  const engine::Rect2 screen_area{{0, 0}, {ui::kViewportWidth, ui::kViewportHeight}};
  for (std::size_t row = 0; row < 4; ++row) {
    ASSERT_EQ(screen->row(row)->child_count(), static_cast<std::size_t>(Chests::kPlaces)) << row;
    for (engine::Node* node : screen->row(row)->children()) {
      const auto* box = static_cast<engine::Control*>(node);
      const engine::Rect2 r = box->global_rect();
      EXPECT_GE(r.position.x, screen_area.position.x) << box->name();
      EXPECT_LE(r.end().x, screen_area.end().x) << box->name();
      EXPECT_GT(shot.varied(r), int(r.size.x * r.size.y / 4)) << box->name() << " is drawn";
    }
  }
  tap("Scenes/Chests/legendary/legendary5");
  EXPECT_EQ(state.get_chest("legendary"), Chests::kPlaces - 1);
}

TEST_F(RewardsWindow, TheQuestsScreenAndTheFreeDealsDraw) {
  tap("PlayerUi/Control/Bottom/OptionsButton");
  EXPECT_GT(varied_in_shot("quests", {{24, 222}, {528, 640}}), 20000);
  tap("PlayerUi/Control/Bottom/ShopButton");
  tap("Scenes/Shop/DailyButton");
  EXPECT_GT(varied_in_shot("free_deals", {{24, 176}, {528, 616}}), 20000);
}

// The quests screen closed with its X gives way to the hub, and its menu button opens it again.
TEST_F(RewardsWindow, TheQuestsXLeadsToTheHubAndTheQuestsButtonOpensItAgain) {
  tap("PlayerUi/Control/Bottom/OptionsButton");
  ASSERT_NE(shell->scenes()->get_node_or_null("Quests"), nullptr);
  tap("Scenes/Quests/Close");
  frames(3);
  EXPECT_EQ(shell->scenes()->get_node_or_null("Quests"), nullptr);
  ASSERT_NE(shell->scenes()->get_node_or_null("GameModes"), nullptr);
  EXPECT_GT(varied_in_shot("quests_closed_to_hub", {{16, 224}, {544, 480}}), 20000) << "the hub is drawn, not a blank page";
  tap("PlayerUi/Control/Bottom/OptionsButton");
  EXPECT_NE(shell->scenes()->get_node_or_null("Quests"), nullptr);
}

// The shop's close action: a tap on the dimmed screen beside the dialog closes it, buying nothing.
TEST_F(RewardsWindow, ATapBesideTheShopsDialogClosesIt) {
  Global& state = global(tree);
  ask_for_a_legendary_box();
  ASSERT_NE(tree.root()->get_node_or_null("Game/Scenes/Shop/ConfirmationWindow"), nullptr);
  tap_at({20, 200});
  frames(30);  // the dialog's closing animation
  EXPECT_EQ(tree.root()->get_node_or_null("Game/Scenes/Shop/ConfirmationWindow"), nullptr);
  EXPECT_EQ(state.get_gems(), 500);
  EXPECT_EQ(state.get_chest("legendary"), 0);
}

TEST_F(RewardsWindow, AnOpenFreeDealTakesATapThroughTheProcessingCover) {
  Global& state = global(tree);
  const auto now = static_cast<std::int64_t>(clock_of(tree).unix_time());
  for (FreeDealSlot& slot : state.daily_free.values) slot.startedAt = now - 3600;
  tap("PlayerUi/Control/Bottom/ShopButton");
  tap("Scenes/Shop/DailyButton");
  state.track_event_state = true;  // a purchase is still being reported
  Shot covered;
  shoot("shop_processing", covered, 5);
  tap("Scenes/Shop/Daily/small");
  frames(5);  // the video plays and reports its reward
  EXPECT_EQ(state.get_gold(), 380);  // the small deal's gold at level 1
  EXPECT_FALSE(state.daily_free.find("one")->available);
}

}  // namespace
}  // namespace game
