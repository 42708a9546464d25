// Escape, the desktop's back request, played with real X key events: it closes the window the
// player sees on top (options with its flag list, the change-name window, the creep collection, the
// leave-fight question) and leaves what lies beneath.

#include "engine/ui/button.h"
#include "game/battle/level_transition.h"
#include "game/creeps/deck_builder.h"
#include "game/modes/game_modes.h"
#include "game/shell/menu_confirmation.h"
#include "game/shell/menu_entries.h"
#include "game/shell/options/options.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "tests/game/window/window_fixture.h"

namespace game {
namespace {

class BackWindow : public ScreensWindow {
 protected:
  void arrange() override { open_shell_of_a_known_player(); }

  void tap_menu(std::size_t entry) { tap("PlayerUi/Control/Bottom/" + std::string(menu_entries()[entry].button)); }
  engine::Node* screen(const char* name) const { return shell->scenes()->get_node_or_null(name); }
};

TEST_F(BackWindow, EscapeClosesTheOptionsWindowAndWhatItOpened) {
  tap("PlayerUi/Options");
  ASSERT_NE(screen("Options"), nullptr);
  tap("Scenes/Options/Panel/Flag");
  frames(int(Options::kFlagListDelay * 60) + 5);
  ASSERT_NE(shell->get_node_or_null("Scenes/Options/FlagsList"), nullptr);
  press_escape();
  EXPECT_EQ(shell->get_node_or_null("Scenes/Options/FlagsList"), nullptr);
  EXPECT_NE(screen("Options"), nullptr);  // only the list on top went
  press_escape();
  EXPECT_EQ(screen("Options"), nullptr);
  EXPECT_FALSE(tree.paused());
}

TEST_F(BackWindow, EscapeClosesTheChangeNameWindowAndTheCreepCollection) {
  tap_menu(kMainEntry);
  auto* hub = dynamic_cast<GameModes*>(screen("GameModes"));
  ASSERT_NE(hub, nullptr);
  tap(hub->change_name_button());
  frames(3);
  ASSERT_NE(hub->find_child("ChangeName"), nullptr);
  press_escape();
  EXPECT_EQ(hub->find_child("ChangeName"), nullptr);

  tap("PlayerUi/Control/Bottom/DeckButton");
  auto* deck = dynamic_cast<DeckBuilder*>(screen("Controls"));
  ASSERT_NE(deck, nullptr);
  tap(deck->collection_button());
  frames(3);
  ASSERT_NE(deck->get_node_or_null("CardsCollection"), nullptr);
  press_escape();
  frames(3);
  EXPECT_EQ(deck->get_node_or_null("CardsCollection"), nullptr);
  EXPECT_NE(screen("Controls"), nullptr);
}

TEST_F(BackWindow, EscapeAnswersNoToTheLeaveFightQuestion) {
  tap_menu(kMainEntry);
  auto* hub = dynamic_cast<GameModes*>(screen("GameModes"));
  ASSERT_NE(hub, nullptr);
  tap(hub->dungeon_button());
  services.step(int(LevelTransition::kSeconds * 60) + 10);
  ASSERT_EQ(global(tree).game_state, "idle");
  tap("PlayerUi/Control/BottomConfirmation/ConfShopButton");
  ASSERT_TRUE(shell->confirmation()->visible);
  press_escape();
  EXPECT_FALSE(shell->confirmation()->visible);
  EXPECT_FALSE(tree.paused());
  EXPECT_EQ(global(tree).game_state, "idle");  // still in the fight
}

}  // namespace
}  // namespace game
