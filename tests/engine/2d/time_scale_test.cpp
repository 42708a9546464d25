// A small battle built from engine nodes, run for the same game time at time scales 1, 2 and 14: what
// happens, and at which physics step, must not depend on the scale.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/2d/area2d.h"
#include "engine/2d/collision_shape2d.h"
#include "engine/2d/path2d.h"
#include "engine/2d/path_follow2d.h"
#include "engine/scene/node_ref.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"

namespace engine {
namespace {

using ::testing::Each;
using ::testing::ElementsAreArray;

constexpr double kFrame = SceneTree::kPhysicsStep;  // one frame at 60 Hz
constexpr double kTimeScales[] = {1, 2, 14};
constexpr int kMinuteOfSteps = 3600;

// What happened at which physics step. The counter is the tree's first node, so it counts before
// anything else of the step acts.
struct Log : Node {
  Log() : Node("Log") {}
  int step = 0;
  std::vector<std::string> lines;
  void write(const std::string& what) { lines.push_back(std::to_string(step) + " " + what); }
  int count(const std::string& what, int up_to_step) const {
    int n = 0;
    for (const std::string& line : lines)
      if (std::stoi(line) <= up_to_step && line.ends_with(" " + what)) ++n;
    return n;
  }
  std::vector<std::string> up_to(int last_step) const {
    std::vector<std::string> out;
    for (const std::string& line : lines)
      if (std::stoi(line) <= last_step) out.push_back(line);
    return out;
  }
  void physics_process(double) override { ++step; }
};

// Runs frames of 1/60 s at `scale` until `steps` physics steps have run (a frame at 14 may run past).
void run_steps(SceneTree& tree, const Log& log, double scale, int steps) {
  tree.set_time_scale(scale);
  while (log.step < steps) tree.step(kFrame);
}

class Creep : public PathFollow2D {
 public:
  Creep(Log& log, std::string name) : PathFollow2D(std::move(name)), log_(log) {
    rotates = false;
    add_to_group("Creeps");
    add_child_new<Area2D>("UnitArea")->add_child(CollisionShape2D::circle(20));
  }
  double speed = 160;
  int health = 1000;

  void hit(int damage) {
    health -= damage;
    if (health > 0) return;
    log_.write(name() + " dies");
    speed = 0;
    tree()->create_timer(0.2).timeout.connect(this, [this] { queue_free(); });
  }

 protected:
  void physics_process(double delta) override { set_offset(offset() + speed * delta); }

 private:
  Log& log_;
};

Creep* creep_of(Area2D* area) { return area->name() == "UnitArea" ? dynamic_cast<Creep*>(area->parent()) : nullptr; }

class Bullet : public Area2D {
 public:
  Bullet(Log& log, Vector2 at, Vector2 velocity) : Area2D("Bullet"), velocity_(velocity), log_(log) {
    position = at;
    add_child(CollisionShape2D::circle(6));
    area_entered.connect(this, [this](Area2D* other) {
      Creep* creep = creep_of(other);
      if (!creep || creep->health <= 0) return;
      log_.write("hits " + creep->name());
      creep->hit(181);
      queue_free();
    });
  }

 protected:
  void ready() override {
    tree()->create_timer(1.0).timeout.connect(this, [this] { queue_free(); });  // off the field by then
  }
  void physics_process(double delta) override { position += velocity_ * delta; }

 private:
  Vector2 velocity_;
  Log& log_;
};

// Shoots the nearest creep in its range; the cooldown is a tree timer or a Timer node of game time.
class Tower : public Area2D {
 public:
  Tower(Log& log, Vector2 at, double bullet_speed, bool timer_node) : Area2D("Tower"), log_(log), speed_(bullet_speed) {
    position = at;
    add_child(CollisionShape2D::circle(250));
    if (timer_node) {
      cooldown_ = add_child_new<Timer>("Cooldown", 0.4, true);
      cooldown_->timeout.connect(this, [this] { can_shoot_ = true; });
    }
    area_exited.connect(this, [this](Area2D* other) {
      if (creep_of(other) == target_.get()) target_.reset();
    });
  }

 protected:
  void physics_process(double) override {
    if (!target_) {
      double best = 0;
      for (Area2D* area : get_overlapping_areas()) {
        Creep* creep = creep_of(area);
        double d = creep ? creep->global_position().distance_to(position) : 0;
        if (creep && (!target_ || d < best)) target_ = creep, best = d;
      }
    }
    if (!target_ || !can_shoot_) return;
    log_.write("shoots " + target_->name());
    Vector2 aim = (target_->global_position() - position).normalized();
    tree()->root()->add_child_new<Bullet>(log_, position, aim * speed_);
    can_shoot_ = false;
    if (cooldown_)
      cooldown_->start();
    else
      tree()->create_timer(0.4).timeout.connect(this, [this] { can_shoot_ = true; });
  }

 private:
  Log& log_;
  double speed_;
  Timer* cooldown_ = nullptr;
  bool can_shoot_ = true;
  NodeRef<Creep> target_;
};

// A field: a straight path, a pick-up, a tower, the end area, and a spawner that sends two creeps side
// by side every 0.75 s until twelve are out.
struct Field {
  SceneTree tree;
  Log* log = tree.root()->add_child_new<Log>();
  Path2D* path = tree.root()->add_child_new<Path2D>("Path", std::vector<Vector2>{{0, 0}, {1600, 0}});
  int spawned = 0;

