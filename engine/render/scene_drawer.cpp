#include "engine/render/scene_drawer.h"

#include "engine/2d/node2d.h"
#include "engine/render/draw_sink.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/container.h"
#include "engine/ui/control.h"

namespace engine {

namespace {

void visit(const Node& node, DrawContext context, DrawSink& sink) {
  if (const auto* control = dynamic_cast<const Control*>(&node)) {
    if (!control->visible) return;
    context.modulate = context.modulate * control->modulate;
    context.order = context.order.child(control->canvas_layer, control->z_index);
    const Rect2 rect = control->global_rect();  // walks up the tree: asked once per control
    draw_control(*control, rect, context, sink);
    if (control->clip_contents) context.clip = intersect(context.clip, rect);
    // 2D nodes under a control start from its corner, so they move with it (in a scrolled list, say).
    context.transform = Transform2D::from(rect.position, 0, {1, 1});
  } else if (const auto* node2d = dynamic_cast<const Node2D*>(&node)) {
    if (!node2d->visible) return;
    context.modulate = context.modulate * node2d->modulate;
    context.order = context.order.child(node2d->canvas_layer, node2d->z_index);
    context.transform = context.transform * node2d->transform();
    draw_node2d(*node2d, context, sink);
  }
  for (std::size_t i = 0; i < node.child_count(); ++i) visit(*node.get_child(i), context, sink);
}

}  // namespace

DrawList collect_draw_list(SceneTree& tree, DrawMetrics& metrics, const Theme& theme) {
  update_layout(*tree.root());
  DrawSink sink(metrics, theme);
  visit(*tree.root(), DrawContext{}, sink);
  return sink.take_sorted();
}

}  // namespace engine
