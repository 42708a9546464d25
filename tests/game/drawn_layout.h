#pragma once
// What a screen shows, as the window's renderer lays it out and draws it: where each picture lands
// and whether its clipping cuts it, and the room each text takes, so that a test can tell whether
// two things a player must read cover each other; and whether a text's colour reads on its ground.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/headless_renderer.h"
#include "engine/render/render_assets.h"
#include "engine/scene/scene_tree.h"
#include "engine/services/test_services.h"
#include "engine/ui/label.h"

namespace game::drawn {

// The frame the window would draw now.
inline engine::DrawList frame(engine::SceneTree& tree) {
  static const engine::RenderAssets assets(engine::test_assets_folder());
  engine::HeadlessRenderer renderer(assets);
  renderer.draw(tree);
  return renderer.last_frame();
}

// The overlap of two rectangles; none when they only touch or are apart.
inline std::optional<engine::Rect2> overlap(engine::Rect2 a, engine::Rect2 b) {
  const engine::Vector2 from{std::max(a.position.x, b.position.x), std::max(a.position.y, b.position.y)};
  const engine::Vector2 to{std::min(a.end().x, b.end().x), std::min(a.end().y, b.end().y)};
  if (to.x <= from.x || to.y <= from.y) return std::nullopt;
  return engine::Rect2{from, to - from};
}

inline bool meet(engine::Rect2 a, engine::Rect2 b) { return overlap(a, b).has_value(); }

// Whether `inner` lies wholly inside `outer`.
inline bool inside(engine::Rect2 inner, engine::Rect2 outer) {
  return inner.position.x >= outer.position.x && inner.position.y >= outer.position.y &&
         inner.end().x <= outer.end().x && inner.end().y <= outer.end().y;
}

// The room a label's text takes in its box, by its alignment and the engine's estimate of the font.
inline engine::Rect2 text_room(const engine::Label& label) {
  const engine::Rect2 box = label.global_rect();
  const engine::Vector2 size = engine::estimate_text_size(label.text, label.font_size, label.autowrap ? box.size.x : 0);
  engine::Vector2 at = box.position;
  if (label.horizontal_alignment == engine::HAlign::Center) at.x += (box.size.x - size.x) / 2;
  if (label.horizontal_alignment == engine::HAlign::Right) at.x += box.size.x - size.x;
  if (label.vertical_alignment == engine::VAlign::Center) at.y += (box.size.y - size.y) / 2;
  if (label.vertical_alignment == engine::VAlign::Bottom) at.y += box.size.y - size.y;
  return {at, size};
}

// Every picture drawn from a path that starts with `prefix`.
inline std::vector<engine::DrawItem> pictures(const engine::DrawList& list, std::string_view prefix) {
  std::vector<engine::DrawItem> found;
  for (const engine::DrawItem& item : list)
    if (item.kind == engine::DrawItem::Kind::Picture && std::string_view(item.path).starts_with(prefix))
      found.push_back(item);
  return found;
}

// Whether all of the item shows, none of it cut away by its clip.
inline bool whole(const engine::DrawItem& item) { return !item.clip || inside(item.rect, *item.clip); }

// How far apart a text's colour and its ground's are in lightness, as readers perceive it: 1 for the
// same lightness, 21 for black on white; text reads well from 4.5 on.
inline double contrast(engine::Color text, engine::Color ground) {
  const auto luminance = [](engine::Color c) {
    const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
  };
  const double a = luminance(text), b = luminance(ground);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

}  // namespace game::drawn
