#pragma once
// A game tree with a play-data file, the shell's event tracker under a node of group "game", and
// presses that a test can make twice within one frame.

#include <string>

#include "engine/scene/input_event.h"
#include "engine/ui/control.h"
#include "engine/ui/gui_router.h"
#include "engine/ui/ui_testing.h"
#include "game/state/event_save.h"
#include "tests/game/game_tree_fixture.h"

namespace game {

class RewardsTest : public GameTreeTest {
 protected:
  RewardsTest() {
    write_play_data("player-1", "");
    auto* game = tree.root()->add_child_new<engine::Node>("Game");
    game->add_to_group("game");
    tracker = game->add_child_new<EventSave>();
    services.http().on("saveTrackEvent", engine::ScriptedTransport::reply(200, "{}"));
  }

  // Presses the control `times` times within one frame.
  void press_within_one_frame(const engine::Control& control, int times = 2) {
    ASSERT_TRUE(engine::ui_testing::press_within_one_frame(control, times));
  }

  std::size_t tracked_events() { return services.http().requests_to("saveTrackEvent").size(); }

  EventSave* tracker = nullptr;
};

}  // namespace game
