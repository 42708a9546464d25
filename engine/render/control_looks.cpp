// How each kind of control looks: a few filled and framed rectangles, text and pictures.

#include <algorithm>
#include <cstdio>

#include "engine/render/draw_sink.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/panel.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/texture_rect.h"
#include "engine/ui/utf8.h"

namespace engine {

namespace {

DrawItem fill(const Rect2& rect, const Color& color) {
  DrawItem item;
  item.kind = DrawItem::Kind::Fill;
  item.rect = rect;
  item.color = color;
  return item;
}

DrawItem outline(const Rect2& rect, const Color& color) {
  DrawItem item = fill(rect, color);
  item.kind = DrawItem::Kind::Outline;
  return item;
}

DrawItem text(const Rect2& rect, std::string content, const Color& color, TextStyle style) {
  DrawItem item = fill(rect, color);
  item.kind = DrawItem::Kind::Text;
  item.path = std::move(content);
  item.text = style;
  return item;
}

DrawItem picture(const Rect2& rect, std::string path, bool flip_h, bool flip_v) {
  DrawItem item = fill(rect, Color{});
  item.kind = DrawItem::Kind::Picture;
  item.path = std::move(path);
  item.flip_h = flip_h;
  item.flip_v = flip_v;
  return item;
}

Rect2 inset(const Rect2& rect, double by) {
  return {rect.position + Vector2{by, by}, {std::max(0.0, rect.size.x - 2 * by), std::max(0.0, rect.size.y - 2 * by)}};
}

// A filled rectangle with a frame. Over a fill that hides what is beneath, the frame is drawn as a
// larger fill under it: two quads instead of five, which a screen of many buttons feels.
void add_framed(const Rect2& rect, const Color& back, const Color& border, const DrawContext& context,
                DrawSink& sink) {
  if ((back * context.modulate).a >= 1) {
    sink.add(context, fill(rect, border));
    sink.add(context, fill(inset(rect, kOutlineWidth), back));
  } else {
    sink.add(context, fill(rect, back));
    sink.add(context, outline(rect, border));
  }
}

void draw_button(const Button& button, const Rect2& rect, const DrawContext& context, DrawSink& sink) {
  const Theme& theme = sink.theme;
  Color back = theme.button_normal;
  Color caption = button.font_color;
  Rect2 caption_rect = rect;
  switch (button.draw_state()) {
    case BaseButton::DrawState::Normal:
      break;
    case BaseButton::DrawState::Hover:
      back = theme.button_hover;
      break;
    case BaseButton::DrawState::Pressed:
      back = theme.button_pressed;
      caption_rect.position.y += 2;  // the caption sinks with the press
      break;
    case BaseButton::DrawState::Disabled:
      back = theme.button_disabled;
      caption = theme.disabled_text;
      break;
  }
  add_framed(rect, back, theme.button_border, context, sink);
  TextStyle style{button.font_size, HAlign::Center, VAlign::Center};
  if (!button.text.empty()) sink.add(context, text(caption_rect, button.text, caption, style));
}

void draw_texture_button(const TextureButton& button, const Rect2& rect, const DrawContext& context,
                         DrawSink& sink) {
  const std::string& path = button.current_texture();
  if (path.empty()) {
    // Without any picture it is drawn as a plain frame so that it can still be found and pressed.
    sink.add(context, outline(rect, sink.theme.button_border));
    return;
  }
  DrawItem item = picture(rect, path, button.flip_h, button.flip_v);
  if (button.draw_state() == BaseButton::DrawState::Disabled) item.color = {0.6, 0.6, 0.6, 1};
  sink.add(context, std::move(item));
}

void draw_texture_rect(const TextureRect& node, const Rect2& rect, const DrawContext& context, DrawSink& sink) {
  if (node.texture.empty()) return;
  Vector2 natural = sink.metrics.picture_size(node.texture);
  Rect2 dest = rect;
  switch (node.stretch) {
    case TextureRect::Stretch::Scale:
      break;
    case TextureRect::Stretch::Keep:
      dest.size = natural;
      break;
    case TextureRect::Stretch::KeepCentered:
      dest = {rect.position + (rect.size - natural) / 2, natural};
      break;
    case TextureRect::Stretch::KeepAspectCentered: {
      double scale = natural.x > 0 && natural.y > 0 ? std::min(rect.size.x / natural.x, rect.size.y / natural.y) : 1;
      Vector2 size = natural * scale;
      dest = {rect.position + (rect.size - size) / 2, size};
      break;
    }
  }
  sink.add(context, picture(dest, node.texture, node.flip_h, node.flip_v));
}

void draw_line_edit(const LineEdit& field, const Rect2& rect, const DrawContext& context, DrawSink& sink) {
  const Theme& theme = sink.theme;
  add_framed(rect, theme.field_background, field.has_focus() ? theme.field_focus_border : theme.field_border,
             context, sink);
  Rect2 inner = inset(rect, theme.field_padding);
  std::string shown = field.displayed_text();
  TextStyle style{field.font_size, HAlign::Left, VAlign::Center};
  Color color = field.showing_placeholder() ? theme.placeholder_text : field.font_color;
  if (field.has_focus()) {
    // The caret sits after caret_position characters of what is shown (the mask when secret).
    std::string before = field.showing_placeholder() ? std::string() : shown;
    style.caret = static_cast<int>(utf8::offset_of(before, static_cast<std::size_t>(field.caret_position())));
  }
  DrawItem item = text(inner, std::move(shown), color, style);
  item.clip = inner;
  sink.add(context, std::move(item));
}

void draw_progress_bar(const ProgressBar& bar, const Rect2& rect, const DrawContext& context, DrawSink& sink) {
  sink.add(context, fill(rect, bar.background_color));
  double ratio = std::clamp(bar.ratio(), 0.0, 1.0);
  if (ratio > 0) sink.add(context, fill({rect.position, {rect.size.x * ratio, rect.size.y}}, bar.fill_color));
  if (bar.show_percentage) {
    char percent[16];
    std::snprintf(percent, sizeof percent, "%d%%", static_cast<int>(ratio * 100 + 0.5));
    int size = std::clamp(static_cast<int>(rect.size.y * 0.7), 8, 32);
    sink.add(context, text(rect, percent, sink.theme.bar_text, {size, HAlign::Center, VAlign::Center}));
  }
}

void draw_panel(const Panel& panel, const Rect2& rect, const DrawContext& context, DrawSink& sink) {
  if (panel.border_width > 0)
    add_framed(rect, panel.background, panel.border_color, context, sink);
  else
    sink.add(context, fill(rect, panel.background));
}

void draw_label(const Label& label, const Rect2& rect, const DrawContext& context, DrawSink& sink) {
  if (label.text.empty()) return;
  TextStyle style{label.font_size, label.horizontal_alignment, label.vertical_alignment, label.autowrap};
  sink.add(context, text(rect, label.text, label.font_color, style));
}

}  // namespace

void draw_control(const Control& control, const Rect2& rect, const DrawContext& context, DrawSink& sink) {
  if (const auto* c = dynamic_cast<const Label*>(&control)) return draw_label(*c, rect, context, sink);
  if (const auto* c = dynamic_cast<const Button*>(&control)) return draw_button(*c, rect, context, sink);
  if (const auto* c = dynamic_cast<const TextureButton*>(&control)) return draw_texture_button(*c, rect, context, sink);
  if (const auto* c = dynamic_cast<const TextureRect*>(&control)) return draw_texture_rect(*c, rect, context, sink);
  if (const auto* c = dynamic_cast<const LineEdit*>(&control)) return draw_line_edit(*c, rect, context, sink);
  if (const auto* c = dynamic_cast<const ProgressBar*>(&control)) return draw_progress_bar(*c, rect, context, sink);
  if (const auto* c = dynamic_cast<const Panel*>(&control)) return draw_panel(*c, rect, context, sink);
  if (const auto* c = dynamic_cast<const ColorRect*>(&control)) return sink.add(context, fill(rect, c->color));
}

}  // namespace engine
