#include "engine/render/placeholder_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr Rgba8 kOutline{30, 30, 36, 255};
constexpr Rgba8 kWhite{250, 250, 250, 255};

Rgba8 shade(Rgba8 c, double factor) {
  auto f = [&](std::uint8_t v) { return static_cast<std::uint8_t>(std::clamp(v * factor, 0.0, 255.0)); };
  return {f(c.r), f(c.g), f(c.b), c.a};
}

// A blob body in horizontal bands, one band per palette slot, with an outline and two eyes.
void paint_palette_body(Image& img, std::span<const Rgba8> palette, double x, double y, double w, double h) {
  img.fill_ellipse(x, y, w, h, kOutline);
  double inset = std::max(1.0, std::min(w, h) * 0.06);
  double top = y + inset, height = h - 2 * inset;
  Image body(img.width(), img.height());
  body.fill_ellipse(x + inset, top, w - 2 * inset, height, kWhite);
  int slots = static_cast<int>(palette.size());
  for (int py = 0; py < img.height(); ++py) {
    int band = std::clamp(static_cast<int>((py + 0.5 - top) / height * slots), 0, slots - 1);
    for (int px = 0; px < img.width(); ++px)
      if (body.at(px, py).a) img.set(px, py, palette[band]);
  }
  double eye = std::max(2.0, w * 0.14);
  for (double ex : {x + w * 0.32, x + w * 0.68}) {
    img.fill_ellipse(ex - eye / 2, y + h * 0.3, eye, eye, kWhite);
    img.fill_ellipse(ex - eye / 4, y + h * 0.3 + eye / 4, eye / 2, eye / 2, kOutline);
  }
}

void paint_creep(Image& img, std::span<const Rgba8> palette) {
  double w = img.width(), h = img.height();
  paint_palette_body(img, palette, w * 0.08, h * 0.12, w * 0.84, h * 0.8);
}

// A bigger body under a three-pointed crown.
void paint_boss(Image& img, std::span<const Rgba8> palette) {
  double w = img.width(), h = img.height();
  std::array<Vector2, 7> crown{{{w * 0.2, h * 0.32}, {w * 0.2, h * 0.04}, {w * 0.35, h * 0.2}, {w * 0.5, h * 0.02},
                                {w * 0.65, h * 0.2}, {w * 0.8, h * 0.04}, {w * 0.8, h * 0.32}}};
  img.fill_polygon(crown, {240, 190, 40, 255});
  paint_palette_body(img, palette, w * 0.02, h * 0.24, w * 0.96, h * 0.74);
}

// A keep with battlements and a door.
void paint_tower(Image& img, Rgba8 color) {
  int w = img.width(), h = img.height();
  int left = w / 5, right = w - w / 5, top = h / 5, merlon = std::max(1, (right - left) / 5);
  img.fill_rect(left - 1, top - 1, right - left + 2, h - top + 1, kOutline);
  img.fill_rect(left, top, right - left, h - top, color);
  for (int i = 0; i < 5; i += 2) {
    img.fill_rect(left + i * merlon - 1, h / 12 - 1, merlon + 2, top - h / 12 + 1, kOutline);
    img.fill_rect(left + i * merlon, h / 12, merlon, top - h / 12, color);
  }
  img.fill_rect(w / 2 - w / 10, h - h / 4, w / 5, h / 4, shade(color, 0.45));
}

// A cut gem.
void paint_item(Image& img, Rgba8 color) {
  double w = img.width(), h = img.height();
  std::array<Vector2, 4> outer{{{w / 2, h * 0.04}, {w * 0.96, h / 2}, {w / 2, h * 0.96}, {w * 0.04, h / 2}}};
  std::array<Vector2, 4> inner{{{w / 2, h * 0.12}, {w * 0.88, h / 2}, {w / 2, h * 0.88}, {w * 0.12, h / 2}}};
  std::array<Vector2, 3> light{{{w / 2, h * 0.12}, {w * 0.88, h / 2}, {w * 0.12, h / 2}}};
  img.fill_polygon(outer, kOutline);
  img.fill_polygon(inner, color);
  img.fill_polygon(light, shade(color, 1.3));
}

// A round badge with a ring.
void paint_icon(Image& img, Rgba8 color) {
  double w = img.width(), h = img.height();
  img.fill_ellipse(0, 0, w, h, kOutline);
  img.fill_ellipse(w * 0.06, h * 0.06, w * 0.88, h * 0.88, color);
  img.fill_ellipse(w * 0.28, h * 0.28, w * 0.44, h * 0.44, shade(color, 1.35));
}

// A crossed box: something is meant to be here.
void paint_other(Image& img, Rgba8 color) {
  int w = img.width(), h = img.height();
  img.fill_rect(0, 0, w, h, kOutline);
  img.fill_rect(2, 2, w - 4, h - 4, color);
  double t = std::max(1.5, std::min(w, h) * 0.04);
  std::array<Vector2, 4> down{{{0, t}, {t, 0}, {w * 1.0, h - t}, {w - t, h * 1.0}}};
  std::array<Vector2, 4> up{{{0, h - t}, {w - t, 0}, {w * 1.0, t}, {t, h * 1.0}}};
  img.fill_polygon(down, shade(color, 0.6));
  img.fill_polygon(up, shade(color, 0.6));
}

}  // namespace

std::vector<Rgba8> placeholder_palette(std::span<const Rgba8> defaults, const ColorSwap& swap) {
  int count = static_cast<int>(defaults.size());
  for (const SwapRule& rule : swap.rules()) count = std::max(count, rule.slot);
  count = std::clamp(count, 1, kMaxPaletteSlots);
  std::vector<Rgba8> palette(count, Rgba8{128, 128, 128, 255});
  for (int i = 0; i < count && !defaults.empty(); ++i) palette[i] = defaults[i % defaults.size()];
  for (const SwapRule& rule : swap.rules())
    if (rule.slot >= 1 && rule.slot <= count) palette[rule.slot - 1] = {rule.from.r, rule.from.g, rule.from.b, 255};
  return palette;
}

Image paint_placeholder(PlaceholderKind kind, const PlaceholderTable& table, const ColorSwap& swap, int width,
                        int height) {
  Image img(std::clamp(width, 1, 1024), std::clamp(height, 1, 1024));
  Rgba8 color = table.style(kind).color;
  switch (kind) {
    case PlaceholderKind::Creep:
      paint_creep(img, placeholder_palette(table.creep_palette(), swap));
      break;
    case PlaceholderKind::Boss:
      paint_boss(img, placeholder_palette(table.creep_palette(), swap));
      break;
    case PlaceholderKind::Tower:
      paint_tower(img, color);
      break;
    case PlaceholderKind::Item:
      paint_item(img, color);
      break;
    case PlaceholderKind::Icon:
      paint_icon(img, color);
      break;
    case PlaceholderKind::Other:
      paint_other(img, color);
      break;
  }
  swap.apply(img);
  return img;
}

}  // namespace engine
