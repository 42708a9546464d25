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
  // Notes where the areas that joined since the last step start from, once their creators have placed
  // them: a step's movement is what its hooks did.
  void place_newcomers();
  // Finds overlaps that began or ended; per area in joining order, exits first, then entries.
  void update();

 private:
  struct Body {
    Area2D* area = nullptr;   // none while the slot is free
    std::uint64_t joined = 0;  // rank in joining order
    Vector2 last_origin;       // where the area was at the start of this step
    bool placed = false;       // last_origin is known
    bool ordered = false;      // the slot is in order_
  };
  // A body's reach along the sweep axis and across it, packed for the sweep.
  struct Span {
    double lo, hi, cross_lo, cross_hi;
    std::uint32_t body;
    std::uint32_t layer;  // 0 when nothing may see it
    std::uint32_t mask;   // 0 when it sees nothing
    // The body's circle when it is one circle, as most are, and how far it moved.
    Vector2 center;
    double radius;  // below 0 when it is not one circle
    Vector2 moved;
  };
  // A span still open during the sweep, with what the sweep reads of it.
  struct Open {
    double hi, cross_lo, cross_hi;
    std::uint32_t layer, mask;
    std::uint32_t span;
  };
  // An overlap that begins or ends, between two slots: a slot freed during a step is taken again only
  // after the next check, so its area is the one the check saw, or none once that one has left.
  struct Event {
    std::uint64_t area_joined;
    std::uint64_t order;  // entries: kEntry and when the other joined; exits: place in the area's list
    std::uint32_t area, other;
  };
  // An area that left the world while the check's signals went out: it may still be alive, and back.
  struct Left {
    std::uint32_t slot;
    NodeRef<Area2D> area;
  };

  // `area` starts or stops holding `other` among its overlaps.
  static void link(Area2D* area, Area2D* other);
  // `hint` is where `other` likely stands in the area's list.
  static void unlink(Area2D* area, Area2D* other, std::size_t hint = 0);
  // The area the check saw in `slot`, if it is still alive.
  Area2D* seen_in(std::uint32_t slot) const;

  void release_slots();
  void place_bodies();
  void sort_sweep_order();
  void sweep();
  // Tries `s` against the earlier spans still open in `open`; `kNewWatches` when `open` holds spans
  // that may only be seen.
  template <bool kNewWatches>
  void meet_open(std::vector<Open>& open, const Span& s);
  void test_pair(const Span& a, const Span& b);
  // Whether bodies of several shapes, or of shapes other than circles, met in this step.
  bool shapes_meet(std::uint32_t i, std::uint32_t j, bool& at_end) const;
  void collect_changes();
  void announce();

  // Slots are kept by their areas for as long as they are in the world, so the lists below can hold
  // slot numbers; a slot freed during a step is reused only after the next check.
  std::vector<Body> bodies_;
  std::vector<std::uint32_t> free_slots_, released_slots_, joined_slots_;
  std::uint64_t joins_ = 0;
  bool has_newcomers_ = false;

  // Per slot, rebuilt each step.
  std::vector<WorldShape> shapes_;
  std::vector<std::uint32_t> first_shape_, shape_count_;
  std::vector<Vector2> moved_;
  std::vector<Rect2> bounds_;  // over the whole way the body moved
  std::vector<std::vector<std::uint32_t>> meets_;  // the slots each one sees that it met this step; the top bit marks those met only on the way
  std::vector<std::vector<std::uint32_t>> met_last_;  // and on the last step it was compared in full
  std::vector<std::uint64_t> in_sync_;  // its overlap_changes_ when met_last_ matched its overlaps
  std::vector<std::uint64_t> mark_of_;
  std::uint64_t mark_ = 0;

  int axis_ = 0;                      // 0 sweeps along x, 1 along y
  std::vector<std::uint32_t> order_;  // slots by their low end on the axis, kept from the last step
  std::vector<double> order_key_;
  std::vector<Span> spans_;  // in that order
  std::vector<Open> open_watching_, open_seen_;  // earlier spans, most still open during the sweep
  std::vector<std::uint32_t> candidates_;        // the open spans one span's pass found it may meet
  std::vector<Event> events_;
  bool announcing_ = false;
  std::vector<Left> left_;  // while announcing
};

}  // namespace engine
