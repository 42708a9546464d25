#pragma once
// Which control a pointer at a point lands on first; the rule is told in gui_router.h.

#include "engine/core/math.h"

namespace engine {

class Node;
class Control;

// Searches the subtree of `root`, leaving out the subtree of `skip` (the drag preview). Containers
// should be laid out first (update_layout).
Control* find_control_at(Node& root, Vector2 global_point, const Node* skip = nullptr);

}  // namespace engine
