#pragma once
// The areas of one scene tree, and the overlap check the tree runs after each physics step.
// Kept in the tree's service registry; areas join it when they enter the tree.

#include <vector>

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

 private:
  std::vector<NodeRef<Area2D>> areas_;  // in the order they joined
};

}  // namespace engine
