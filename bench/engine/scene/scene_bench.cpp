// Frame cost of a busy tree at rebirth speed, group lookups and signal emits.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/2d/area2d.h"
#include "engine/2d/collision_shape2d.h"
#include "engine/2d/path2d.h"
#include "engine/2d/path_follow2d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/signal.h"
#include "engine/scene/timer.h"

namespace engine {
namespace {

constexpr double kFrame = SceneTree::kPhysicsStep;  // one frame at 60 Hz

// Moves along its path each physics step, like a creep, and starts over at the end so that the
// crowd stays spread out.
class Walker : public PathFollow2D {
 public:
  Walker() : PathFollow2D("Walker") {}
  void physics_process(double delta) override { set_offset(at_end() ? 0 : offset() + 40 * delta); }
};

class Spinner : public Node2D {
 public:
  Spinner() : Node2D("Spinner") {}
  void process(double delta) override { rotation += delta; }
};

// 2,020 nodes: 20 screens of 101, each with a path of walkers, spinners and a timer;
// `areas` of the walkers carry an area with a circle.
void build(SceneTree& tree, int areas) {
  int with_area = 0;
  for (int s = 0; s < 20; ++s) {
    auto* screen = tree.root()->add_child_new<Node2D>("Screen" + std::to_string(s));
    auto* path = screen->add_child_new<Path2D>("Path", std::vector<Vector2>{{0, 0}, {500, 0}, {500, 900}});
    for (int w = 0; w < 30; ++w) {
      auto* walker = path->add_child_new<Walker>();
      walker->set_offset(w * 30.0);
      walker->add_to_group("Creeps");
      if (with_area < areas) {
        ++with_area;
        auto* area = walker->add_child_new<Area2D>("UnitArea");
        area->add_child(CollisionShape2D::circle(12));
      } else {
        walker->add_child_new<Node2D>("Look");
        walker->add_child_new<Node>("Data");
      }
    }
    for (int i = 0; i < 8; ++i) screen->add_child_new<Spinner>();
    screen->add_child_new<Timer>("Cooldown", 0.4, false, true);
  }
}

void BM_FrameAtTimeScale14(benchmark::State& state) {
  SceneTree tree;
  build(tree, static_cast<int>(state.range(0)));
  tree.set_time_scale(14);
  for (auto _ : state) tree.step(kFrame);
  state.counters["physics_steps"] = tree.physics_steps_last_frame();
}
BENCHMARK(BM_FrameAtTimeScale14)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);

// As above, while every physics step fires one short-lived bullet (freed two frames later).
void BM_FrameWithBulletsAtTimeScale14(benchmark::State& state) {
  SceneTree tree;
  build(tree, 0);
  tree.set_time_scale(14);
  struct Gun : Node {
    Gun() : Node("Gun") {}
    void physics_process(double) override {
      auto* bullet = tree()->root()->add_child_new<Node2D>("Bullet");
      bullet->add_to_group("bullets");
      tree()->create_timer(2 * kFrame, {.real_time = true}).timeout.connect(bullet, [bullet] { bullet->queue_free(); });
    }
  };
  tree.root()->add_child_new<Gun>();
  for (auto _ : state) tree.step(kFrame);
  state.counters["bullets"] = static_cast<double>(tree.nodes_in_group("bullets").size());
}
BENCHMARK(BM_FrameWithBulletsAtTimeScale14)->Unit(benchmark::kMicrosecond);

void BM_FirstNodeInGroup(benchmark::State& state) {
  SceneTree tree;
  build(tree, 0);
  for (int g = 0; g < 20; ++g) tree.root()->get_child(g)->add_to_group("group" + std::to_string(g));
  for (auto _ : state) benchmark::DoNotOptimize(tree.first_node_in_group("group19"));
}
BENCHMARK(BM_FirstNodeInGroup);

void BM_CallGroupOf600(benchmark::State& state) {
  SceneTree tree;
  build(tree, 0);
  double sum = 0;
  for (auto _ : state) tree.call_group("Creeps", [&](Node* n) { sum += static_cast<Walker*>(n)->offset(); });
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_CallGroupOf600)->Unit(benchmark::kMicrosecond);

void BM_SignalEmitToTenReceivers(benchmark::State& state) {
  SceneTree tree;
  Signal<int> changed;
  int total = 0;
  for (int i = 0; i < 10; ++i) changed.connect(tree.root()->add_child_new<Node>(), [&](int v) { total += v; });
  for (auto _ : state) changed.emit(1);
  benchmark::DoNotOptimize(total);
}
BENCHMARK(BM_SignalEmitToTenReceivers);

}  // namespace
}  // namespace engine
