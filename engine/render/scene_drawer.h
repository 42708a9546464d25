#pragma once
// Walks a scene tree and lists what it shows: every visible control and 2D node, back to front (by the
// rule of draw_order.h), with modulate and clipping applied.

#include "engine/render/draw_list.h"
#include "engine/render/theme.h"

namespace engine {

class SceneTree;
class Node;

// Lays the tree's containers out, then returns the frame's draw list.
DrawList collect_draw_list(SceneTree& tree, DrawMetrics& metrics, const Theme& theme);

}  // namespace engine
