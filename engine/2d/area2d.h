#pragma once
// A region that reports other areas starting and ending to overlap it. Its shapes are its
// CollisionShape2D children. This area sees another when its mask shares a bit with the other's layer.
// Overlaps are checked over the whole way an area moved during a physics step, so a fast one cannot
// pass through another between two checks.

#include <cstdint>
#include <vector>

#include "engine/2d/node2d.h"
#include "engine/scene/signal.h"

namespace engine {

class CollisionShape2D;

class Area2D : public Node2D {
 public:
  Area2D() : Node2D("Area2D") {}
  explicit Area2D(std::string name) : Node2D(std::move(name)) {}

  std::uint32_t collision_layer = 1;
  std::uint32_t collision_mask = 1;
  bool monitoring = true;   // this area reports others
  bool monitorable = true;  // others may report this area

  void set_collision_layer_bit(int bit, bool on);
  bool collision_layer_bit(int bit) const { return bit >= 0 && bit < 32 && (collision_layer >> bit) & 1u; }

  // The areas overlapping this one, in the order they started to; areas on their way to being freed
  // are left out.
  std::vector<Area2D*> get_overlapping_areas() const;
  bool overlaps_area(const Area2D* other) const;

  // Checked after every physics step, and emitted at once when an overlapping area leaves the tree.
  Signal<Area2D*> area_entered;
  Signal<Area2D*> area_exited;

 protected:
  void engine_entered_tree() override;
  void engine_exiting_tree() override;

 private:
  friend class AreaWorld;
  friend class CollisionShape2D;

  std::vector<Area2D*> overlapping_;         // as announced, in the order the overlaps began
  std::vector<std::uint32_t> overlap_slots_;  // their world slots, side by side with overlapping_
  std::vector<std::uint32_t> overlap_seen_at_;  // where this area stands in each one's seen_by_
  std::vector<Area2D*> seen_by_;             // the areas whose overlapping_ holds this one; null where free
  std::vector<std::uint32_t> seen_by_free_;  // the free places in seen_by_
  std::uint64_t overlap_changes_ = 0;         // counts changes to overlapping_
  std::vector<const CollisionShape2D*> shapes_;  // the shape children in the tree
  int world_slot_ = -1;                          // its slot in the world while it is in one
};

}  // namespace engine
