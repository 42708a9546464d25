// The campaign played from the mode hub for thirteen levels: ten levels with their boss stages and
// prizes, a rebirth at level 19, and its fast replay up to its goal. Checked against the wallet,
// the levels and the saved file, and run twice: one physics step a frame, and fourteen a frame as
// time scale 14 runs them; both end in the same state.

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/ui_testing.h"
#include "game/battle/campaign_level.h"
#include "game/battle/deck_sender.h"
#include "game/battle/reborn_button.h"
#include "game/modes/game_modes.h"
#include "tests/game/battle/battle_fixture.h"

namespace game {
namespace {

constexpr std::int64_t kStartLevel = 9;
constexpr std::int64_t kRebirthAt = 19;
const std::vector<std::int64_t> kDeck = {1, 2, 3, 12};

struct RunEnd {
  std::int64_t level = 0, stage = 0, gold = 0, souls = 0, blood = 0;
  RebornState reborn;
  std::int64_t saved_level = 0, common_coins = 0, boxes = 0;
  bool operator==(const RunEnd& o) const {
    return level == o.level && stage == o.stage && gold == o.gold && souls == o.souls && blood == o.blood &&
           reborn.level == o.reborn.level && reborn.goal == o.reborn.goal && reborn.quantity == o.reborn.quantity &&
           reborn.is_active == o.reborn.is_active && saved_level == o.saved_level && common_coins == o.common_coins &&
           boxes == o.boxes;
  }
};

std::ostream& operator<<(std::ostream& out, const RunEnd& r) {
  return out << "L " << r.level << "-" << r.stage << ", gold " << r.gold << ", souls " << r.souls << ", blood "
             << r.blood << ", reborn " << r.reborn.level << "/" << r.reborn.goal << "/" << r.reborn.quantity
             << (r.reborn.is_active ? " active" : "") << ", saved L " << r.saved_level << ", coins " << r.common_coins
             << ", boxes " << r.boxes;
}

class CampaignRun : public BattleTest {
 public:
  void TestBody() override {}

  RunEnd play(int steps_per_frame) {
    state->deck = kDeck;
    // Creeps far above the towers: every stage is won by its arrivals.
    for (std::int64_t id : kDeck) state->Units.find(id)->level = encrypt(500);
    state->currentLevel = kStartLevel;
    state->current_sub_level = 1;
    const double frame = steps_per_frame * engine::SceneTree::kPhysicsStep;
    EXPECT_TRUE(engine::ui_testing::press(tree, "Game/PlayerUi/Control/Bottom/MainButton"));
    EXPECT_TRUE(engine::ui_testing::press(game->scenes()->get_node<GameModes>("GameModes")->dungeon_button()));
    bool auto_on = false, reborn = false;
    for (int i = 0; i < 400'000; ++i) {
      services.step(1, frame);
      Main* stage = tree.first_in_group<Main>("main");
      if (!stage || stage->ended()) continue;
      if (!auto_on && engine::ui_testing::press(stage->deck()->auto_button())) auto_on = true;
      if (!reborn && state->currentLevel >= kRebirthAt && stage->reborn()->visible) {
        EXPECT_TRUE(engine::ui_testing::press(stage->reborn()));
        EXPECT_TRUE(engine::ui_testing::press(stage->reborn()->window()->yes()));
        reborn = true;
      }
      if (reborn && !state->reborn.is_active) break;
    }
    RunEnd end;
    end.level = state->currentLevel;
    end.stage = state->current_sub_level;
    end.gold = state->get_gold();
    end.souls = state->get_soul();
    end.blood = state->get_blood();
    end.reborn = state->reborn;
    const std::optional<PlayData> saved = save(tree).load_play_data();
    if (saved) {
      const engine::Variant* level = saved->data.as_dictionary().find("data")->as_dictionary().find("level");
      end.saved_level = level->as_dictionary().find("level")->get_int(0);
    }
    end.common_coins = *state->avatar_coins.find("common");
    end.boxes = state->get_chest("common");
    return end;
  }
};

TEST(CampaignRunTest, TenLevelsABossEachAndARebirthTheSameAtOneAndFourteenStepsAFrame) {
  std::vector<RunEnd> runs;
  for (int steps : {1, 14}) runs.push_back(CampaignRun().play(steps));
  const RunEnd& run = runs[0];
  SCOPED_TRACE(testing::Message() << run);
  // Ten boss stages won on the way up (levels 10 to 19 reached) and three in the replay (10 to 12).
  const std::int64_t levels_reached = (10 + 19) * 10 / 2 + (10 + 11 + 12);
  EXPECT_EQ(run.level, 12);
  EXPECT_EQ(run.stage, 1);
  EXPECT_EQ(run.reborn.goal, 12);
  EXPECT_EQ(run.reborn.level, 36);
  EXPECT_EQ(run.reborn.quantity, 1);
  EXPECT_FALSE(run.reborn.is_active);
  EXPECT_EQ(run.blood, 35 * 13 + levels_reached);
  EXPECT_GE(run.gold, 75 * levels_reached) << "the prizes, and what chests paid";
  EXPECT_EQ(run.souls, 120 * levels_reached) << "no creep died";
  EXPECT_EQ(run.saved_level, 12) << "the stage start saved the play-data file";
  EXPECT_EQ(run.boxes, 5) << "a common box a boss, held up to five";
  EXPECT_EQ(runs[1], runs[0]) << runs[1] << " at fourteen steps a frame";
}

}  // namespace
}  // namespace game
