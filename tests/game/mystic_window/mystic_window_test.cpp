// The mystic run played in a real window with real pointer taps: the hub's mystic entry, the mystic
// menu's start button, a pick on an offer card, the run mid-way with its boss and roads, the
// power-up panel after the boss falls, a choice, and the shell's Main button back to the hub.
// Set CREEPLINE_SHOTS_DIR to keep the shots.

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "game/modes/game_modes.h"
#include "game/mystic/card_to_be_selected.h"
#include "game/mystic/mystic.h"
#include "game/mystic/mystic_boss.h"
#include "game/mystic/mystic_power_up.h"
#include "game/mystic/mystic_select_screen.h"
#include "game/shell/menu_entries.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "tests/game/window/window_fixture.h"

namespace game {
namespace {

class MysticInWindow : public ScreensWindow {
 protected:
  void SetUp() override {
    ScreensWindow::SetUp();
    if (HasFatalFailure()) return;
    // A goblin assassin alone: one that reaches the first boss fells it.
    for (CreepRecord& record : global(tree).Units) record.own = record.id == 41;
    open_shell_of_a_known_player();
  }

  template <class T>
  T* screen() const {
    for (engine::Node* node : shell->scenes()->children())
      if (auto* found = dynamic_cast<T*>(node); found && !found->is_queued_for_deletion()) return found;
    return nullptr;
  }
};

TEST_F(MysticInWindow, FromTheHubIntoARunThroughItsPowerUpChoiceAndBack) {
  auto* hub = screen<GameModes>();
  ASSERT_TRUE(hub);
  tap(hub->mystic().button);
  auto* menu = screen<MysticSelectScreen>();
  ASSERT_TRUE(menu);
  tap(menu->start_button());
  Mystic* run = menu->run();
  ASSERT_TRUE(run);
  frames(40);  // the cards' first draws
  CardToBeSelected* card = run->cards()[0];
  ASSERT_EQ(card->creep.id, 41);
  tap(card->select_button());
  EXPECT_EQ(run->rarity_coins.at("legendary"), 2);

  frames(150);  // the creep on its road, the boss waiting
  ASSERT_FALSE(tree.nodes_in_group("Creeps").empty());
  Shot mid;
  shoot("mystic_mid_run", mid, 0);
  const engine::Color ground = engine::Color::rgb8(38, 30, 58);
  EXPECT_GT(mid.differing({{0, 140}, {576, 580}}, ground), 8000) << "the boss, its bar and the roads";
  EXPECT_GT(mid.differing({{12, 724}, {552, 200}}, ground), 20000) << "the offer cards";

  for (int i = 0; i < 60 * 20 && !run->choice_open(); ++i) frames(1);
  ASSERT_TRUE(run->choice_open());
  ASSERT_TRUE(tree.paused());
  Shot choice;
  shoot("mystic_power_up", choice, 10);
  const engine::Rect2 panel = run->power_up_panel()->global_rect();
  EXPECT_GT(choice.varied(panel), 6000) << "the title, the coins paid and three choices";

  const std::vector<MysticPowerUp*> choices = run->choices();
  ASSERT_EQ(choices.size(), 3u);
  const std::string picked = choices[1]->type;
  tap(choices[1]);
  EXPECT_FALSE(tree.paused());
  EXPECT_EQ(run->mystic_powerup.at(picked).level, 1);
  ASSERT_TRUE(run->boss());
  EXPECT_EQ(run->boss()->level, 2);

  tap("PlayerUi/Control/Bottom/" + std::string(menu_entries()[kMainEntry].button));
  EXPECT_TRUE(screen<GameModes>());
  EXPECT_TRUE(tree.nodes_in_group("Mystic").empty());
}

// A run ended with coins only of rarities the player owns no creep of: the end panel says so, and
// its Close (then the menu's Start) begins again; the menu's drops panel opens and closes.
TEST_F(MysticInWindow, TheEndPanelSaysWhyCoinsAreLeftAndLeadsBackToTheMenu) {
  auto* hub = screen<GameModes>();
  ASSERT_TRUE(hub);
  tap(hub->mystic().button);
  auto* menu = screen<MysticSelectScreen>();
  ASSERT_TRUE(menu);
  tap(menu->drops_button());
  ASSERT_TRUE(menu->drops_panel()->visible);
  Shot drops;
  shoot("mystic_drops", drops, 5);
  EXPECT_GT(drops.varied(menu->drops_panel()->global_rect()), 4000) << "the coins and the note";
  tap(menu->drops_panel()->get_node<engine::Control>("Close"));
  EXPECT_FALSE(menu->drops_panel()->visible);

  tap(menu->start_button());
  Mystic* run = menu->run();
  ASSERT_TRUE(run);
  run->rarity_coins = {{"common", 14}, {"uncommon", 8}, {"rare", 5}, {"legendary", 0}};  // no creep of these
  frames(10);
  ASSERT_TRUE(run->ended());
  Shot end;
  shoot("mystic_end", end, 5);
  EXPECT_TRUE(run->end_note()->visible);
  EXPECT_GT(end.varied(run->end_note()->global_rect()), 800) << "the note is written";
  tap(run->end_close());
  EXPECT_EQ(menu->run(), nullptr);
  tap(menu->start_button());
  EXPECT_NE(menu->run(), nullptr);
}

}  // namespace
}  // namespace game
