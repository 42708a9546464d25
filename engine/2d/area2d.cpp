#include "engine/2d/area2d.h"

#include <algorithm>

#include "engine/2d/area_world.h"
#include "engine/scene/scene_tree.h"

namespace engine {

std::vector<Area2D*> Area2D::get_overlapping_areas() const {
  std::vector<Area2D*> out;
  for (const auto& ref : overlapping_)
    if (Area2D* a = ref.get()) out.push_back(a);
  return out;
}

bool Area2D::overlaps_area(const Area2D* other) const {
  return std::any_of(overlapping_.begin(), overlapping_.end(),
                     [other](const NodeRef<Area2D>& ref) { return ref.get() == other; });
}

void Area2D::engine_entered_tree() { AreaWorld::of(*tree()).add(this); }

void Area2D::engine_exiting_tree() { AreaWorld::of(*tree()).remove(this); }

}  // namespace engine
