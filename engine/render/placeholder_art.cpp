#include "engine/render/placeholder_art.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/placeholder_shapes.h"

namespace engine {

namespace {

constexpr Rgba8 kWhite{250, 250, 250, 255};
constexpr int kBodies = 3;    // round, tall, wide
constexpr int kFeatures = 4;  // none, horns, ears, spikes
constexpr int kHues = 12;     // steps of 30 degrees

// The colour with its hue turned by `degrees`, lightness and saturation kept.
Rgba8 turn_hue(Rgba8 c, double degrees) {
  double r = c.r / 255.0, g = c.g / 255.0, b = c.b / 255.0;
  double max = std::max({r, g, b}), min = std::min({r, g, b}), chroma = max - min;
  if (chroma <= 0) return c;
  double hue = max == r ? std::fmod((g - b) / chroma + 6, 6.0) : max == g ? (b - r) / chroma + 2 : (r - g) / chroma + 4;
  hue = std::fmod(hue + degrees / 60 + 6, 6.0);
  double x = chroma * (1 - std::abs(std::fmod(hue, 2.0) - 1));
  std::array<double, 3> rgb{};
  switch (static_cast<int>(hue)) {
    case 0: rgb = {chroma, x, 0}; break;
    case 1: rgb = {x, chroma, 0}; break;
    case 2: rgb = {0, chroma, x}; break;
    case 3: rgb = {0, x, chroma}; break;
    case 4: rgb = {x, 0, chroma}; break;
    default: rgb = {chroma, 0, x}; break;
  }
  auto channel = [&](double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v + min, 0.0, 1.0) * 255)); };
  return {channel(rgb[0]), channel(rgb[1]), channel(rgb[2]), c.a};
}

struct BodyBox {
  double x, y, w, h;
};

// A body in horizontal bands, one band per palette slot, with an outline and two eyes.
void paint_palette_body(Image& img, std::span<const Rgba8> palette, BodyBox box) {
  auto [x, y, w, h] = box;
  img.fill_ellipse(x, y, w, h, kPlaceholderOutline);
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
    img.fill_ellipse(ex - eye / 4, y + h * 0.3 + eye / 4, eye / 2, eye / 2, kPlaceholderOutline);
  }
}

// What sits on a creature's head, in its first palette colour so that the swap recolours it too.
void paint_feature(Image& img, int feature, BodyBox b, Rgba8 color) {
  auto triangle = [&](double left, double right, double tip_x, double tip_y) {
    std::array<Vector2, 3> rim{{{left - 1, b.y + b.h * 0.2}, {tip_x, tip_y - 1.5}, {right + 1, b.y + b.h * 0.2}}};
    std::array<Vector2, 3> fill{{{left, b.y + b.h * 0.2}, {tip_x, tip_y}, {right, b.y + b.h * 0.2}}};
    img.fill_polygon(rim, kPlaceholderOutline);
    img.fill_polygon(fill, color);
  };
  double top = std::max(0.0, b.y - b.h * 0.18);
  switch (feature) {
    case 1:  // horns
      triangle(b.x + b.w * 0.18, b.x + b.w * 0.34, b.x + b.w * 0.12, top);
      triangle(b.x + b.w * 0.66, b.x + b.w * 0.82, b.x + b.w * 0.88, top);
      break;
    case 2:  // ears
      for (double ex : {b.x + b.w * 0.12, b.x + b.w * 0.64}) {
        img.fill_ellipse(ex - 1, top - 1, b.w * 0.24 + 2, b.h * 0.4 + 2, kPlaceholderOutline);
        img.fill_ellipse(ex, top, b.w * 0.24, b.h * 0.4, color);
      }
      break;
    case 3:  // spikes
      for (int i = 0; i < 3; ++i) {
        double left = b.x + b.w * (0.22 + i * 0.2);
        triangle(left, left + b.w * 0.16, left + b.w * 0.08, top);
      }
      break;
    default:
      break;
  }
}

