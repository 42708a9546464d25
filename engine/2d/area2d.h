#pragma once
// A region that reports other areas starting and ending to overlap it. Its shapes are its
// CollisionShape2D children. This area sees another when its mask shares a bit with the other's layer.

#include <cstdint>
#include <vector>

#include "engine/2d/node2d.h"
#include "engine/scene/node_ref.h"
#include "engine/scene/signal.h"

namespace engine {

class Area2D : public Node2D {
 public:
  Area2D() : Node2D("Area2D") {}
  explicit Area2D(std::string name) : Node2D(std::move(name)) {}

  std::uint32_t collision_layer = 1;
  std::uint32_t collision_mask = 1;
  bool monitoring = true;   // this area reports others
  bool monitorable = true;  // others may report this area

  // The areas overlapping this one, in the order they started to.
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

  std::vector<NodeRef<Area2D>> overlapping_;  // as announced, in the order the overlaps began
  int world_slot_ = -1;                        // index during the world's check
};

}  // namespace engine
