// The battle script (battle_script.h) played by the engine's nodes in the area world, and by the bare
// loop beside it: the least the same work takes, and that with every overlapping pair reported. One
// benchmark iteration is one physics step (a frame at time scale 1), after 300 warm-up steps. Each
// run checks that the loops told the same shots, hits, deaths and arrivals.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bench/engine/2d/bare_battle.h"
#include "engine/2d/area2d.h"
#include "engine/2d/collision_shape2d.h"
#include "engine/2d/path2d.h"
#include "engine/2d/path_follow2d.h"
#include "engine/scene/node_ref.h"
#include "engine/scene/scene_tree.h"

namespace engine {
namespace {

using namespace battle_script;

// Every area on layer 1 and mask 1, or the game's scheme: creeps are seen but watch nothing.
enum class Layers { AllSeeAll, CreepsWatchNothing };

class Creep : public PathFollow2D {
 public:
  Creep(Layers layers, double offset) : PathFollow2D("Creep") {
    rotates = false;
    set_offset(offset);
    add_to_group("Creeps");
    auto* area = add_child_new<Area2D>("UnitArea");
    if (layers == Layers::CreepsWatchNothing) area->collision_mask = 0;
    area->add_child(CollisionShape2D::circle(kCreepRadius));
  }
  double health = kCreepHealth;

 protected:
  void physics_process(double delta) override { set_offset(offset() + kCreepSpeed * delta); }
};

Creep* creep_of(Area2D* area) { return area->name() == "UnitArea" ? static_cast<Creep*>(area->parent()) : nullptr; }

class Bullet : public Area2D {
 public:
  Bullet(Tally& tally, Layers layers, Vector2 at, Vector2 velocity)
      : Area2D("Bullet"), tally_(tally), velocity_(velocity) {
    position = at;
    if (layers == Layers::CreepsWatchNothing) collision_layer = 0;
    add_child(CollisionShape2D::circle(kBulletRadius));
    area_entered.connect(this, [this](Area2D* other) {
      Creep* creep = creep_of(other);
      if (!creep || creep->health <= 0) return;
      ++tally_.hits;
      creep->health -= kDamage;
      if (creep->health <= 0) {
        ++tally_.deaths;
        creep->queue_free();
      }
      queue_free();
    });
  }

 protected:
  void physics_process(double delta) override {
    position += velocity_ * delta;
    if (!Rect2{{}, kViewportSize}.has_point(position)) queue_free();
  }

 private:
  Tally& tally_;
  Vector2 velocity_;
};

class Tower : public Area2D {
 public:
  Tower(Tally& tally, Layers layers, Vector2 at) : Area2D("Tower"), tally_(tally), layers_(layers) {
    position = at;
    if (layers == Layers::CreepsWatchNothing) collision_layer = 0;
    add_child(CollisionShape2D::circle(kRange));
  }

 protected:
  void physics_process(double) override {
    if (!can_shoot_) return;
    Creep* nearest = nullptr;
    double best = 0;
    for (Area2D* area : get_overlapping_areas())
      if (Creep* creep = creep_of(area)) {
        double d = creep->position.distance_to(position);
        if (!nearest || d < best) nearest = creep, best = d;
      }
    if (!nearest) return;
    ++tally_.shots;
    Vector2 heading = (nearest->position - position).normalized();
    tree()->root()->add_child_new<Bullet>(tally_, layers_, position, heading * kBulletSpeed);
    can_shoot_ = false;
    tree()->create_timer(kCooldown).timeout.connect(this, [this] { can_shoot_ = true; });
  }

 private:
  Tally& tally_;
  Layers layers_;
  bool can_shoot_ = true;
};

// Keeps `count` creeps on the path: one that dies or walks off the end is replaced at the start.
class Field : public Node {
 public:
  Field(Layers layers, int creeps, int towers) : Node("Field"), layers_(layers), creeps_(creeps) {
    path_ = add_child_new<Path2D>("Path", zig_zag());
    for (int i = 0; i < creeps; ++i) path_->add_child_new<Creep>(layers, path_->length() * i / creeps);
    for (int i = 0; i < towers; ++i) add_child_new<Tower>(tally, layers, tower_spot(i, towers));
  }
  Tally tally;