void paint_creature(Image& img, std::span<const Rgba8> palette, std::uint32_t seed) {
  double w = img.width(), h = img.height();
  constexpr std::array<BodyBox, kBodies> bodies{{{0.08, 0.16, 0.84, 0.78}, {0.2, 0.14, 0.6, 0.84}, {0.03, 0.34, 0.94, 0.6}}};
  BodyBox unit = bodies[seed % kBodies];
  BodyBox box{unit.x * w, unit.y * h, unit.w * w, unit.h * h};
  paint_feature(img, static_cast<int>(seed / kBodies % kFeatures), box, palette.front());
  paint_palette_body(img, palette, box);
}

// A bigger body under a three-pointed crown; the seed picks the body, what it wears beside the
// crown and the crown's metal, so that two bosses differ at a glance.
void paint_crowned(Image& img, std::span<const Rgba8> palette, std::uint32_t seed) {
  double w = img.width(), h = img.height();
  constexpr std::array<Rgba8, 3> kMetals{{{240, 190, 40, 255}, {200, 210, 225, 255}, {205, 120, 60, 255}}};
  constexpr std::array<BodyBox, kBodies> bodies{{{0.02, 0.24, 0.96, 0.74}, {0.16, 0.2, 0.68, 0.8}, {0.0, 0.38, 1.0, 0.6}}};
  const BodyBox unit = bodies[seed % kBodies];
  const BodyBox box{unit.x * w, unit.y * h, unit.w * w, unit.h * h};
  const double top = box.y + box.h * 0.1;
  std::array<Vector2, 7> crown{{{w * 0.24, top}, {w * 0.24, top - h * 0.24}, {w * 0.37, top - h * 0.1},
                                {w * 0.5, top - h * 0.26}, {w * 0.63, top - h * 0.1}, {w * 0.76, top - h * 0.24},
                                {w * 0.76, top}}};
  paint_feature(img, static_cast<int>(seed / kBodies % kFeatures), box, palette.front());
  img.fill_polygon(crown, kMetals[seed / (kBodies * kFeatures) % kMetals.size()]);
  paint_palette_body(img, palette, box);
}

}  // namespace

std::vector<Rgba8> placeholder_palette(std::span<const Rgba8> defaults, const ColorSwap& swap, std::uint32_t seed) {
  int count = static_cast<int>(defaults.size());
  for (const SwapRule& rule : swap.rules()) count = std::max(count, rule.slot);
  count = std::clamp(count, 1, kMaxPaletteSlots);
  double hue = static_cast<double>(seed / (kBodies * kFeatures) % kHues) * (360.0 / kHues);
  std::vector<Rgba8> palette(count, Rgba8{128, 128, 128, 255});
  for (int i = 0; i < count && !defaults.empty(); ++i) palette[i] = turn_hue(defaults[i % defaults.size()], hue);
  for (const SwapRule& rule : swap.rules())
    if (rule.slot >= 1 && rule.slot <= count) palette[rule.slot - 1] = {rule.from.r, rule.from.g, rule.from.b, 255};
  return palette;
}

Image paint_placeholder(const PlaceholderLook& look, const PlaceholderTable& table, const ColorSwap& swap, int width,
                        int height) {
  Image img(std::clamp(width, 1, 1024), std::clamp(height, 1, 1024));
  switch (look.shape) {
    case PlaceholderShape::Creature:
      paint_creature(img, placeholder_palette(table.creep_palette(), swap, look.seed), look.seed);
      break;
    case PlaceholderShape::Crowned:
      paint_crowned(img, placeholder_palette(table.creep_palette(), swap, look.seed), look.seed);
      break;
    default:
      if (look.varied) {
        // A member of a family: its hue turned in twelve steps, then one of the marks, so that
        // neighbouring numbers differ in colour and every twelfth in its mark.
        paint_plain_shape(img, look.shape, turn_hue(look.color, look.member % kHues * (360.0 / kHues)), look.member);
        if (look.shape != PlaceholderShape::Flag && look.shape != PlaceholderShape::Prop)
          paint_member_mark(img, look.member / kHues % kMemberMarks);
      } else {
        paint_plain_shape(img, look.shape, look.color, look.member);
      }
      break;
  }
  swap.apply(img);
  return img;
}

}  // namespace engine
