#include "engine/2d/area_world.h"

#include <algorithm>
#include <cmath>

#include "engine/2d/area2d.h"
#include "engine/2d/shape_sweep.h"
#include "engine/scene/scene_tree.h"

namespace engine {

namespace {

// Marks an area whose overlaps are to be compared in full on the next step.
constexpr std::uint64_t kOutOfSync = UINT64_MAX;
// Marks a partner met only on the way: the two did not overlap where the step left them.
constexpr std::uint32_t kOnTheWay = 1u << 31;
// Marks an event that begins an overlap: entries sort after an area's exits.
constexpr std::uint64_t kEntry = std::uint64_t{1} << 63;

// More new bodies than this are sorted outright; fewer are sifted into the order kept from last step.
constexpr std::size_t kSiftLimit = 32;

Rect2 merged(const Rect2& a, const Rect2& b) {
  Vector2 lo{std::min(a.position.x, b.position.x), std::min(a.position.y, b.position.y)};
  Vector2 hi{std::max(a.end().x, b.end().x), std::max(a.end().y, b.end().y)};
  return {lo, hi - lo};
}

double low(const Rect2& r, int axis) { return axis == 0 ? r.position.x : r.position.y; }
double high(const Rect2& r, int axis) { return axis == 0 ? r.end().x : r.end().y; }

}  // namespace

AreaWorld::AreaWorld(SceneTree& tree) {
  tree.physics_step_started.connect([this] { place_newcomers(); });
  tree.physics_step_done.connect([this] { update(); });
}

AreaWorld& AreaWorld::of(SceneTree& tree) {
  if (AreaWorld* world = tree.service<AreaWorld>()) return *world;
  return *tree.provide(std::make_unique<AreaWorld>(tree));
}

void AreaWorld::link(Area2D* area, Area2D* other) {
  ++area->overlap_changes_;
  area->overlapping_.push_back(other);
  area->overlap_slots_.push_back(static_cast<std::uint32_t>(other->world_slot_));
  // The area takes a free place among the other's watchers, and notes it, so that the overlap ends
  // without a search through the watchers (a tower has hundreds).
  auto& free = other->seen_by_free_;
  std::uint32_t at;
  if (free.empty()) {
    at = static_cast<std::uint32_t>(other->seen_by_.size());
    other->seen_by_.push_back(area);
  } else {
    at = free.back();
    free.pop_back();
    other->seen_by_[at] = area;
  }
  area->overlap_seen_at_.push_back(at);
}

void AreaWorld::unlink(Area2D* area, Area2D* other, std::size_t hint) {
  ++area->overlap_changes_;
  // Found at the place the caller expects it, else by the other's slot: a short number, not a
  // pointer, to compare along a long list.
  auto& slots = area->overlap_slots_;
  const auto slot = static_cast<std::uint32_t>(other->world_slot_);
  auto it = hint < slots.size() && slots[hint] == slot ? slots.begin() + static_cast<std::ptrdiff_t>(hint)
                                                       : std::find(slots.begin(), slots.end(), slot);
  if (it == slots.end()) return;
  const auto k = it - slots.begin();
  const std::uint32_t at = area->overlap_seen_at_[static_cast<std::size_t>(k)];
  other->seen_by_[at] = nullptr;
  other->seen_by_free_.push_back(at);
  area->overlapping_.erase(area->overlapping_.begin() + k);
  area->overlap_seen_at_.erase(area->overlap_seen_at_.begin() + k);
  slots.erase(it);
}

void AreaWorld::add(Area2D* area) {
  const auto slot = static_cast<std::size_t>(area->world_slot_);
  if (area->world_slot_ >= 0 && slot < bodies_.size() && bodies_[slot].area == area) return;
  std::uint32_t at;
  if (free_slots_.empty()) {
    at = static_cast<std::uint32_t>(bodies_.size());
    bodies_.emplace_back();
  } else {
    at = free_slots_.back();
    free_slots_.pop_back();
  }
  bodies_[at] = {area, ++joins_, {}, false, false};
  area->world_slot_ = static_cast<int>(at);
  joined_slots_.push_back(at);
  has_newcomers_ = true;
}

void AreaWorld::remove(Area2D* area) {
  const auto slot = static_cast<std::size_t>(area->world_slot_);
  if (area->world_slot_ >= 0 && slot < bodies_.size() && bodies_[slot].area == area) {
    bodies_[slot].area = nullptr;
    released_slots_.push_back(static_cast<std::uint32_t>(slot));
    if (announcing_) left_.push_back({static_cast<std::uint32_t>(slot), area});
  }

  // Both sides of every overlap end before any handler runs; handlers may free further areas.
  std::vector<Area2D*> watchers;
  for (Area2D* watcher : area->seen_by_)
    if (watcher) watchers.push_back(watcher);
  std::sort(watchers.begin(), watchers.end(), [this](const Area2D* a, const Area2D* b) {
    return bodies_[static_cast<std::size_t>(a->world_slot_)].joined <
           bodies_[static_cast<std::size_t>(b->world_slot_)].joined;
  });
  for (Area2D* other : watchers) unlink(other, area);
  const std::vector<Area2D*> own = area->overlapping_;
  for (Area2D* other : own) unlink(area, other);
  area->seen_by_.clear();
  area->seen_by_free_.clear();
  area->world_slot_ = -1;

  const std::vector<NodeRef<Area2D>> watcher_refs(watchers.begin(), watchers.end());
  const std::vector<NodeRef<Area2D>> own_refs(own.begin(), own.end());
  NodeRef<Area2D> self(area);
  for (const auto& ref : watcher_refs)
    if (Area2D* other = ref.get(); other && self) other->area_exited.emit(area);
  for (const auto& ref : own_refs)
    if (Area2D* other = ref.get(); other && self) area->area_exited.emit(other);
}

Area2D* AreaWorld::seen_in(std::uint32_t slot) const {
  if (Area2D* area = bodies_[slot].area) return area;
  for (const Left& left : left_)
    if (left.slot == slot) return left.area.get();
  return nullptr;
}

void AreaWorld::place_newcomers() {
  if (!has_newcomers_) return;
  has_newcomers_ = false;
  for (std::uint32_t slot : joined_slots_)
    if (Body& body = bodies_[slot]; body.area && !body.placed) {
      body.last_origin = body.area->global_transform().origin;
      body.placed = true;
    }
}

void AreaWorld::update() {
  release_slots();
  place_bodies();
  sort_sweep_order();
  sweep();
  collect_changes();
  announce();
}

void AreaWorld::release_slots() {
  if (released_slots_.empty()) return;
  std::erase_if(order_, [this](std::uint32_t slot) { return !bodies_[slot].area; });
  for (std::uint32_t slot : released_slots_) {
    bodies_[slot] = {};
    if (slot < meets_.size()) meets_[slot].clear();
    if (slot < met_last_.size()) met_last_[slot].clear();
    if (slot < in_sync_.size()) in_sync_[slot] = kOutOfSync;
    free_slots_.push_back(slot);
  }
  released_slots_.clear();
}

void AreaWorld::place_bodies() {
  const std::size_t n = bodies_.size();
  first_shape_.resize(n);
  shape_count_.resize(n);
  moved_.resize(n);
  bounds_.resize(n);
  if (meets_.size() < n) meets_.resize(n);
  if (met_last_.size() < n) met_last_.resize(n);
  in_sync_.resize(n, kOutOfSync);
  mark_of_.resize(n);
  shapes_.clear();
  const Node2D::PlacingPass pass;
  for (std::size_t i = 0; i < n; ++i) {
    Body& body = bodies_[i];
    first_shape_[i] = static_cast<std::uint32_t>(shapes_.size());
    shape_count_[i] = 0;
    if (!body.area) continue;
    const Transform2D& placed = body.area->global_transform(pass);
    moved_[i] = body.placed ? placed.origin - body.last_origin : Vector2{};
    body.last_origin = placed.origin;
    body.placed = true;
    Rect2 bounds{placed.origin, {}};
    for (const CollisionShape2D* shape : body.area->shapes_) {
      if (shape->disabled) continue;
      const WorldShape& s = shapes_.emplace_back(WorldShape::of(*shape, placed));
      bounds = shape_count_[i] == 0 ? s.bounds() : merged(bounds, s.bounds());
      ++shape_count_[i];
    }
    bounds_[i] = moved_[i] == Vector2{} ? bounds : merged(bounds, {bounds.position - moved_[i], bounds.size});
  }
}

void AreaWorld::sort_sweep_order() {
  // Sweep along the axis the bodies spread most on, so that fewer of them share a stretch of it.
  double lo[2] = {0, 0}, hi[2] = {0, 0};
  bool first = true;
  for (std::size_t i = 0; i < bodies_.size(); ++i) {
    if (!bodies_[i].area) continue;
    for (int a = 0; a < 2; ++a) {
      const double centre = (low(bounds_[i], a) + high(bounds_[i], a)) / 2;
      lo[a] = first ? centre : std::min(lo[a], centre);
      hi[a] = first ? centre : std::max(hi[a], centre);
    }
    first = false;
  }
  const int axis = hi[1] - lo[1] > hi[0] - lo[0] ? 1 : 0;
  std::size_t added = 0;
  for (std::uint32_t slot : joined_slots_)
    if (Body& body = bodies_[slot]; body.area && !body.ordered) {
      body.ordered = true;
      order_.push_back(slot);
      ++added;
    }
  joined_slots_.clear();

  order_key_.resize(bodies_.size());
  for (std::uint32_t slot : order_) order_key_[slot] = low(bounds_[slot], axis);
  if (axis != axis_ || added > kSiftLimit) {
    axis_ = axis;
    std::sort(order_.begin(), order_.end(), [this](std::uint32_t a, std::uint32_t b) { return order_key_[a] < order_key_[b]; });
  } else {
    // Bodies move little between steps, so last step's order is nearly sorted already.
    for (std::size_t k = 1; k < order_.size(); ++k) {
      const std::uint32_t moving = order_[k];
      const double at = order_key_[moving];
      std::size_t j = k;
      for (; j > 0 && order_key_[order_[j - 1]] > at; --j) order_[j] = order_[j - 1];
      order_[j] = moving;
    }
  }

  spans_.clear();
  for (std::uint32_t i : order_) {
    const Area2D& area = *bodies_[i].area;
    const bool has_shapes = shape_count_[i] > 0;
    const std::uint32_t layer = has_shapes && area.monitorable ? area.collision_layer : 0;
    const std::uint32_t mask = has_shapes && area.monitoring ? area.collision_mask : 0;
    if (layer == 0 && mask == 0) continue;
    const Rect2& b = bounds_[i];
    const WorldShape& first = shapes_[first_shape_[i]];
    const bool circle = shape_count_[i] == 1 && first.kind == CollisionShape2D::Kind::Circle;
    spans_.push_back({low(b, axis_), high(b, axis_), low(b, 1 - axis_), high(b, 1 - axis_), i, layer, mask,
                      first.center, circle ? first.radius : -1, moved_[i]});
  }
}

void AreaWorld::sweep() {
  // Each span meets the earlier ones still open on the axis. Those that watch something are tried by
  // every span; those that only may be seen, by the spans that watch. So bodies that do not watch
  // each other are never paired.
  open_watching_.clear();
  open_seen_.clear();
  for (std::uint32_t k = 0; k < spans_.size(); ++k) {
    const Span& s = spans_[k];
    meet_open<false>(open_watching_, s);
    if (s.mask) meet_open<true>(open_seen_, s);
    (s.mask ? open_watching_ : open_seen_).push_back({s.hi, s.cross_lo, s.cross_hi, s.layer, s.mask, k});
  }
}

template <bool kNewWatches>
void AreaWorld::meet_open(std::vector<Open>& open, const Span& s) {
  // The open spans are read in one pass that calls nothing, and the pairs it found are tried after
  // it, so the pass stays a tight loop whatever the pair tests do.
  const std::size_t n = open.size();
  if (candidates_.size() < n) candidates_.resize(n);
  std::uint32_t* found = candidates_.data();
  std::size_t count = 0, closed = 0;
  for (std::size_t k = 0; k < n; ++k) {
    const Open& o = open[k];
    const bool ended = o.hi < s.lo;
    const bool interest = kNewWatches ? (s.mask & o.layer) != 0 : ((o.mask & s.layer) | (s.mask & o.layer)) != 0;
    const bool crosses = o.cross_lo <= s.cross_hi && s.cross_lo <= o.cross_hi;
    if (ended) ++closed;
    else if (interest && crosses) found[count++] = o.span;
  }
  // Spans that closed stay until they are a good part of the list, then drop out in place: the list
  // keeps sweep order, so an area meets its partners in the same order from one step to the next
  // while their order holds.
  if (closed * 4 > n) std::erase_if(open, [&s](const Open& o) { return o.hi < s.lo; });
  for (std::size_t k = 0; k < count; ++k) {
    if (kNewWatches)
      test_pair(s, spans_[found[k]]);
    else
      test_pair(spans_[found[k]], s);
  }
}

void AreaWorld::test_pair(const Span& a, const Span& b) {
  const std::uint32_t i = a.body, j = b.body;
  bool at_end;
  if (a.radius >= 0 && b.radius >= 0) {
    const Vector2 d = a.center - b.center;
    const double reach = a.radius + b.radius;
    at_end = d.x * d.x + d.y * d.y < reach * reach;
    // A pair that did not overlap where the step left it may have met on the way: a fast area then
    // overlaps for this one step. Circles now farther apart than their reach plus the way they moved
    // against each other were apart all along it.
    if (!at_end) {
      const Vector2 rel = a.moved - b.moved;
      if (rel == Vector2{}) return;
      // The way's length is at most |x| + |y|: most pairs are told apart by that, without a root.
      const double far = reach + std::abs(rel.x) + std::abs(rel.y);
      if (d.x * d.x + d.y * d.y >= far * far) return;
      const double apart = reach + std::sqrt(rel.x * rel.x + rel.y * rel.y);
      if (d.x * d.x + d.y * d.y >= apart * apart) return;
      if (!shapes_met(shapes_[first_shape_[i]], a.moved, shapes_[first_shape_[j]], b.moved)) return;
    }
  } else if (!shapes_meet(i, j, at_end)) {
    return;
  }
  // Whether a pair that met only on the way overlaps is left to the comparison with the overlaps held.
  const std::uint32_t way = at_end ? 0 : kOnTheWay;
  if (a.mask & b.layer) meets_[i].push_back(j | way);
  if (b.mask & a.layer) meets_[j].push_back(i | way);
}

bool AreaWorld::shapes_meet(std::uint32_t i, std::uint32_t j, bool& at_end) const {
  const WorldShape* sa = &shapes_[first_shape_[i]];
  const WorldShape* sb = &shapes_[first_shape_[j]];
  const std::uint32_t na = shape_count_[i], nb = shape_count_[j];
  at_end = false;
  for (std::uint32_t s = 0; s < na && !at_end; ++s)
    for (std::uint32_t t = 0; t < nb && !at_end; ++t) at_end = sa[s].overlaps(sb[t]);
  if (at_end) return true;
  if (moved_[i] == moved_[j]) return false;
  for (std::uint32_t s = 0; s < na; ++s)
    for (std::uint32_t t = 0; t < nb; ++t)
      if (shapes_met(sa[s], moved_[i], sb[t], moved_[j])) return true;
  return false;
}

void AreaWorld::collect_changes() {
  // Every change is decided on one picture of the step, before any handler runs.
  events_.clear();
  for (std::size_t i = 0; i < bodies_.size(); ++i) {
    Area2D* area = bodies_[i].area;
    std::vector<std::uint32_t>& now = meets_[i];
    if (!area || (now.empty() && area->overlap_slots_.empty())) continue;
    // Most areas meet the same partners, found in the same order, as on the last step that changed
    // nothing for them: then nothing changes now either.
    std::vector<std::uint32_t>& last = met_last_[i];
    if (in_sync_[i] == area->overlap_changes_ && now == last) {
      now.clear();
      continue;
    }
    const std::size_t events_before = events_.size();
    // Each partner held is marked, and marked again as kept when it is met: one mark per slot, so
    // both reads of a partner find it in one place.
    mark_ += 2;
    const std::uint64_t held_mark = mark_, kept_mark = mark_ + 1;
    const std::vector<std::uint32_t>& before = area->overlap_slots_;
    for (std::uint32_t j : before) mark_of_[j] = held_mark;
    // A pair that met only on the way while it already overlapped has parted: this step ends it. One
    // that did not overlap yet overlaps for this one step.
    std::size_t kept = 0;
    for (std::uint32_t met : now) {
      const std::uint32_t j = met & ~kOnTheWay;
      if (mark_of_[j] != held_mark)
        events_.push_back({bodies_[i].joined, kEntry | bodies_[j].joined, static_cast<std::uint32_t>(i), j});
      else if (!(met & kOnTheWay)) {
        mark_of_[j] = kept_mark;
        ++kept;
      }
    }
    if (kept != before.size())  // some overlap ended
      for (std::size_t k = 0; k < before.size(); ++k)
        if (mark_of_[before[k]] != kept_mark)
          events_.push_back({bodies_[i].joined, k, static_cast<std::uint32_t>(i), before[k]});
    last.swap(now);
    now.clear();
    in_sync_[i] = events_.size() == events_before ? area->overlap_changes_ : kOutOfSync;
  }
  // Per area in joining order; exits in the order their overlaps began, then entries in joining order.
  std::sort(events_.begin(), events_.end(), [](const Event& a, const Event& b) {
    return a.area_joined != b.area_joined ? a.area_joined < b.area_joined : a.order < b.order;
  });
}

void AreaWorld::announce() {
  // The overlap lists change as the signals go out, so an area that leaves during the check reports
  // exactly the entries already announced. A handler may free, move or remove areas; an area queued
  // for freeing takes part in no new overlap.
  // An area's exits go out in the order of its list, so each is found where the last one was, less
  // the ones already gone.
  announcing_ = true;
  std::uint32_t exits_of = UINT32_MAX;
  std::size_t gone = 0;
  for (const Event& e : events_) {
    // Only leaving the world ends an overlap outside this loop, and an area that comes back joins
    // anew: so an overlap found at the check still holds while both are in the slots they had then.
    // Each pair has one event, so an entry finds its pair not yet linked.
    if (e.order & kEntry) {
      Area2D* area = seen_in(e.area);
      Area2D* other = seen_in(e.other);
      if (!area || !other || !area->is_inside_tree() || !other->is_inside_tree()) continue;
      if (area->is_leaving_tree() || other->is_leaving_tree()) continue;
      link(area, other);
      area->area_entered.emit(other);
    } else {
      Area2D* area = bodies_[e.area].area;
      Area2D* other = bodies_[e.other].area;
      if (!area || !other) continue;
      gone = exits_of == e.area ? gone + 1 : 0;
      exits_of = e.area;
      unlink(area, other, e.order >= gone ? e.order - gone : 0);
      area->area_exited.emit(other);
    }
  }
  announcing_ = false;
  left_.clear();
  events_.clear();
}

}  // namespace engine
