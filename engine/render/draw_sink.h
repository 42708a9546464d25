#pragma once
// The scene walk's state at one node, and the list it fills; shared by the looks of each node kind.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/2d/draw_order.h"
#include "engine/2d/transform2d.h"
#include "engine/render/draw_list.h"
#include "engine/render/theme.h"

namespace engine {

struct DrawContext {
  Color modulate;             // product of the modulates above
  DrawOrder order;            // canvas layer and z index the node draws at
  std::optional<Rect2> clip;  // intersection of the clipping rectangles above
  Transform2D transform;      // of the nearest Node2D, for 2D nodes
};

class DrawSink {
 public:
  DrawSink(DrawMetrics& metrics, const Theme& theme) : metrics(metrics), theme(theme) {}

  // Adds an item at the context's order, tinted by its modulate and clipped by its clip.
  void add(const DrawContext& context, DrawItem item);
  // The items in drawing order: by canvas layer, then z index, tree order among equals.
  DrawList take_sorted();

  DrawMetrics& metrics;
  const Theme& theme;

 private:
  struct Key {
    std::int64_t order;  // DrawOrder::sort_key
    std::size_t index;  // in items_, which is tree order
  };
  std::vector<DrawItem> items_;
  std::vector<Key> keys_;
};

std::optional<Rect2> intersect(const std::optional<Rect2>& clip, const Rect2& rect);

class Control;
class Node;
// Adds the look of a control placed at `rect` (its global rectangle); kinds without a look of their
// own (containers) add nothing.
void draw_control(const Control& control, const Rect2& rect, const DrawContext& context, DrawSink& sink);
// Adds the look of a 2D node (sprite, animated sprite, particles).
void draw_node2d(const Node& node, const DrawContext& context, DrawSink& sink);

}  // namespace engine
