// The raid entered from the hub by a real pointer tap and drawn in a real SDL window under Xvfb: the
// road, the creeps walking it and the dragon mid-run, then the reward window over the field and the
// hub again. Set CREEPLINE_SHOTS_DIR to keep the shots.

#include <string>

#include "engine/scene/timer.h"
#include "engine/ui/button.h"
#include "game/modes/game_modes.h"
#include "game/raid/dragon_raid.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "tests/game/window/window_fixture.h"

namespace game {
namespace {

class RaidInWindow : public ScreensWindow {
 protected:
  void arrange() override {
    open_shell_of_a_known_player();
  }
};

TEST_F(RaidInWindow, FromTheHubTheRaidMidRunItsRewardWindowAndBackToTheHub) {
  Global& g = global(tree);
  g.deck = {1, 2, 3, 9};
  for (CreepRecord& record : g.Units) record.own = record.is_on_deck = record.id == 1 || record.id == 2 ||
                                                                       record.id == 3 || record.id == 9;
  auto* hub = shell->scenes()->get_node<GameModes>("GameModes");
  ASSERT_TRUE(hub);
  frames(2);
  tap(hub->dragon_raid().button);
  DragonRaid* raid = tree.first_in_group<DragonRaid>("dragon_raid");
  ASSERT_TRUE(raid);
  raid->raid_timer()->start(15);  // a short raid: the window test needs its middle and its end
  frames(600);  // ten seconds in: creeps on the road, the dragon firing
  EXPECT_FALSE(tree.nodes_in_group("Creeps").empty());
  Shot mid;
  shoot("raid_mid_run", mid, 0);
  EXPECT_GT(mid.varied({{0, 100}, {576, 700}}), 2000);
  // The road's end stays in sight above the dragon.
  const engine::Color road = engine::Color::rgb8(150, 118, 82);
  EXPECT_LT(mid.differing({{300, 500}, {8, 20}}, road), 40) << "the road beside the hit zone";

  for (int i = 0; i < 60 * 120 && !raid->proccessed_reward; ++i) frames(1);
  ASSERT_TRUE(raid->proccessed_reward);
  Shot reward;
  shoot("raid_reward", reward, 0);
  EXPECT_GT(reward.varied({{58, 300}, {460, 380}}), 300);
  // Nothing of the dragon over the window's panel below its rows.
  EXPECT_LT(reward.differing({{70, 620}, {436, 50}}, engine::Color::rgb8(40, 40, 56)), 40);

  for (int i = 0; i < 60 * 10 && tree.first_node_in_group("dragon_raid"); ++i) frames(1);
  EXPECT_FALSE(tree.first_node_in_group("dragon_raid"));
  EXPECT_TRUE(shell->scenes()->get_node<GameModes>("GameModes"));
}

}  // namespace
}  // namespace game
