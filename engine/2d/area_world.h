#pragma once
// The areas of one scene tree, and the overlap check the tree runs after each physics step.
// Kept in the tree's service registry; areas join it when they enter the tree. Its buffers are kept
// from one step to the next, so a step allocates nothing once the scene has settled.

#include <cstdint>
#include <vector>

#include "engine/2d/collision_shape2d.h"
#include "engine/core/math.h"
#include "engine/scene/node_ref.h"

namespace engine {

class Area2D;
class SceneTree;

class AreaWorld {
 public:
  explicit AreaWorld(SceneTree& tree);
  AreaWorld(const AreaWorld&) = delete;
  AreaWorld& operator=(const AreaWorld&) = delete;

  // The tree's world, created on first use.
  static AreaWorld& of(SceneTree& tree);

  void add(Area2D* area);
  // Ends the area's overlaps at once: its partners' area_exited (in joining order), then its own.
  void remove(Area2D* area);
  // Finds overlaps that began or ended; per area in joining order, exits first, then entries.
  void update();
  // Notes where the areas that joined since the last step start from, once their creators have placed
  // them: a step's movement is what its hooks did.
  void place_newcomers();

 private:
  struct Body {
    Area2D* area = nullptr;  // none once removed; the list is compacted at the next update
    Vector2 last_origin;     // where the area was at the start of this step
    bool placed = false;     // last_origin is known
  };
  // A body's reach along the sweep axis and across it, packed for the sweep.
  struct Span {
    double lo, hi, cross_lo, cross_hi;
    std::uint32_t body;
    std::uint32_t layer;  // 0 when nothing may see it
    std::uint32_t mask;   // 0 when it sees nothing
  };
  struct Event {
    NodeRef<Area2D> area;
    NodeRef<Area2D> other;
    bool entered;
  };

  // `area` starts or stops holding `other` among its overlaps.
  static void link(Area2D* area, Area2D* other);
  static void unlink(Area2D* area, Area2D* other);

  void compact();
  void place_bodies();
  void sort_sweep_order();
  void sweep();
  void test_pair(const Span& a, const Span& b);
  void collect_changes();
  void announce();

  std::vector<Body> bodies_;  // in joining order
  bool has_gaps_ = false;
  bool has_newcomers_ = false;
  std::uint32_t ordered_ = 0;  // bodies_[0, ordered_) are in order_

  // Per step, indexed by body.
  std::vector<WorldShape> shapes_;
  std::vector<std::uint32_t> first_shape_;  // shapes of body i: [first_shape_[i], first_shape_[i + 1])
  std::vector<Vector2> moved_;
  std::vector<Rect2> bounds_;  // over the whole way the body moved
  std::vector<std::vector<std::uint32_t>> meets_;  // the bodies each one sees that it met this step
  std::vector<std::uint64_t> now_mark_, old_mark_;
  std::uint64_t mark_ = 0;

  int axis_ = 0;                    // 0 sweeps along x, 1 along y
  std::vector<std::uint32_t> order_;  // bodies by their low end on the axis, kept from the last step
  std::vector<Span> spans_;         // in that order
  std::vector<std::uint32_t> watching_, watched_;  // spans still open during the sweep
  std::vector<std::uint32_t> entering_;
  std::vector<Event> events_;
};

}  // namespace engine
