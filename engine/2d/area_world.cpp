#include "engine/2d/area_world.h"

#include <algorithm>

#include "engine/2d/area2d.h"
#include "engine/2d/collision_shape2d.h"
#include "engine/scene/scene_tree.h"

namespace engine {

namespace {

struct Body {
  Area2D* area = nullptr;
  std::vector<WorldShape> shapes;
  Rect2 bounds;  // of all its shapes
};

Body body_of(Area2D* area) {
  Body body{area, {}, {}};
  const Transform2D placed = area->global_transform();
  for (std::size_t i = 0; i < area->child_count(); ++i)
    if (auto* shape = dynamic_cast<const CollisionShape2D*>(area->get_child(i)); shape && !shape->disabled)
      body.shapes.push_back(WorldShape::of(*shape, placed));
  for (std::size_t i = 0; i < body.shapes.size(); ++i) {
    Rect2 r = body.shapes[i].bounds();
    if (i == 0) {
      body.bounds = r;
      continue;
    }
    Vector2 lo{std::min(body.bounds.position.x, r.position.x), std::min(body.bounds.position.y, r.position.y)};
    Vector2 hi{std::max(body.bounds.end().x, r.end().x), std::max(body.bounds.end().y, r.end().y)};
    body.bounds = {lo, hi - lo};
  }
  return body;
}

bool shapes_meet(const Body& a, const Body& b) {
  for (const WorldShape& s : a.shapes)
    for (const WorldShape& t : b.shapes)
      if (s.overlaps(t)) return true;
  return false;
}

bool sees(const Area2D& area, const Area2D& other) {
  return area.monitoring && other.monitorable && (area.collision_mask & other.collision_layer) != 0;
}

// For each body, the bodies whose shapes meet it, in ascending index. Sweeps along x so that
// far-apart pairs are never tested.
std::vector<std::vector<std::size_t>> meeting_pairs(const std::vector<Body>& bodies) {
  const std::size_t n = bodies.size();
  std::vector<std::size_t> by_x(n);
  for (std::size_t i = 0; i < n; ++i) by_x[i] = i;
  std::sort(by_x.begin(), by_x.end(), [&](std::size_t a, std::size_t b) {
    return bodies[a].bounds.position.x < bodies[b].bounds.position.x;
  });
  std::vector<std::vector<std::size_t>> meets(n);
  for (std::size_t a = 0; a < n; ++a) {
    const Body& first = bodies[by_x[a]];
    if (first.shapes.empty()) continue;
    for (std::size_t b = a + 1; b < n; ++b) {
      const Body& second = bodies[by_x[b]];
      if (second.bounds.position.x > first.bounds.end().x) break;
      if (second.shapes.empty()) continue;
      if (second.bounds.position.y > first.bounds.end().y || first.bounds.position.y > second.bounds.end().y)
        continue;
      if (!shapes_meet(first, second)) continue;
      meets[by_x[a]].push_back(by_x[b]);
      meets[by_x[b]].push_back(by_x[a]);
    }
  }
  for (auto& list : meets) std::sort(list.begin(), list.end());
  return meets;
}

bool contains(const std::vector<NodeRef<Area2D>>& list, const Area2D* area) {
  return std::any_of(list.begin(), list.end(), [area](const NodeRef<Area2D>& r) { return r.get() == area; });
}

void drop(std::vector<NodeRef<Area2D>>& list, const Area2D* area) {
  std::erase_if(list, [area](const NodeRef<Area2D>& r) { return r.get() == area || !r; });
}

struct Event {
  NodeRef<Area2D> area;
  NodeRef<Area2D> other;
  bool entered;
};

}  // namespace

AreaWorld::AreaWorld(SceneTree& tree) {
  tree.physics_step_done.connect([this] { update(); });
}

AreaWorld& AreaWorld::of(SceneTree& tree) {
  if (AreaWorld* world = tree.service<AreaWorld>()) return *world;
  return *tree.provide(std::make_unique<AreaWorld>(tree));
}

void AreaWorld::add(Area2D* area) {
  if (!contains(areas_, area)) areas_.emplace_back(area);
}

void AreaWorld::remove(Area2D* area) {
  drop(areas_, area);
  std::vector<NodeRef<Area2D>> partners = areas_;
  for (const auto& ref : partners) {
    Area2D* other = ref.get();
    if (!other || !contains(other->overlapping_, area)) continue;
    drop(other->overlapping_, area);
    other->area_exited.emit(area);
  }
  NodeRef<Area2D> self(area);
  std::vector<NodeRef<Area2D>> own;
  own.swap(area->overlapping_);
  for (const auto& ref : own)
    if (Area2D* other = ref.get(); other && self) area->area_exited.emit(other);
}

void AreaWorld::update() {
  std::erase_if(areas_, [](const NodeRef<Area2D>& r) { return !r || !r->is_inside_tree(); });
  const std::vector<NodeRef<Area2D>> refs = areas_;
  const std::size_t n = refs.size();
  std::vector<Body> bodies;
  bodies.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    bodies.push_back(body_of(refs[i].get()));
    bodies.back().area->world_slot_ = static_cast<int>(i);
  }
  const auto meets = meeting_pairs(bodies);

  // Every change is decided on one picture of the step, before any handler runs.
  std::vector<Event> events;
  std::vector<char> in_now(n, 0), in_old(n, 0);
  auto slot_of = [&](const NodeRef<Area2D>& ref) -> std::size_t {
    const Area2D* a = ref.get();
    auto slot = a ? static_cast<std::size_t>(a->world_slot_) : n;
    return slot < n && bodies[slot].area == a ? slot : n;
  };
  for (std::size_t i = 0; i < n; ++i) {
    const Area2D& area = *bodies[i].area;
    std::vector<std::size_t> now;
    for (std::size_t j : meets[i])
      if (sees(area, *bodies[j].area)) now.push_back(j);
    for (std::size_t j : now) in_now[j] = 1;
    for (const auto& ref : area.overlapping_) {
      std::size_t j = slot_of(ref);
      if (j < n) in_old[j] = 1;
      if (j == n || !in_now[j]) events.push_back({refs[i], ref, false});
    }
    for (std::size_t j : now)
      if (!in_old[j]) events.push_back({refs[i], refs[j], true});
    for (std::size_t j : now) in_now[j] = 0;
    for (const auto& ref : area.overlapping_)
      if (std::size_t j = slot_of(ref); j < n) in_old[j] = 0;
  }

  // The overlap lists change as the signals go out, so an area that leaves during the check reports
  // exactly the entries already announced. A handler may free, move or remove areas.
  for (const Event& e : events) {
    Area2D* area = e.area.get();
    Area2D* other = e.other.get();
    if (!area || !area->is_inside_tree()) continue;
    if (e.entered) {
      if (!other || !other->is_inside_tree() || area->overlaps_area(other)) continue;
      area->overlapping_.emplace_back(other);
      area->area_entered.emit(other);
    } else {
      if (!other || !area->overlaps_area(other)) continue;
      drop(area->overlapping_, other);
      area->area_exited.emit(other);
    }
  }
}

}  // namespace engine
