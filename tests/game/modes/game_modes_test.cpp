// The mode hub's campaign entry.

#include <gtest/gtest.h>

#include "engine/services/audio_stream_player.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_testing.h"
#include "game/battle/level_transition.h"
#include "game/modes/game_modes.h"
#include "game/shell/game_scene.h"
#include "game/state/constants.h"
#include "tests/game/battle/battle_fixture.h"

namespace game {
namespace {

// Opens the hub from the main menu and follows its dungeon button into the level transition. The
// two presses come before a frame has run, while the hub still exists, so the single child left
// afterwards proves that the second one was ignored.
TEST_F(BattleTest, TheEndlessDungeonButtonOpensTheCampaignThroughTheTransitionOnce) {
  auto* dungeon_music = tree.root()->add_child_new<engine::AudioStreamPlayer>("Dungeon", "Music/dungeon.ogg", 1);
  dungeon_music->add_to_group("musics");
  game->main_menu();
  step();
  auto* hub = game->scenes()->get_node<GameModes>("GameModes");
  ASSERT_TRUE(hub);
  EXPECT_EQ(state->game_state, Constants::GAME_MODE_SELECTION);
  // Any value other than 1 would do; the hub has to put it back within the next frame.
  tree.set_time_scale(14);
  step();
  EXPECT_EQ(tree.time_scale(), 1) << "the hub keeps the time scale at 1";

  hub->dungeon_button()->pressed.emit();
  hub->dungeon_button()->pressed.emit();  // twice before the hub is gone: one transition
  EXPECT_EQ(state->last_screen, "DUNGEON_BUTTON");
  EXPECT_EQ(state->game_state, Constants::IDLE);
  EXPECT_TRUE(dungeon_music->playing());
  // The hub leaves the scene holder during this frame, so its absence can be checked only
  // afterwards.
  step();
  EXPECT_EQ(game->scenes()->get_node("GameModes"), nullptr);
  ASSERT_EQ(game->scenes()->child_count(), 1u);
  auto* transition = dynamic_cast<LevelTransition*>(game->scenes()->get_child(0));
  ASSERT_TRUE(transition);
  EXPECT_FALSE(transition->is_retrying);
}

}  // namespace
}  // namespace game
