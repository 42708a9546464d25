/*
 * Enrols an area in its tree's AreaWorld for as long as it is in the tree, and answers overlap
 * queries from the list that world maintains.
 */
#include "engine/2d/area2d.h"

#include <algorithm>

#include "engine/2d/area_world.h"
#include "engine/scene/scene_tree.h"

namespace engine {

void Area2D::set_collision_layer_bit(int bit, bool on) {
  // Bit 3 gives flag 8; outside 0 to 31 nothing changes.
  if (bit < 0 || bit >= 32) return;
  const std::uint32_t flag = 1u << bit;
  collision_layer = on ? collision_layer | flag : collision_layer & ~flag;
}

std::vector<Area2D*> Area2D::get_overlapping_areas() const {
  std::vector<Area2D*> out;
  out.reserve(overlapping_.size());
  for (Area2D* a : overlapping_)
    if (!a->is_leaving_tree()) out.push_back(a);
  return out;
}

bool Area2D::overlaps_area(const Area2D* other) const {
  return std::find(overlapping_.begin(), overlapping_.end(), other) != overlapping_.end();
}

void Area2D::engine_entered_tree() {
  Node2D::engine_entered_tree();
  AreaWorld::of(*tree()).add(this);
}

void Area2D::engine_exiting_tree() {
  // Exit signals go out inside this call, before the base class handles the exit.
  AreaWorld::of(*tree()).remove(this);
  Node2D::engine_exiting_tree();
}

}  // namespace engine
