#include "engine/render/draw_sink.h"

#include <algorithm>

namespace engine {

std::optional<Rect2> intersect(const std::optional<Rect2>& clip, const Rect2& rect) {
  if (!clip) return rect;
  Vector2 from{std::max(clip->position.x, rect.position.x), std::max(clip->position.y, rect.position.y)};
  Vector2 to{std::min(clip->end().x, rect.end().x), std::min(clip->end().y, rect.end().y)};
  return Rect2{from, {std::max(0.0, to.x - from.x), std::max(0.0, to.y - from.y)}};
}

void DrawSink::add(const DrawContext& context, DrawItem item) {
  item.color = item.color * context.modulate;
  if (item.color.a <= 0) return;
  if (context.clip) {
    item.clip = item.clip ? intersect(item.clip, *context.clip) : context.clip;
    if (item.clip->size.x <= 0 || item.clip->size.y <= 0) return;
    // Wholly outside the clip: nothing of it would show. Rotated pictures are kept, their corners move.
    if (item.rotation == 0 && !item.clip->intersects(item.rect)) return;
  }
  keys_.push_back({context.order.sort_key(), items_.size()});
  items_.push_back(std::move(item));
}

DrawList DrawSink::take_sorted() {
  // Sorting the small keys, not the items, then moving each item once.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.order < b.order; });
  DrawList list;
  list.reserve(items_.size());
  for (const Key& key : keys_) list.push_back(std::move(items_[key.index]));
  items_.clear();
  keys_.clear();
  return list;
}

}  // namespace engine
