// A whole stage run headless: thirty creeps sent on level_1_1 past its six towers and its gate.
// Every creep leaves the stage once (dies, is taken by the gate or arrives), and the run is the
// same simulation at time scales 1, 2 and 14.

#include <gtest/gtest.h>

#include "game/battle/dead_bodies.h"
#include "game/battle/gates.h"
#include "tests/game/battle/battle_fixture.h"

namespace game {
namespace {

constexpr int kCreeps = 30;
constexpr int kStepsBetweenSends = 30;  // half a second, as a send button of a fast creep
constexpr std::int64_t kSent[] = {1, 2, 3, 12, 14};

// Sends the run's creeps on the map's path, one every so many physics steps.
class Sender : public engine::Node {
 public:
  Sender(LevelMapHandler& map, Global& state) : engine::Node("Sender"), map_(map), state_(state) {}
  int sent = 0;

 protected:
  void physics_process(double) override {
    if (sent >= kCreeps || steps_++ % kStepsBetweenSends != 0) return;
    send_new_unit(*map_.path(), state_, kSent[sent % std::size(kSent)]);
    ++sent;
  }

 private:
  LevelMapHandler& map_;
  Global& state_;
  int steps_ = 0;
};

struct RunResult {
  int deaths = 0, arrivals = 0, gate_takes = 0, shots = 0;
  std::int64_t left_stage = 0, souls = 0;
  bool operator==(const RunResult&) const = default;
};

std::ostream& operator<<(std::ostream& out, const RunResult& r) {
  return out << "deaths " << r.deaths << ", arrivals " << r.arrivals << ", gate takes " << r.gate_takes << ", shots "
             << r.shots << ", left " << r.left_stage << ", souls " << r.souls;
}

class BattleRunTest : public BattleTest {
 public:
  RunResult run_stage(double time_scale) {
    LevelMapHandler& map = open_map(1, 2);
    RunResult result;
    for (Tower* tower : towers()) tower->shoot.connect([&result](const TowerShot&) { ++result.shots; });
    Gates* gate = nullptr;
    for (engine::Node* child : map.children())
      if (auto* found = dynamic_cast<Gates*>(child)) gate = found;
    EXPECT_TRUE(gate);
    engine::NodeRef<Gates> gate_ref(gate);
    const std::int64_t gate_health = gate ? gate->health : 0;
    const std::int64_t souls = state->get_soul();
    auto* sender = main->add_child_new<Sender>(map, *state);
    tree.set_time_scale(time_scale);
    for (int frame = 0; frame < 20000 && (sender->sent < kCreeps || !tree.nodes_in_group("Creeps").empty()); ++frame)
      step();
    EXPECT_TRUE(tree.nodes_in_group("Creeps").empty()) << "every creep has left within the run";
    for (engine::Node* corpse : map.get_node("DeadBodiesNode")->children()) result.deaths += bool(dynamic_cast<DeadBodies*>(corpse));
    result.arrivals = main->arrivals;
    result.gate_takes = int(gate_ref ? gate_health - gate_ref->health : gate_health);
    result.left_stage = state->total_died_creeps;
    result.souls = state->get_soul() - souls;
    return result;
  }
};

TEST_F(BattleRunTest, ThirtyCreepsAtRebirthSpeedEachLeaveOnce) {
  const RunResult run = run_stage(14);
  SCOPED_TRACE(testing::Message() << run);
  EXPECT_EQ(run.deaths + run.arrivals + run.gate_takes, kCreeps);
  EXPECT_EQ(run.left_stage, kCreeps);
  EXPECT_EQ(run.souls, 5 * run.deaths);
  EXPECT_GT(run.deaths, 0);
  EXPECT_GT(run.arrivals, 0);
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
