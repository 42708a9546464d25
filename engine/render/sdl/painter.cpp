/*
 * Turns a draw list into batches of textured triangles, in list order, so later items cover
 * earlier ones. Fills, outlines, pictures and text all end up in quad(), which appends to one
 * pending batch. That batch is sent by flush() when the texture or the clip changes and once more
 * at the end of the list; a quad still pending has not reached the renderer.
 */
#include "engine/render/sdl/painter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/asset_folder.h"

namespace engine {

namespace {
constexpr int kCaptionFontSize = 11;

Uint8 byte(double v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); }
}  // namespace

void Painter::paint(const DrawList& list) {
  // Forgets the clip of the previous frame, so that clip_ and the renderer agree before set_clip()
  // starts comparing against it.
  clip_.reset();
  SDL_RenderSetClipRect(renderer_, nullptr);
  for (const DrawItem& item : list) {
    // Skipped ahead of set_clip(), so an invisible item cannot split a batch.
    if (item.color.a <= 0) continue;
    set_clip(item.clip);
    switch (item.kind) {
      case DrawItem::Kind::Fill:
        fill(item.rect, item.color);
        break;
      case DrawItem::Kind::Outline:
        outline(item.rect, item.color);
        break;
      case DrawItem::Kind::Picture:
        picture(item);
        break;
      case DrawItem::Kind::Text:
        text(item);
        break;
    }
  }
  flush();
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void Painter::set_clip(const std::optional<Rect2>& clip) {
  if (clip == clip_) return;
  // The quads gathered so far belong to the old clip and must be drawn before it changes.
  flush();
  clip_ = clip;
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  SDL_Rect r{int(std::floor(clip->position.x)), int(std::floor(clip->position.y)),
             std::max(0, int(std::ceil(clip->size.x))), std::max(0, int(std::ceil(clip->size.y)))};
  SDL_RenderSetClipRect(renderer_, &r);
}

void Painter::quad(const TextureRegion& region, const Rect2& dest, const Color& color, double rotation, bool flip_h,
                   bool flip_v) {
  if (!region.texture || region.texture_width <= 0 || region.texture_height <= 0) return;
  // One geometry call takes one texture, so the pending quads go out before the batch switches.
  if (region.texture != batch_texture_) {
    flush();
    batch_texture_ = region.texture;
  }
  // Texture coordinates run from 0 to 1: a region at x 256 and 128 wide in a 1024-wide texture
  // spans 0.25 to 0.375.
  float u0 = float(region.rect.x) / float(region.texture_width);
  float u1 = float(region.rect.x + region.rect.w) / float(region.texture_width);
  float v0 = float(region.rect.y) / float(region.texture_height);
  float v1 = float(region.rect.y + region.rect.h) / float(region.texture_height);
  // Flipping swaps texture coordinates and leaves the corners alone, so it works the same under
  // rotation.
  if (flip_h) std::swap(u0, u1);
  if (flip_v) std::swap(v0, v1);
  const SDL_Color c{byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
  Vector2 centre = dest.position + dest.size / 2;
  Vector2 half = dest.size / 2;
  const std::array<Vector2, 4> corners{Vector2{-half.x, -half.y}, Vector2{half.x, -half.y}, Vector2{-half.x, half.y},
                                       Vector2{half.x, half.y}};
  const std::array<SDL_FPoint, 4> uv{SDL_FPoint{u0, v0}, SDL_FPoint{u1, v0}, SDL_FPoint{u0, v1}, SDL_FPoint{u1, v1}};
  int base = static_cast<int>(vertices_.size());
  for (std::size_t i = 0; i < 4; ++i) {
    // Corners are relative to the centre, which makes the quad turn about its middle.
    Vector2 p = centre + (rotation == 0 ? corners[i] : corners[i].rotated(rotation));
    vertices_.push_back({{float(p.x), float(p.y)}, c, uv[i]});
  }
  // Two triangles share the diagonal from top right to bottom left. The second quad of a batch has
  // base 4 and so adds 4, 5, 6, 5, 7, 6.
  for (int i : {0, 1, 2, 1, 3, 2}) indices_.push_back(base + i);
}

void Painter::flush() {
  if (!vertices_.empty())
    SDL_RenderGeometry(renderer_, batch_texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
  vertices_.clear();
  indices_.clear();
}

void Painter::fill(const Rect2& rect, const Color& color) {
  if (rect.size.x > 0 && rect.size.y > 0) quad(atlas_.white(), rect, color);
}

void Painter::outline(const Rect2& r, const Color& color) {
  // Capped at half of each side, so opposite edges of a thin rectangle meet but do not overlap.
  double w = std::min({kOutlineWidth, r.size.x / 2, r.size.y / 2});
  fill({r.position, {r.size.x, w}}, color);
  fill({{r.position.x, r.end().y - w}, {r.size.x, w}}, color);
  // The side strips leave out the corners the top and bottom strips cover; a translucent colour
  // would otherwise be blended twice there. If no height is left, fill() drops them.
  fill({{r.position.x, r.position.y + w}, {w, r.size.y - 2 * w}}, color);
  fill({{r.end().x - w, r.position.y + w}, {w, r.size.y - 2 * w}}, color);
}

void Painter::picture(const DrawItem& item) {
  const TextureCache::Picture& pic = textures_.get(item.path, item.swap, item.rect.size);
  quad(pic.region, item.rect, item.color, item.rotation, item.flip_h, item.flip_v);
  if (pic.placeholder && placeholder_names_) placeholder_caption(item);
}

void Painter::placeholder_caption(const DrawItem& item) {
  // The caption is laid out upright, so a rotated picture gets none, nor does one too small to
  // hold it.
  if (item.rotation != 0 || item.rect.size.x < 40 || item.rect.size.y < 24) return;
  const TextCache::Text* caption = texts_.get(base_name(item.path), kCaptionFontSize);
  if (!caption || caption->width() > item.rect.size.x) return;
  Rect2 dest{{std::round(item.rect.position.x + (item.rect.size.x - caption->width()) / 2),
              std::round(item.rect.end().y - caption->height())},
             {double(caption->width()), double(caption->height())}};
  // The backing strip reaches 2 units past the text on both sides and fades with the picture: at
  // alpha 0.5 it is drawn at 0.275.
  fill({dest.position - Vector2{2, 0}, dest.size + Vector2{4, 0}}, {0, 0, 0, 0.55 * item.color.a});
  // The caption takes the picture's tint, so a darkened picture (an unowned card) hides its name too.
  quad(caption->region, dest, item.color);
}

void Painter::text(const DrawItem& item) {
  const TextStyle& style = item.text;
  int wrap = style.wrap && item.rect.size.x >= 1 ? int(item.rect.size.x) : 0;  // no width: one line
  const TextCache::Text* rendered = texts_.get(item.path, style.size, wrap, style.h_align);
  double w = rendered ? rendered->width() : 0;
  // With nothing rendered, the height of an empty line still serves to align and size the caret.
  double h = rendered ? rendered->height() : texts_.measure("", style.size).y;
  Vector2 at = item.rect.position;
  if (style.h_align == HAlign::Center) at.x += (item.rect.size.x - w) / 2;
  if (style.h_align == HAlign::Right) at.x += item.rect.size.x - w;
  if (style.v_align == VAlign::Center) at.y += (item.rect.size.y - h) / 2;
  if (style.v_align == VAlign::Bottom) at.y += item.rect.size.y - h;
  at = {std::round(at.x), std::round(at.y)};
  if (rendered) quad(rendered->region, {at, {w, h}}, item.color);
  if (style.caret >= 0) {
    // The caret counts bytes, not characters, and is cut to the text's length: in "hello", 3 puts
    // it after "hel" and 9 after the last letter. A negative caret draws nothing.
    std::size_t bytes = std::min<std::size_t>(static_cast<std::size_t>(style.caret), item.path.size());
    double x = at.x + texts_.measure(item.path.substr(0, bytes), style.size).x;
    fill({{x, at.y + 2}, {2, std::max(4.0, h - 4)}}, item.color);
  }
}

}  // namespace engine
