// A crowd of areas moving, jumping, joining, leaving and changing layers, checked step by step against
// a plain model that tries every pair: the overlap check's own lists, shortcuts and orderings must tell
// exactly what trying every pair tells.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/2d/area2d.h"
#include "engine/2d/collision_shape2d.h"
#include "engine/2d/shape_sweep.h"
#include "engine/scene/scene_tree.h"

namespace engine {
namespace {

constexpr double kFrame = SceneTree::kPhysicsStep;

// What the model keeps of one area, in joining order.
struct Member {
  Area2D* area;
  Vector2 last;                 // where it was at the last check
  std::vector<Member*> held;    // its overlaps, in the order they began
};

class Crowd {
 public:
  explicit Crowd(unsigned seed) : random_(seed) {}

  std::vector<std::string> heard;  // the areas' signals, as "A+B" and "A-B"
  SceneTree tree;

  void join() {
    auto* a = tree.root()->add_child_new<Area2D>("A" + std::to_string(++named_));
    a->position = {pick(0, 400), pick(0, 400)};
    a->collision_layer = static_cast<std::uint32_t>(pick_int(1, 3));
    a->collision_mask = static_cast<std::uint32_t>(pick_int(0, 3));
    if (pick_int(0, 4) == 0)
      a->add_child(CollisionShape2D::rectangle({pick(4, 60), pick(4, 60)}));
    else
      a->add_child(CollisionShape2D::circle(pick(3, 30)));
    a->area_entered.connect([this, a](Area2D* o) { heard.push_back(a->name() + "+" + o->name()); });
    a->area_exited.connect([this, a](Area2D* o) { heard.push_back(a->name() + "-" + o->name()); });
    members_.push_back(std::make_unique<Member>(Member{a, a->position, {}}));
  }

  // Takes a random area out of the tree; returns what the model expects to hear at once.
  std::vector<std::string> leave() {
    const auto at = static_cast<std::size_t>(pick_int(0, static_cast<int>(members_.size()) - 1));
    Member* gone = members_[at].get();
    std::vector<std::string> expected;
    for (auto& m : members_)
      if (std::erase(m->held, gone)) expected.push_back(m->area->name() + "-" + gone->area->name());
    for (Member* o : gone->held) expected.push_back(gone->area->name() + "-" + o->area->name());
    tree.root()->remove_child(gone->area);
    members_.erase(members_.begin() + static_cast<std::ptrdiff_t>(at));
    return expected;
  }

  void stir() {
    for (auto& m : members_) {
      Area2D* a = m->area;
      const int roll = pick_int(0, 19);
      if (roll == 0) a->position = {pick(0, 400), pick(0, 400)};  // a jump: may meet others on the way
      else a->position += Vector2{pick(-6, 6), pick(-6, 6)};
      if (roll == 1) a->collision_layer = static_cast<std::uint32_t>(pick_int(0, 3));
      if (roll == 2) a->monitoring = !a->monitoring;
    }
  }

  // What trying every pair tells for the step that just ran; brings the model up to date.
  std::vector<std::string> expected_step() {
    std::vector<std::string> expected;
    std::vector<std::vector<Member*>> entries(members_.size()), exits(members_.size());
    for (std::size_t i = 0; i < members_.size(); ++i) {
      Member& a = *members_[i];
      for (auto& other : members_) {
        Member& b = *other;
        if (&a == &b) continue;
        const bool held = std::find(a.held.begin(), a.held.end(), &b) != a.held.end();
        bool at_end = false, on_way = false;
        if (sees(a, b)) {
          const WorldShape sa = shape_of(a), sb = shape_of(b);
          const Vector2 ma = a.area->position - a.last, mb = b.area->position - b.last;
          at_end = sa.overlaps(sb);
          on_way = !at_end && shapes_met(sa, ma, sb, mb);
        }
        if (at_end && !held) entries[i].push_back(&b);
        if (on_way && !held) entries[i].push_back(&b);  // overlaps for this one step
        if (!at_end && held) exits[i].push_back(&b);
      }
    }
    for (std::size_t i = 0; i < members_.size(); ++i) {
      Member& a = *members_[i];
      std::vector<Member*> kept;
      for (Member* b : a.held) {
        if (std::find(exits[i].begin(), exits[i].end(), b) != exits[i].end())
          expected.push_back(a.area->name() + "-" + b->area->name());
        else
          kept.push_back(b);
      }
      for (Member* b : entries[i]) {
        expected.push_back(a.area->name() + "+" + b->area->name());
        kept.push_back(b);
      }
      a.held = kept;
    }
    for (auto& m : members_) m->last = m->area->position;
    return expected;
  }

  // Whether every area's overlap list is the model's, in the same order.
  bool lists_agree() const {
    for (const auto& m : members_) {
      std::vector<Area2D*> held;
      for (const Member* o : m->held) held.push_back(o->area);
      if (m->area->get_overlapping_areas() != held) return false;
    }
    return true;
  }

  std::size_t size() const { return members_.size(); }
  int pick_int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }

 private:
  static bool sees(const Member& a, const Member& b) {
    return a.area->monitoring && b.area->monitorable && (a.area->collision_mask & b.area->collision_layer) != 0;
  }
  static WorldShape shape_of(const Member& m) {
    return WorldShape::of(*static_cast<const CollisionShape2D*>(m.area->get_child(0)), m.area->global_transform());
  }
  double pick(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random_); }

  std::mt19937 random_;
  int named_ = 0;
  std::vector<std::unique_ptr<Member>> members_;
};

TEST(AreaCrowd, EveryStepTellsWhatTryingEveryPairTells) {
  for (unsigned seed : {1u, 2u, 3u}) {
    Crowd crowd(seed);
    for (int i = 0; i < 80; ++i) crowd.join();
    for (int step = 0; step < 150; ++step) {
      // Leaving and joining between steps: freed slots are taken again by newcomers.
      for (int k = crowd.pick_int(0, 2); k > 0 && crowd.size() > 1; --k) {
        crowd.heard.clear();
        const std::vector<std::string> expected = crowd.leave();
        ASSERT_EQ(crowd.heard, expected) << "seed " << seed << ", leaving before step " << step;
      }
      if (step > 0) crowd.stir();
      for (int k = crowd.pick_int(0, 2); k > 0; --k) crowd.join();  // they start from where they join
      crowd.heard.clear();
      crowd.tree.step(kFrame);
      ASSERT_EQ(crowd.heard, crowd.expected_step()) << "seed " << seed << ", step " << step;
      ASSERT_TRUE(crowd.lists_agree()) << "seed " << seed << ", step " << step;
    }
  }
}

}  // namespace
}  // namespace engine
