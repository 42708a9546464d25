// Stages run headless with creeps whose abilities act: every creep of the catalogue on every map
// leaves its stage once, and a run with auras, raises, forms and frogs is the same simulation at
// time scales 1, 2 and 14.

#include <gtest/gtest.h>

#include "tests/game/battle/raising_host.h"
#include "tests/game/battle/stage_run.h"

namespace game {
namespace {

constexpr int kStepsBetweenSends = 20;
constexpr int kFrameCap = 40000;
constexpr int kCampaignMaps = 5;
constexpr std::int64_t kStrongTowers = 15;  // a dungeon level whose towers kill some of the run, not all
// Auras, the skeleton king with a skeleton, the necromancer, the alchemist and the leaf, stone,
// frenzy, frogs, mummies, the warlock, the assassin and the pirates.
constexpr std::int64_t kAbilityCreeps[] = {4, 8, 9, 15, 17, 16, 37, 22, 10, 10, 39, 39, 38, 41, 6, 7, 11, 28, 31, 20};

struct RunResult {
  StageCounts stage;
  int raised = 0;
  bool operator==(const RunResult&) const = default;
};

std::ostream& operator<<(std::ostream& out, const RunResult& r) { return out << r.stage << ", raised " << r.raised; }

class AbilitiesRunTest : public StageRunTest {
 public:
  RunResult run_stage(int stage, const std::vector<std::int64_t>& kinds, double time_scale, std::int64_t level = 3) {
    LevelMapHandler& map = open_map(stage, level);
    auto* host = main->add_child_new<RaisingHost>(*map.path());
    RunResult result;
    result.stage = send_and_run(map, kinds, kStepsBetweenSends, time_scale, kFrameCap);
    result.raised = int(host->bodies.size());
    return result;
  }
};

TEST_F(AbilitiesRunTest, EveryCreepOfTheCatalogueLeavesEachMapOnceAtRebirthSpeed) {
  std::vector<std::int64_t> every_kind;
  for (std::int64_t kind = 1; kind <= 45; ++kind)
    if (state->Units.find(kind)) every_kind.push_back(kind);
  ASSERT_EQ(every_kind.size(), 45u);
  for (int stage = 1; stage <= kCampaignMaps; ++stage) {
    SCOPED_TRACE(testing::Message() << "map " << stage);
    state->total_died_creeps = 0;
    main = nullptr;
    const RunResult run = run_stage(stage, every_kind, 14);
    SCOPED_TRACE(testing::Message() << run);
    EXPECT_TRUE(run.stage.all_left);
    EXPECT_EQ(run.stage.left_stage, 45 + run.raised);
    main->queue_free();
    step();
  }
}

TEST(AbilitiesRunScales, TheSameRunWithAbilitiesAtTimeScalesOneTwoAndFourteen) {
  std::vector<RunResult> runs;
  for (double scale : {1.0, 2.0, 14.0}) {
    struct Run : AbilitiesRunTest {
      void TestBody() override {}
    } fresh;
    runs.push_back(fresh.run_stage(1, {std::begin(kAbilityCreeps), std::end(kAbilityCreeps)}, scale, kStrongTowers));
  }
  EXPECT_TRUE(runs[0].stage.all_left) << runs[0];
  EXPECT_GT(runs[0].stage.deaths, 0) << runs[0];
  EXPECT_EQ(runs[1], runs[0]) << runs[1] << " at 2 against " << runs[0] << " at 1";
  EXPECT_EQ(runs[2], runs[0]) << runs[2] << " at 14 against " << runs[0] << " at 1";
}

}  // namespace
}  // namespace game