 protected:
  void physics_process(double) override {
    int alive = 0;
    for (Node* n : tree()->nodes_in_group("Creeps")) {
      auto* creep = static_cast<Creep*>(n);
      if (creep->at_end()) {
        ++tally.arrivals;
        creep->queue_free();
      } else {
        ++alive;
      }
    }
    for (; alive < creeps_; ++alive) path_->add_child_new<Creep>(layers_, 0);
  }

 private:
  Layers layers_;
  int creeps_;
  Path2D* path_;
};

// The overlaps the areas under `node` hold, each counted by the area that sees it: what the cost
// should grow with.
std::size_t overlaps_held(const Node& node) {
  std::size_t held = 0;
  if (auto* area = dynamic_cast<const Area2D*>(&node)) held += area->get_overlapping_areas().size();
  for (const Node* child : node.children()) held += overlaps_held(*child);
  return held;
}

void count_work(benchmark::State& state, const Tally& total, const Tally& before) {
  state.counters["shots"] = total.shots - before.shots;
  state.counters["hits"] = total.hits - before.hits;
  state.counters["deaths"] = total.deaths - before.deaths;
  state.counters["arrivals"] = total.arrivals - before.arrivals;
}

// The engine's tally over the whole run, by creeps and towers: the figure every loop must match.
using Case = std::pair<int, int>;
std::map<Case, Tally>& engine_tallies() {
  static std::map<Case, Tally> tallies;
  return tallies;
}

Tally engine_tally(Case run) {
  auto& tallies = engine_tallies();
  if (auto it = tallies.find(run); it != tallies.end()) return it->second;
  SceneTree tree;
  auto* field = tree.root()->add_child_new<Field>(Layers::CreepsWatchNothing, run.first, run.second);
  for (int i = 0; i < kWarmUpSteps + kTimedSteps; ++i) tree.step(kStep);
  return tallies[run] = field->tally;
}

void check_work(benchmark::State& state, Case run, const Tally& tally) {
  if (tally != engine_tally(run)) state.SkipWithError("the loops did different work");
}

void BM_BattleStep(benchmark::State& state) {
  const auto layers = static_cast<Layers>(state.range(2));
  const Case run{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
  SceneTree tree;
  auto* field = tree.root()->add_child_new<Field>(layers, run.first, run.second);
  for (int i = 0; i < kWarmUpSteps; ++i) tree.step(kStep);
  const Tally before = field->tally;
  for (auto _ : state) tree.step(kStep);
  count_work(state, field->tally, before);
  state.counters["areas"] = static_cast<double>(tree.nodes_in_group("Creeps").size() + state.range(1));
  state.counters["overlaps"] = static_cast<double>(overlaps_held(*tree.root()));
  if (state.iterations() == kTimedSteps) {
    engine_tallies().emplace(run, field->tally);
    check_work(state, run, field->tally);
  }
}
// The three sizes, each both ways (layer scheme or loop), timed over the same steps. The towers double
// with each size, so each one's range holds four times the creeps and the overlaps grow eightfold; the
// larger sizes also run with the towers held at 7, where the overlaps with towers grow as the creeps do.
void battle_cases(benchmark::internal::Benchmark* b) {
  for (int way : {0, 1}) b->Args({100, 7, way})->Args({400, 14, way})->Args({1600, 28, way});
  for (int way : {0, 1}) b->Args({400, 7, way})->Args({1600, 7, way});
  b->Iterations(kTimedSteps)->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_BattleStep)->ArgNames({"creeps", "towers", "creeps_watch_nothing"})->Apply(battle_cases);

void BM_BareBattleStep(benchmark::State& state) {
  const Case run{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
  BareBattle battle(run.first, run.second, state.range(2) != 0);
  for (int i = 0; i < kWarmUpSteps; ++i) battle.step();
  const Tally before = battle.tally();
  std::size_t pairs = 0, changes = 0;
  for (auto _ : state) {
    battle.step();
    pairs += battle.pairs();
    changes += battle.pair_changes();
  }
  count_work(state, battle.tally(), before);
  state.counters["pairs"] = benchmark::Counter(static_cast<double>(pairs), benchmark::Counter::kAvgIterations);
  state.counters["pair_changes"] = benchmark::Counter(static_cast<double>(changes), benchmark::Counter::kAvgIterations);
  if (state.iterations() == kTimedSteps) check_work(state, run, battle.tally());
}
BENCHMARK(BM_BareBattleStep)->ArgNames({"creeps", "towers", "all_pairs"})->Apply(battle_cases);

}  // namespace
}  // namespace engine
