#include "engine/2d/area_world.h"

#include <algorithm>

#include "engine/2d/area2d.h"
#include "engine/2d/shape_sweep.h"
#include "engine/scene/scene_tree.h"

namespace engine {

namespace {

// More new bodies than this are sorted outright; fewer are sifted into the order kept from last step.
constexpr std::size_t kSiftLimit = 32;

Rect2 merged(const Rect2& a, const Rect2& b) {
  Vector2 lo{std::min(a.position.x, b.position.x), std::min(a.position.y, b.position.y)};
  Vector2 hi{std::max(a.end().x, b.end().x), std::max(a.end().y, b.end().y)};
  return {lo, hi - lo};
}

double low(const Rect2& r, int axis) { return axis == 0 ? r.position.x : r.position.y; }
double high(const Rect2& r, int axis) { return axis == 0 ? r.end().x : r.end().y; }

std::vector<NodeRef<Area2D>> refs_of(const std::vector<Area2D*>& areas) {
  return {areas.begin(), areas.end()};
}

}  // namespace

AreaWorld::AreaWorld(SceneTree& tree) {
  tree.physics_step_started.connect([this] { place_newcomers(); });
  tree.physics_step_done.connect([this] { update(); });
}

void AreaWorld::place_newcomers() {
  if (!has_newcomers_) return;
  has_newcomers_ = false;
  for (Body& body : bodies_)
    if (body.area && !body.placed) {
      body.last_origin = body.area->global_transform().origin;
      body.placed = true;
    }
}

AreaWorld& AreaWorld::of(SceneTree& tree) {
  if (AreaWorld* world = tree.service<AreaWorld>()) return *world;
  return *tree.provide(std::make_unique<AreaWorld>(tree));
}

void AreaWorld::link(Area2D* area, Area2D* other) {
  area->overlapping_.push_back(other);
  other->seen_by_.push_back(area);
}

void AreaWorld::unlink(Area2D* area, Area2D* other) {
  if (auto it = std::find(area->overlapping_.begin(), area->overlapping_.end(), other); it != area->overlapping_.end())
    area->overlapping_.erase(it);
  auto& seen = other->seen_by_;
  if (auto it = std::find(seen.begin(), seen.end(), area); it != seen.end()) {
    *it = seen.back();
    seen.pop_back();
  }
}

void AreaWorld::add(Area2D* area) {
  const auto slot = static_cast<std::size_t>(area->world_slot_);
  if (area->world_slot_ >= 0 && slot < bodies_.size() && bodies_[slot].area == area) return;
  area->world_slot_ = static_cast<int>(bodies_.size());
  bodies_.push_back({area, {}, false});
  has_newcomers_ = true;
}

void AreaWorld::remove(Area2D* area) {
  const auto slot = static_cast<std::size_t>(area->world_slot_);
  if (area->world_slot_ >= 0 && slot < bodies_.size() && bodies_[slot].area == area) {
    bodies_[slot].area = nullptr;
    has_gaps_ = true;
  }
  area->world_slot_ = -1;

  // Both sides of every overlap end before any handler runs; handlers may free further areas.
  std::vector<Area2D*> watchers = area->seen_by_;
  std::sort(watchers.begin(), watchers.end(),
            [](const Area2D* a, const Area2D* b) { return a->world_slot_ < b->world_slot_; });
  for (Area2D* other : watchers) unlink(other, area);
  const std::vector<Area2D*> own = area->overlapping_;
  for (Area2D* other : own) unlink(area, other);

  NodeRef<Area2D> self(area);
  for (const auto& ref : refs_of(watchers))
    if (Area2D* other = ref.get(); other && self) other->area_exited.emit(area);
  for (const auto& ref : refs_of(own))
    if (Area2D* other = ref.get(); other && self) area->area_exited.emit(other);
}

void AreaWorld::update() {
  compact();
  place_bodies();
  sort_sweep_order();
  sweep();
  collect_changes();
  announce();
}

void AreaWorld::compact() {
  if (!has_gaps_) return;
  has_gaps_ = false;
  std::vector<std::uint32_t> new_slot(bodies_.size(), UINT32_MAX);
  std::size_t kept = 0, kept_ordered = 0;
  for (std::size_t i = 0; i < bodies_.size(); ++i) {
    if (!bodies_[i].area) continue;
    if (i < ordered_) ++kept_ordered;
    new_slot[i] = static_cast<std::uint32_t>(kept);
    bodies_[i].area->world_slot_ = static_cast<int>(kept);
    bodies_[kept++] = bodies_[i];
  }
  bodies_.resize(kept);
  std::erase_if(order_, [&](std::uint32_t& i) {
    i = new_slot[i];
    return i == UINT32_MAX;
  });
  ordered_ = static_cast<std::uint32_t>(kept_ordered);
}

void AreaWorld::place_bodies() {
  const std::size_t n = bodies_.size();
  first_shape_.resize(n + 1);
  moved_.resize(n);
  bounds_.resize(n);
  if (meets_.size() < n) meets_.resize(n);
  now_mark_.resize(n);
  old_mark_.resize(n);
  shapes_.clear();
  for (std::size_t i = 0; i < n; ++i) {
    Body& body = bodies_[i];
    const Transform2D placed = body.area->global_transform();
    moved_[i] = body.placed ? placed.origin - body.last_origin : Vector2{};
    body.last_origin = placed.origin;
    body.placed = true;
    first_shape_[i] = static_cast<std::uint32_t>(shapes_.size());
    Rect2 bounds{placed.origin, {}};
    for (const CollisionShape2D* shape : body.area->shapes_) {
      if (shape->disabled) continue;
      shapes_.push_back(WorldShape::of(*shape, placed));
      Rect2 r = shapes_.back().bounds();
      bounds = shapes_.size() - 1 == first_shape_[i] ? r : merged(bounds, r);
    }
    bounds_[i] = merged(bounds, {bounds.position - moved_[i], bounds.size});
  }
  first_shape_[n] = static_cast<std::uint32_t>(shapes_.size());
}

void AreaWorld::sort_sweep_order() {
  const std::size_t n = bodies_.size();
  // Sweep along the axis the bodies spread most on, so that fewer of them share a stretch of it.
  double lo[2] = {0, 0}, hi[2] = {0, 0};
  for (std::size_t i = 0; i < n; ++i)
    for (int a = 0; a < 2; ++a) {
      double centre = (low(bounds_[i], a) + high(bounds_[i], a)) / 2;
      lo[a] = i == 0 ? centre : std::min(lo[a], centre);
      hi[a] = i == 0 ? centre : std::max(hi[a], centre);
    }
  const int axis = hi[1] - lo[1] > hi[0] - lo[0] ? 1 : 0;
  const std::size_t added = n - ordered_;
  for (std::size_t i = ordered_; i < n; ++i) order_.push_back(static_cast<std::uint32_t>(i));
  ordered_ = static_cast<std::uint32_t>(n);

  auto key = [&](std::uint32_t i) { return low(bounds_[i], axis); };
  if (axis != axis_ || added > kSiftLimit) {
    axis_ = axis;
    std::sort(order_.begin(), order_.end(), [&](std::uint32_t a, std::uint32_t b) { return key(a) < key(b); });
  } else {
    // Bodies move little between steps, so last step's order is nearly sorted already.
    for (std::size_t k = 1; k < order_.size(); ++k) {
      const std::uint32_t moving = order_[k];
      const double at = key(moving);
      std::size_t j = k;
      for (; j > 0 && key(order_[j - 1]) > at; --j) order_[j] = order_[j - 1];
      order_[j] = moving;
    }
  }

  spans_.clear();
  for (std::uint32_t i : order_) {
    const Area2D& area = *bodies_[i].area;
    const bool has_shapes = first_shape_[i] != first_shape_[i + 1];
    const std::uint32_t layer = has_shapes && area.monitorable ? area.collision_layer : 0;
    const std::uint32_t mask = has_shapes && area.monitoring ? area.collision_mask : 0;
    if (layer == 0 && mask == 0) continue;
    const Rect2& b = bounds_[i];
    spans_.push_back({low(b, axis_), high(b, axis_), low(b, 1 - axis_), high(b, 1 - axis_), i, layer, mask});
  }
}

void AreaWorld::sweep() {
  // Each span is tested against the earlier ones still open: those that watch it and those it watches.
  // Spans that see nothing never meet each other, so bodies that do not watch each other cost nothing.
  watching_.clear();
  watched_.clear();
  auto still_open = [this](std::vector<std::uint32_t>& open, std::size_t& at, double from) {
    if (spans_[open[at]].hi >= from) return true;
    open[at] = open.back();
    open.pop_back();
    return false;
  };
  for (std::uint32_t k = 0; k < spans_.size(); ++k) {
    const Span& s = spans_[k];
    if (s.layer)
      for (std::size_t w = 0; w < watching_.size();)
        if (still_open(watching_, w, s.lo)) {
          const Span& o = spans_[watching_[w++]];
          if (o.mask & s.layer) test_pair(o, s);
        }
    if (s.mask)
      for (std::size_t t = 0; t < watched_.size();)
        if (still_open(watched_, t, s.lo)) {
          const Span& o = spans_[watched_[t++]];
          if ((s.mask & o.layer) && !(o.mask & s.layer)) test_pair(s, o);  // else tested just above
        }
    if (s.mask) watching_.push_back(k);
    if (s.layer) watched_.push_back(k);
  }
}

void AreaWorld::test_pair(const Span& a, const Span& b) {
  if (a.cross_lo > b.cross_hi || b.cross_lo > a.cross_hi) return;
  const std::uint32_t a_end = first_shape_[a.body + 1], b_end = first_shape_[b.body + 1];
  auto any_pair = [&](auto&& meet) {
    for (std::uint32_t s = first_shape_[a.body]; s < a_end; ++s)
      for (std::uint32_t t = first_shape_[b.body]; t < b_end; ++t)
        if (meet(shapes_[s], shapes_[t])) return true;
    return false;
  };
  // Overlapping where the step left them, or (for a pair that did not overlap before) anywhere on the
  // way: a fast area then overlaps for this one step.
  const bool at_end = any_pair([](const WorldShape& s, const WorldShape& t) { return s.overlaps(t); });
  const bool on_the_way =
      !at_end && moved_[a.body] != moved_[b.body] && any_pair([&](const WorldShape& s, const WorldShape& t) {
        return shapes_met(s, moved_[a.body], t, moved_[b.body]);
      });
  if (!at_end && !on_the_way) return;
  Area2D* area_a = bodies_[a.body].area;
  Area2D* area_b = bodies_[b.body].area;
  if ((a.mask & b.layer) && (at_end || !area_a->overlaps_area(area_b))) meets_[a.body].push_back(b.body);
  if ((b.mask & a.layer) && (at_end || !area_b->overlaps_area(area_a))) meets_[b.body].push_back(a.body);
}

void AreaWorld::collect_changes() {
  // Every change is decided on one picture of the step, before any handler runs.
  events_.clear();
  for (std::size_t i = 0; i < bodies_.size(); ++i) {
    Area2D* area = bodies_[i].area;
    std::vector<std::uint32_t>& now = meets_[i];
    if (now.empty() && area->overlapping_.empty()) continue;
    ++mark_;
    for (std::uint32_t j : now) now_mark_[j] = mark_;
    for (Area2D* other : area->overlapping_) {
      const auto j = static_cast<std::size_t>(other->world_slot_);
      if (other->world_slot_ >= 0 && j < bodies_.size() && bodies_[j].area == other) {
        old_mark_[j] = mark_;
        if (now_mark_[j] == mark_) continue;
      }
      events_.push_back({area, other, false});
    }
    entering_.clear();
    for (std::uint32_t j : now)
      if (old_mark_[j] != mark_) entering_.push_back(j);
    std::sort(entering_.begin(), entering_.end());  // only the new overlaps, in joining order
    for (std::uint32_t j : entering_) events_.push_back({area, bodies_[j].area, true});
    now.clear();
  }
}

void AreaWorld::announce() {
  // The overlap lists change as the signals go out, so an area that leaves during the check reports
  // exactly the entries already announced. A handler may free, move or remove areas; an area queued
  // for freeing takes part in no new overlap.
  for (const Event& e : events_) {
    Area2D* area = e.area.get();
    Area2D* other = e.other.get();
    if (!area || !area->is_inside_tree() || !other) continue;
    if (e.entered) {
      if (!other->is_inside_tree() || area->overlaps_area(other)) continue;
      if (area->is_leaving_tree() || other->is_leaving_tree()) continue;
      link(area, other);
      area->area_entered.emit(other);
    } else {
      if (!area->overlaps_area(other)) continue;
      unlink(area, other);
      area->area_exited.emit(other);
    }
  }
  events_.clear();
}

}  // namespace engine
