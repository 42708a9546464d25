#pragma once
// Which control a pointer at a point lands on first; the rule is told in gui_router.h.

#include "engine/core/math.h"

namespace engine {

class Node;
class Control;

// Searches the subtree of `root` (the tree's root, whose Control children are laid out in
// `root_area`), leaving out the subtree of `skip` (the drag preview). Containers should be laid out
// first (update_layout).
Control* find_control_at(Node& root, Rect2 root_area, Vector2 global_point, const Node* skip = nullptr);

}  // namespace engine
