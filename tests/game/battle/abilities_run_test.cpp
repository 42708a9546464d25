// Stages run headless with creeps whose abilities act: every creep of the catalogue on every map
// leaves its stage once, and a run with auras, raises, forms and frogs is the same simulation at
// time scales 1, 2 and 14.

#include <gtest/gtest.h>

#include "game/battle/dead_bodies.h"
#include "tests/game/battle/battle_fixture.h"
#include "tests/game/battle/raising_host.h"

namespace game {
namespace {

constexpr int kStepsBetweenSends = 20;
constexpr int kFrameCap = 40000;
constexpr int kCampaignMaps = 5;
constexpr std::int64_t kStrongTowers = 13;  // a dungeon level whose towers kill some of the run, not all
// Auras, the skeleton king with a skeleton, the necromancer, the alchemist and the leaf, stone,
// frenzy, frogs, mummies, the warlock, the assassin and the pirates.
constexpr std::int64_t kAbilityCreeps[] = {4, 8, 9, 15, 17, 16, 37, 22, 10, 10, 39, 39, 38, 41, 6, 7, 11, 28, 31, 20};

// Sends its list, one creep every so many physics steps.
class Sender : public engine::Node {
 public:
  Sender(engine::Path2D& path, Global& state, std::vector<std::int64_t> kinds)
      : engine::Node("Sender"), path_(path), state_(state), kinds_(std::move(kinds)) {}
  bool done() const { return next_ >= kinds_.size(); }

 protected:
  void physics_process(double) override {
    if (done() || steps_++ % kStepsBetweenSends != 0) return;
    send_new_unit(path_, state_, kinds_[next_++]);
  }

 private:
  engine::Path2D& path_;
  Global& state_;
  std::vector<std::int64_t> kinds_;
  std::size_t next_ = 0;
  int steps_ = 0;
};

struct RunResult {
  int deaths = 0, arrivals = 0, raised = 0, shots = 0;
  std::int64_t left_stage = 0, souls = 0;
  bool all_left = false;
  bool operator==(const RunResult&) const = default;
};

std::ostream& operator<<(std::ostream& out, const RunResult& r) {
  return out << "deaths " << r.deaths << ", arrivals " << r.arrivals << ", raised " << r.raised << ", shots "
             << r.shots << ", left " << r.left_stage << ", souls " << r.souls << (r.all_left ? "" : ", creeps stayed");
}

class AbilitiesRunTest : public BattleTest {
 public:
  RunResult run_stage(int stage, const std::vector<std::int64_t>& kinds, double time_scale, std::int64_t level = 3) {
    LevelMapHandler& map = open_map(stage, level);
    RunResult result;
    for (Tower* tower : towers()) tower->shoot.connect([&result](const TowerShot&) { ++result.shots; });
    auto* host = main->add_child_new<RaisingHost>(*map.path());
    auto* sender = main->add_child_new<Sender>(*map.path(), *state, kinds);
    const std::int64_t souls = state->get_soul();
    tree.set_time_scale(time_scale);
    for (int frame = 0; frame < kFrameCap && (!sender->done() || !tree.nodes_in_group("Creeps").empty()); ++frame) step();
    result.all_left = tree.nodes_in_group("Creeps").empty();
    for (engine::Node* corpse : map.get_node("DeadBodiesNode")->children()) result.deaths += bool(dynamic_cast<DeadBodies*>(corpse));
    result.arrivals = main->arrivals;
    result.raised = int(host->bodies.size());
    result.left_stage = state->total_died_creeps;
    result.souls = state->get_soul() - souls;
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
    EXPECT_TRUE(run.all_left);
    EXPECT_EQ(run.left_stage, 45 + run.raised);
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
  EXPECT_TRUE(runs[0].all_left) << runs[0];
  EXPECT_GT(runs[0].deaths, 0) << runs[0];
  EXPECT_EQ(runs[1], runs[0]) << runs[1] << " at 2 against " << runs[0] << " at 1";
  EXPECT_EQ(runs[2], runs[0]) << runs[2] << " at 14 against " << runs[0] << " at 1";
}

}  // namespace
}  // namespace game
