// The raid drawn in a real SDL window under Xvfb: the road, the creeps walking it and the dragon
// mid-run, then the reward window over the field. Set CREEPLINE_SHOTS_DIR to keep the shots.

#include <string>

#include "game/raid/dragon_raid.h"
#include "tests/game/window/window_fixture.h"

namespace game {
namespace {

class RaidInWindow : public ScreensWindow {
 protected:
  void arrange() override {
    open_shell_of_a_known_player();
  }
};

TEST_F(RaidInWindow, TheRaidMidRunAndItsRewardWindowAreDrawn) {
  auto made = tree.scenes().instance_as<DragonRaid>(std::string(DragonRaid::kScenePath));
  ASSERT_TRUE(made);
  DragonRaid* raid = shell->scenes()->add_child(std::move(made));
  frames(600);  // ten seconds in: creeps on the road, the dragon firing
  EXPECT_FALSE(tree.nodes_in_group("Creeps").empty());
  EXPECT_GT(varied_in_shot("raid_mid_run", {{0, 100}, {576, 700}}, 0), 2000);

  for (int i = 0; i < 60 * 120 && !raid->proccessed_reward; ++i) frames(1);
  ASSERT_TRUE(raid->proccessed_reward);
  EXPECT_GT(varied_in_shot("raid_reward", {{58, 300}, {460, 380}}, 0), 300);
}

}  // namespace
}  // namespace game
