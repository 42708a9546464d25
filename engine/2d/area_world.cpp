#include "engine/2d/area_world.h"

#include <algorithm>

#include "engine/2d/area2d.h"
#include "engine/2d/collision_shape2d.h"
#include "engine/scene/scene_tree.h"

namespace engine {

namespace {

std::vector<WorldShape> shapes_of(const Area2D& area) {
  std::vector<WorldShape> out;
  for (std::size_t i = 0; i < area.child_count(); ++i)
    if (auto* shape = dynamic_cast<const CollisionShape2D*>(area.get_child(i)); shape && !shape->disabled)
      out.push_back(WorldShape::of(*shape));
  return out;
}

bool shapes_meet(const std::vector<WorldShape>& a, const std::vector<WorldShape>& b) {
  for (const WorldShape& s : a)
    for (const WorldShape& t : b)
      if (s.overlaps(t)) return true;
  return false;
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
  const std::vector<NodeRef<Area2D>> areas = areas_;
  std::vector<std::vector<WorldShape>> shapes;
  shapes.reserve(areas.size());
  for (const auto& ref : areas) shapes.push_back(shapes_of(*ref.get()));

  // Every change is decided on one picture of the step, before any handler runs.
  std::vector<Event> events;
  for (std::size_t i = 0; i < areas.size(); ++i) {
    const Area2D* area = areas[i].get();
    std::vector<NodeRef<Area2D>> now;
    if (area->monitoring)
      for (std::size_t j = 0; j < areas.size(); ++j) {
        const Area2D* other = areas[j].get();
        if (j != i && other->monitorable && (area->collision_mask & other->collision_layer) != 0 &&
            shapes_meet(shapes[i], shapes[j]))
          now.push_back(areas[j]);
      }
    for (const auto& ref : area->overlapping_)
      if (!contains(now, ref.get())) events.push_back({areas[i], ref, false});
    for (const auto& ref : now)
      if (!contains(area->overlapping_, ref.get())) events.push_back({areas[i], ref, true});
  }

  // The overlap lists change as the signals go out, so an area that leaves during the check reports
  // exactly the entries already announced. A handler may free, move or remove areas.
  for (const Event& e : events) {
    Area2D* area = e.area.get();
    Area2D* other = e.other.get();
    if (!area || !other || !area->is_inside_tree()) continue;
    if (e.entered) {
      if (!other->is_inside_tree() || area->overlaps_area(other)) continue;
      area->overlapping_.emplace_back(other);
      area->area_entered.emit(other);
    } else {
      if (!area->overlaps_area(other)) continue;
      drop(area->overlapping_, other);
      area->area_exited.emit(other);
    }
  }
}

}  // namespace engine
