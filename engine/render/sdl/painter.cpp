#include "engine/render/sdl/painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/asset_folder.h"

namespace engine {

namespace {
constexpr int kCaptionFontSize = 11;

Uint8 byte(double v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); }

SDL_FRect to_frect(const Rect2& r) {
  return {float(r.position.x), float(r.position.y), float(r.size.x), float(r.size.y)};
}

void tint(SDL_Texture* texture, const Color& c) {
  SDL_SetTextureColorMod(texture, byte(c.r), byte(c.g), byte(c.b));
  SDL_SetTextureAlphaMod(texture, byte(c.a));
}
}  // namespace

void Painter::paint(const DrawList& list) {
  clip_set_ = false;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (const DrawItem& item : list) {
    if (item.color.a <= 0) continue;
    set_clip(item.clip);
    switch (item.kind) {
      case DrawItem::Kind::Fill:
        fill(item);
        break;
      case DrawItem::Kind::Outline:
        outline(item);
        break;
      case DrawItem::Kind::Picture:
        picture(item);
        break;
      case DrawItem::Kind::Text:
        text(item);
        break;
    }
  }
  set_clip(std::nullopt);
}

void Painter::set_clip(const std::optional<Rect2>& clip) {
  if (clip_set_ && clip == clip_) return;
  clip_ = clip;
  clip_set_ = true;
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  SDL_Rect r{int(std::floor(clip->position.x)), int(std::floor(clip->position.y)),
             std::max(0, int(std::ceil(clip->size.x))), std::max(0, int(std::ceil(clip->size.y)))};
  SDL_RenderSetClipRect(renderer_, &r);
}

void Painter::fill(const DrawItem& item) {
  SDL_SetRenderDrawColor(renderer_, byte(item.color.r), byte(item.color.g), byte(item.color.b), byte(item.color.a));
  SDL_FRect r = to_frect(item.rect);
  SDL_RenderFillRectF(renderer_, &r);
}

void Painter::outline(const DrawItem& item) {
  SDL_SetRenderDrawColor(renderer_, byte(item.color.r), byte(item.color.g), byte(item.color.b), byte(item.color.a));
  SDL_FRect r = to_frect(item.rect);
  SDL_RenderDrawRectF(renderer_, &r);
  SDL_FRect inner{r.x + 1, r.y + 1, r.w - 2, r.h - 2};
  if (inner.w > 0 && inner.h > 0) SDL_RenderDrawRectF(renderer_, &inner);
}

void Painter::picture(const DrawItem& item) {
  const TextureCache::Picture& pic = textures_.get(item.path, item.swap, item.rect.size);
  if (!pic.texture) return;
  tint(pic.texture, item.color);
  SDL_FRect dest = to_frect(item.rect);
  int flip = (item.flip_h ? SDL_FLIP_HORIZONTAL : 0) | (item.flip_v ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(renderer_, pic.texture, nullptr, &dest, item.rotation * 180.0 / std::numbers::pi, nullptr,
                    static_cast<SDL_RendererFlip>(flip));
  if (pic.placeholder) placeholder_caption(item);
}

void Painter::placeholder_caption(const DrawItem& item) {
  if (item.rect.size.x < 40 || item.rect.size.y < 24) return;
  const TextCache::Text* caption = texts_.get(base_name(item.path), kCaptionFontSize);
  if (!caption || caption->width > item.rect.size.x) return;
  SDL_FRect dest{float(item.rect.position.x + (item.rect.size.x - caption->width) / 2),
                 float(item.rect.position.y + item.rect.size.y - caption->height), float(caption->width),
                 float(caption->height)};
  SDL_FRect back{dest.x - 2, dest.y, dest.w + 4, dest.h};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, byte(0.55 * item.color.a));
  SDL_RenderFillRectF(renderer_, &back);
  tint(caption->texture, {1, 1, 1, item.color.a});
  SDL_RenderCopyF(renderer_, caption->texture, nullptr, &dest);
}

void Painter::text(const DrawItem& item) {
  const TextStyle& style = item.text;
  int wrap = style.wrap ? std::max(1, int(item.rect.size.x)) : 0;
  const TextCache::Text* rendered = texts_.get(item.path, style.size, wrap, style.h_align);
  double w = rendered ? rendered->width : 0;
  double h = rendered ? rendered->height : texts_.measure("", style.size).y;
  Vector2 at = item.rect.position;
  if (style.h_align == HAlign::Center) at.x += (item.rect.size.x - w) / 2;
  if (style.h_align == HAlign::Right) at.x += item.rect.size.x - w;
  if (style.v_align == VAlign::Center) at.y += (item.rect.size.y - h) / 2;
  if (style.v_align == VAlign::Bottom) at.y += item.rect.size.y - h;
  at = {std::round(at.x), std::round(at.y)};
  if (rendered) {
    tint(rendered->texture, item.color);
    SDL_FRect dest{float(at.x), float(at.y), float(w), float(h)};
    SDL_RenderCopyF(renderer_, rendered->texture, nullptr, &dest);
  }
  if (style.caret >= 0) {
    std::size_t bytes = std::min<std::size_t>(static_cast<std::size_t>(style.caret), item.path.size());
    double x = at.x + texts_.measure(item.path.substr(0, bytes), style.size).x;
    SDL_SetRenderDrawColor(renderer_, byte(item.color.r), byte(item.color.g), byte(item.color.b), byte(item.color.a));
    SDL_FRect caret{float(x), float(at.y + 2), 2.0f, float(std::max(4.0, h - 4))};
    SDL_RenderFillRectF(renderer_, &caret);
  }
}

}  // namespace engine
