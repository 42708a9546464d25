// A whole stage run headless: thirty creeps sent on level_1_1 past its six towers and its gate.
// Every creep leaves the stage once (dies, is taken by the gate or arrives), and the run is the
// same simulation at time scales 1, 2 and 14.

#include <gtest/gtest.h>

#include "game/battle/gates.h"
#include "tests/game/battle/stage_run.h"

namespace game {
namespace {

constexpr int kCreeps = 30;
constexpr int kStepsBetweenSends = 30;  // half a second, as a send button of a fast creep
constexpr std::int64_t kSent[] = {1, 2, 3, 12, 14};

struct RunResult {
  StageCounts stage;
  int gate_takes = 0;
  bool operator==(const RunResult&) const = default;
};

std::ostream& operator<<(std::ostream& out, const RunResult& r) { return out << r.stage << ", gate takes " << r.gate_takes; }

class BattleRunTest : public StageRunTest {
 public:
  RunResult run_stage(double time_scale) {
    LevelMapHandler& map = open_map(1, 2);
    Gates* gate = nullptr;
    for (engine::Node* child : map.children())
      if (auto* found = dynamic_cast<Gates*>(child)) gate = found;
    EXPECT_TRUE(gate);
    engine::NodeRef<Gates> gate_ref(gate);
    const std::int64_t gate_health = gate ? gate->health : 0;
    std::vector<std::int64_t> kinds;
    for (int i = 0; i < kCreeps; ++i) kinds.push_back(kSent[i % std::size(kSent)]);
    RunResult result;
    result.stage = send_and_run(map, kinds, kStepsBetweenSends, time_scale, 20000);
    EXPECT_TRUE(result.stage.all_left) << "every creep has left within the run";
    result.gate_takes = int(gate_ref ? gate_health - gate_ref->health : gate_health);
    return result;
  }
};

TEST_F(BattleRunTest, ThirtyCreepsAtRebirthSpeedEachLeaveOnce) {
  const RunResult run = run_stage(14);
  SCOPED_TRACE(testing::Message() << run);
  EXPECT_EQ(run.stage.deaths + run.stage.arrivals + run.gate_takes, kCreeps);
  EXPECT_EQ(run.stage.left_stage, kCreeps);
  EXPECT_EQ(run.stage.souls, 5 * run.stage.deaths);
  EXPECT_GT(run.stage.deaths, 0);
  EXPECT_GT(run.stage.arrivals, 0);
  EXPECT_EQ(run.gate_takes, 3);
}

TEST(BattleRunScales, TheSameRunAtTimeScalesOneTwoAndFourteen) {
  std::vector<RunResult> runs;
  for (double scale : {1.0, 2.0, 14.0}) {
    struct Run : BattleRunTest {
      void TestBody() override {}
    } fresh;
    runs.push_back(fresh.run_stage(scale));
  }
  EXPECT_EQ(runs[1], runs[0]) << runs[1] << " at 2 against " << runs[0] << " at 1";
  EXPECT_EQ(runs[2], runs[0]) << runs[2] << " at 14 against " << runs[0] << " at 1";
}

}  // namespace
}  // namespace game