  Field() {
    auto* pickup = tree.root()->add_child_new<Area2D>("Pickup");
    pickup->position = {300, 0};
    pickup->add_child(CollisionShape2D::circle(10));
    pickup->area_entered.connect(pickup, [this, pickup](Area2D* other) {
      if (!creep_of(other)) return;
      log->write("pick-up pays");
      pickup->queue_free();
    });

    auto* end = tree.root()->add_child_new<Area2D>("End");
    end->position = {1400, 0};
    end->add_child(CollisionShape2D::rectangle({40, 200}));
    end->area_entered.connect(end, [this](Area2D* other) {
      Creep* creep = creep_of(other);
      if (!creep) return;
      // The box's edge is at 1380, so the circle first touches it within one step past 1360.
      EXPECT_LE(creep->offset(), 1360 + 160 * SceneTree::kPhysicsStep + 1e-9) << creep->name();
      log->write(creep->name() + " arrives");
      creep->queue_free();
    });

    tree.root()->add_child_new<Tower>(*log, Vector2{700, 120}, 1950, false);

    auto* spawner = tree.root()->add_child_new<Timer>("Spawner", 0.75, false, true);
    spawner->timeout.connect(spawner, [this, spawner] {
      for (int side = 0; side < 2; ++side) path->add_child_new<Creep>(*log, "C" + std::to_string(++spawned));
      if (spawned >= 12) spawner->stop();
    });
  }
};

TEST(TimeScale, SameGameTimeGivesTheSameShotsHitsDeathsAndArrivals) {
  constexpr int kSteps = 20 * 60;
  std::vector<std::vector<std::string>> runs;
  for (double scale : kTimeScales) {
    SCOPED_TRACE(scale);
    Field field;
    run_steps(field.tree, *field.log, scale, kSteps);
    const Log& log = *field.log;
    EXPECT_EQ(field.spawned, 12);
    EXPECT_EQ(log.count("pick-up pays", kSteps), 1) << "two creeps entering in the same step pay once";
    int deaths = 0, arrivals = 0;
    for (const std::string& line : log.lines) {
      deaths += line.ends_with("dies");
      arrivals += line.ends_with("arrives");
    }
    EXPECT_EQ(deaths + arrivals, 12);
    EXPECT_GT(deaths, 0);
    EXPECT_GT(arrivals, 0);
    EXPECT_TRUE(field.tree.nodes_in_group("Creeps").empty()) << "a creep taken leaves the group at once";
    runs.push_back(log.up_to(kSteps));
  }
  EXPECT_THAT(runs[1], ElementsAreArray(runs[0]));
  EXPECT_THAT(runs[2], ElementsAreArray(runs[0]));
}

TEST(TimeScale, CooldownsAndRepeatingTimersFireAtTheSameStepsAtEveryScale) {
  struct Case {
    const char* name;
    bool timer_node;
  };
  for (const Case c : {Case{"tree timer", false}, Case{"timer node", true}}) {
    std::vector<std::vector<std::string>> runs;
    for (double scale : kTimeScales) {
      SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(scale));
      SceneTree tree;
      Log* log = tree.root()->add_child_new<Log>();
      auto* path = tree.root()->add_child_new<Path2D>("Path", std::vector<Vector2>{{0, 0}, {100, 0}});
      path->add_child_new<Creep>(*log, "Standing")->speed = 0;
      tree.root()->add_child_new<Tower>(*log, Vector2{0, 100}, 0, c.timer_node);
      // 0.11 s is 6.6 steps: each period's overshoot carries into the next one.
      auto* ticker = tree.root()->add_child_new<Timer>("Ticker", 0.11, false, true);
      ticker->timeout.connect(ticker, [log] { log->write("tick"); });
      run_steps(tree, *log, scale, kMinuteOfSteps);
      EXPECT_EQ(log->count("shoots Standing", kMinuteOfSteps), 150);
      EXPECT_EQ(log->count("tick", kMinuteOfSteps), 545);
      runs.push_back(log->up_to(kMinuteOfSteps));
    }
    EXPECT_THAT(runs[1], ElementsAreArray(runs[0]));
    EXPECT_THAT(runs[2], ElementsAreArray(runs[0]));
  }
}

// Fifty shots from straight across the path of a walking creep, led to where it will be and passing
// within 18 px of its centre (hit reach 26 px): at these speeds a bullet moves 49 or 199 px a step.
TEST(TimeScale, FastBulletsHitEveryTimeAtEveryScale) {
  for (double bullet_speed : {2950.0, 11950.0}) {
    std::vector<int> hits;
    for (double scale : kTimeScales) {
      SCOPED_TRACE(std::to_string(bullet_speed) + " px/s at " + std::to_string(scale));
      SceneTree tree;
      Log* log = tree.root()->add_child_new<Log>();
      auto* path = tree.root()->add_child_new<Path2D>("Path", std::vector<Vector2>{{0, 0}, {100000, 0}});
      Creep* creep = path->add_child_new<Creep>(*log, "Walker");
      creep->health = 1 << 30;
      for (int shot = 0; shot < 50; ++shot) {
        const double distance = 150 + 9.7 * shot;
        const double lateral = -18 + 36.0 * shot / 49;
        const double lead = creep->speed * distance / bullet_speed;
        const Vector2 from{creep->position.x + lead + lateral, -distance};
        tree.root()->add_child_new<Bullet>(*log, from, Vector2{0, bullet_speed});
        run_steps(tree, *log, scale, log->step + 30);
      }
      hits.push_back(log->count("hits Walker", log->step));
    }
    EXPECT_THAT(hits, Each(50)) << bullet_speed;
  }
}

}  // namespace
}  // namespace engine
