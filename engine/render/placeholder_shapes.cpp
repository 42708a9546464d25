/*
 * Builds each picture from filled polygons, ellipses and rectangles laid over one another.
 * paint_plain_shape wraps the image in a Pen, which turns unit coordinates into pixels, and passes
 * it to the painter for the shape; the painters keep no state, so equal inputs give equal
 * pictures. The order of calls inside a painter matters, because later fills cover earlier ones:
 * rims come before bodies, and bodies before highlights and holes. For the same reason a mark from
 * paint_member_mark has to be drawn after the shape, which would otherwise cover it.
 */
#include "engine/render/placeholder_shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <vector>

namespace engine {

namespace {

// Painted over earlier shapes to cut holes, as in the ring and the moon. This relies on the
// image's fills replacing pixels, since blending in a colour of alpha 0 would change nothing.
constexpr Rgba8 kClear{0, 0, 0, 0};
constexpr Rgba8 kSparkle{150, 235, 255, 255};

// The colours of a landscape in one season. Text over a backdrop is mostly white, so the field and its
// path stay dark enough for small white text, and the sky for large.
struct Season {
  Rgba8 sky, far_hills, ground, path, tree;
};
// The row is chosen by half the member number, so the order is part of the result: members 0 and 1
// take the first row, 2 and 3 the second, and 8 comes back to the first. Inserting a row changes
// the season of existing members.
constexpr std::array<Season, 4> kSeasons{{
    {{88, 140, 190, 255}, {52, 100, 64, 255}, {66, 128, 58, 255}, {138, 98, 58, 255}, {36, 92, 42, 255}},     // summer
    {{176, 112, 72, 255}, {120, 76, 48, 255}, {150, 104, 44, 255}, {100, 70, 46, 255}, {170, 70, 30, 255}},   // autumn
    {{40, 50, 90, 255}, {60, 70, 100, 255}, {70, 90, 110, 255}, {120, 110, 104, 255}, {34, 60, 58, 255}},     // night
    {{70, 60, 112, 255}, {52, 70, 82, 255}, {58, 92, 70, 255}, {110, 90, 72, 255}, {32, 60, 44, 255}},        // dusk
}};

// Drawing in unit coordinates: (0, 0) is the picture's top-left corner, (1, 1) its bottom-right.
class Pen {
 public:
  // Holds a reference to the image and reads its size once, so the image must outlive the pen and
  // keep its size while the pen is in use.
  explicit Pen(Image& img) : img_(img), w_(img.width()), h_(img.height()) {}

  void polygon(std::initializer_list<Vector2> unit, Rgba8 c) { img_.fill_polygon(scaled(unit), c); }
  // The polygon with a dark rim: drawn once a little larger in the outline colour.
  void outlined(std::initializer_list<Vector2> unit, Rgba8 c) {
    // The rim is the same polygon scaled about the average of its corners, so its width grows with
    // a corner's distance from that point. With a factor of 1.09, a corner 45 pixels out moves
    // about 4 pixels and one 20 pixels out moves less than 2.
    std::vector<Vector2> points = scaled(unit);
    Vector2 centre;
    for (const Vector2& p : points) centre = centre + p / static_cast<double>(points.size());
    // Turns the rim's pixels into a scale factor by taking 45% of the shorter side as the shape's
    // radius. At 100 by 100 that is 1 + 4 / 45, about 1.09. The floor of 4 pixels limits the
    // growth of tiny pictures: at 8 by 8 it is 1 + 1 / 4.
    double grow = 1 + rim() / std::max(4.0, std::min(w_, h_) * 0.45);
    std::vector<Vector2> rim_points;
    for (const Vector2& p : points) rim_points.push_back(centre + (p - centre) * grow);
    img_.fill_polygon(rim_points, kPlaceholderOutline);
    img_.fill_polygon(points, c);
  }
  void ellipse(double x, double y, double w, double h, Rgba8 c) { img_.fill_ellipse(x * w_, y * h_, w * w_, h * h_, c); }
  void outlined_ellipse(double x, double y, double w, double h, Rgba8 c) {
    // Unlike a polygon, an ellipse or rectangle grows by the same number of pixels on each side,
    // hence the shift by r and the extra 2 * r in size.
    double r = rim();
    img_.fill_ellipse(x * w_ - r, y * h_ - r, w * w_ + 2 * r, h * h_ + 2 * r, kPlaceholderOutline);
    ellipse(x, y, w, h, c);
  }
  void rect(double x, double y, double w, double h, Rgba8 c) {
    // Position and size are rounded separately, so neighbouring parts can overlap by a pixel: in a
    // picture 10 wide, x 0.25 and w 0.25 become 3 and 3 and end at 6, while a part starting at 0.5
    // begins at 5. A very thin part can round to nothing, as 0.02 of 20 pixels does.
    img_.fill_rect(static_cast<int>(std::lround(x * w_)), static_cast<int>(std::lround(y * h_)),
                   static_cast<int>(std::lround(w * w_)), static_cast<int>(std::lround(h * h_)), c);
  }
  void outlined_rect(double x, double y, double w, double h, Rgba8 c) {
    double r = rim();
    img_.fill_rect(static_cast<int>(x * w_ - r), static_cast<int>(y * h_ - r), static_cast<int>(w * w_ + 2 * r),
                   static_cast<int>(h * h_ + 2 * r), kPlaceholderOutline);
    rect(x, y, w, h, c);
  }
  // A thick straight line between two unit points.
  void line(Vector2 a, Vector2 b, double width, Rgba8 c) {
    Vector2 pa{a.x * w_, a.y * h_}, pb{b.x * w_, b.y * h_};
    Vector2 d = pb - pa;
    double length = std::sqrt(d.x * d.x + d.y * d.y);
    // Two equal points have no direction, and the division by the length below would fail; nothing
    // is drawn for them.
    if (length <= 0) return;
    // The normal to the line, scaled to half the thickness, which is a fraction of the shorter
    // side so that slanted lines keep an even width in oblong pictures. A width of 0.06 at 200 by
    // 100 gives 3 pixels to either side.
    Vector2 n = Vector2{-d.y, d.x} / length * (width * std::min(w_, h_) / 2);
    std::vector<Vector2> quad{pa + n, pb + n, pb - n, pa - n};
    img_.fill_polygon(quad, c);
  }

 private:
  // Four percent of the shorter side, but at least one pixel so that small icons keep an outline:
  // 4 pixels at 100, and 1 at 16, where the share alone would be 0.64.
  double rim() const { return std::max(1.0, std::min(w_, h_) * 0.04); }
  std::vector<Vector2> scaled(std::initializer_list<Vector2> unit) const {
    std::vector<Vector2> points;
    for (const Vector2& p : unit) points.push_back({p.x * w_, p.y * h_});
    return points;
  }

  Image& img_;
  double w_, h_;
};

void paint_keep(Pen& pen, Rgba8 c) {
  pen.outlined_rect(0.2, 0.2, 0.6, 0.8, c);
  // The battlements start at 0.2, 0.44 and 0.68; the last ends at 0.8, flush with the wall.
  for (int i = 0; i < 3; ++i) pen.outlined_rect(0.2 + i * 0.24, 0.08, 0.12, 0.12, c);
  pen.rect(0.4, 0.72, 0.2, 0.28, shade(c, 0.45));
}

void paint_gem(Pen& pen, Rgba8 c) {
  pen.outlined({{0.5, 0.06}, {0.94, 0.4}, {0.5, 0.94}, {0.06, 0.4}}, c);
  pen.polygon({{0.5, 0.12}, {0.86, 0.4}, {0.14, 0.4}}, shade(c, 1.3));
}

void paint_badge(Pen& pen, Rgba8 c) {
  pen.outlined_ellipse(0.06, 0.06, 0.88, 0.88, c);
  pen.ellipse(0.28, 0.28, 0.44, 0.44, shade(c, 1.35));
}

void paint_box(Pen& pen, Rgba8 c) {
  pen.outlined_rect(0.03, 0.03, 0.94, 0.94, c);
  pen.line({0.04, 0.04}, {0.96, 0.96}, 0.06, shade(c, 0.6));
  pen.line({0.96, 0.04}, {0.04, 0.96}, 0.06, shade(c, 0.6));
}

void paint_sword(Pen& pen, Rgba8 c) {
  pen.outlined({{0.5, 0.02}, {0.6, 0.14}, {0.6, 0.64}, {0.4, 0.64}, {0.4, 0.14}}, c);
  pen.polygon({{0.5, 0.06}, {0.54, 0.14}, {0.54, 0.62}, {0.5, 0.62}}, shade(c, 1.3));
  pen.outlined_rect(0.18, 0.63, 0.64, 0.08, {160, 110, 50, 255});
  pen.rect(0.45, 0.71, 0.1, 0.18, {110, 70, 40, 255});
  pen.outlined_ellipse(0.43, 0.87, 0.14, 0.11, {200, 160, 60, 255});
}

void paint_shield(Pen& pen, Rgba8 c) {
  pen.outlined({{0.12, 0.08}, {0.88, 0.08}, {0.88, 0.46}, {0.5, 0.95}, {0.12, 0.46}}, c);
  pen.polygon({{0.44, 0.1}, {0.56, 0.1}, {0.56, 0.82}, {0.5, 0.9}, {0.44, 0.82}}, shade(c, 1.35));
  pen.rect(0.14, 0.3, 0.72, 0.1, shade(c, 1.35));
}

void paint_boot(Pen& pen, Rgba8 c) {
  pen.outlined({{0.28, 0.06}, {0.62, 0.06}, {0.62, 0.6}, {0.92, 0.7}, {0.92, 0.92}, {0.28, 0.92}}, c);
  pen.rect(0.28, 0.84, 0.64, 0.08, shade(c, 0.5));
  pen.rect(0.26, 0.06, 0.38, 0.1, shade(c, 1.35));
}

void paint_ring(Pen& pen, Rgba8 c) {
  pen.outlined_ellipse(0.14, 0.3, 0.72, 0.64, c);
  // The hole is cut in two steps, a dark ellipse and then a smaller clear one, so that the inner
  // edge keeps a rim too. The stone comes last because it overlaps the band.
  pen.ellipse(0.28, 0.44, 0.44, 0.36, kPlaceholderOutline);
  pen.ellipse(0.31, 0.47, 0.38, 0.3, kClear);
  pen.outlined({{0.5, 0.06}, {0.66, 0.22}, {0.5, 0.38}, {0.34, 0.22}}, kSparkle);
}

void paint_amulet(Pen& pen, Rgba8 c) {
  // The chain is drawn before the pendant, whose disc then hides the lower ends of both lines.
  pen.line({0.14, 0.04}, {0.46, 0.46}, 0.06, shade(c, 0.8));
  pen.line({0.86, 0.04}, {0.54, 0.46}, 0.06, shade(c, 0.8));
  pen.outlined_ellipse(0.27, 0.42, 0.46, 0.52, c);
  pen.outlined({{0.5, 0.52}, {0.62, 0.68}, {0.5, 0.84}, {0.38, 0.68}}, kSparkle);
}

void paint_rune(Pen& pen, Rgba8 c) {
  pen.outlined({{0.26, 0.04}, {0.74, 0.04}, {0.86, 0.2}, {0.86, 0.84}, {0.74, 0.96}, {0.26, 0.96}, {0.14, 0.84}, {0.14, 0.2}}, c);
  pen.line({0.44, 0.2}, {0.44, 0.82}, 0.09, kSparkle);
  pen.line({0.44, 0.2}, {0.66, 0.36}, 0.09, kSparkle);
  pen.line({0.66, 0.36}, {0.44, 0.5}, 0.09, kSparkle);
  pen.line({0.46, 0.5}, {0.68, 0.82}, 0.09, kSparkle);
}

void paint_coin(Pen& pen, Rgba8 c) {
  pen.outlined_ellipse(0.06, 0.06, 0.88, 0.88, c);
  // A darker disc with the plain colour laid back over its middle leaves a groove around the
  // coin's face.
  pen.ellipse(0.2, 0.2, 0.6, 0.6, shade(c, 0.75));
  pen.ellipse(0.26, 0.26, 0.48, 0.48, c);
  pen.rect(0.45, 0.32, 0.1, 0.36, shade(c, 1.35));
}

void paint_ghost(Pen& pen, Rgba8 c) {
  pen.outlined_ellipse(0.16, 0.06, 0.68, 0.6, c);
  pen.outlined({{0.16, 0.36}, {0.84, 0.36}, {0.84, 0.94}, {0.73, 0.82}, {0.61, 0.94}, {0.5, 0.82}, {0.39, 0.94},
                {0.27, 0.82}, {0.16, 0.94}},
               c);
  // Head and skirt each bring their own rim, and the skirt's top edge leaves a dark line across
  // the head. This ellipse without a rim covers it, so it must come after both and before the
  // eyes.
  pen.ellipse(0.16, 0.3, 0.68, 0.2, c);
  pen.ellipse(0.32, 0.28, 0.12, 0.16, kPlaceholderOutline);
  pen.ellipse(0.56, 0.28, 0.12, 0.16, kPlaceholderOutline);
}

void paint_drop(Pen& pen, Rgba8 c) {
  pen.outlined({{0.5, 0.03}, {0.8, 0.58}, {0.2, 0.58}}, c);
  pen.outlined_ellipse(0.2, 0.34, 0.6, 0.6, c);
  // Repeats the point without a rim, to hide the arc that the round part's outline has just drawn
  // across it.
  pen.polygon({{0.5, 0.1}, {0.76, 0.58}, {0.24, 0.58}}, c);
  pen.ellipse(0.32, 0.54, 0.14, 0.2, shade(c, 1.6));
}

void paint_flame(Pen& pen, Rgba8 c) {
  pen.outlined({{0.5, 0.02}, {0.68, 0.3}, {0.86, 0.55}, {0.8, 0.82}, {0.5, 0.97}, {0.2, 0.82}, {0.14, 0.55}, {0.36, 0.38}}, c);
  pen.polygon({{0.52, 0.38}, {0.66, 0.6}, {0.64, 0.82}, {0.5, 0.9}, {0.36, 0.82}, {0.36, 0.62}}, {255, 220, 80, 255});
}

void paint_sun(Pen& pen, Rgba8 c) {
  for (int i = 0; i < 8; ++i) {
    // Eight rays, 45 degrees apart. Each is a triangle with its tip at radius 0.48 and two base
    // corners at radius 0.3, turned 0.22 radians to either side of the ray.
    double a = i * std::numbers::pi / 4, s = 0.22;
    Vector2 tip{0.5 + 0.48 * std::cos(a), 0.5 + 0.48 * std::sin(a)};
    Vector2 l{0.5 + 0.3 * std::cos(a - s), 0.5 + 0.3 * std::sin(a - s)};
    Vector2 r{0.5 + 0.3 * std::cos(a + s), 0.5 + 0.3 * std::sin(a + s)};
    pen.outlined({tip, l, r}, shade(c, 0.9));
  }
  // Drawn after the rays so that its rim covers their bases: the disc has radius 0.28, and a rim
  // of 0.04 takes it to 0.32, past the base corners at 0.3.
  pen.outlined_ellipse(0.22, 0.22, 0.56, 0.56, c);
  pen.ellipse(0.32, 0.32, 0.36, 0.36, shade(c, 1.2));
}

void paint_moon(Pen& pen, Rgba8 c) {
  pen.outlined_ellipse(0.08, 0.08, 0.84, 0.84, c);
  // The crescent is what remains after a clear disc, shifted up and to the right, bites into the
  // full one. The bite runs past the right edge, to 1.06, and its own edge gets no rim.
  pen.ellipse(0.34, 0.0, 0.72, 0.72, kClear);
}

void paint_hexagon(Pen& pen, Rgba8 c) {
  pen.outlined({{0.5, 0.04}, {0.9, 0.27}, {0.9, 0.73}, {0.5, 0.96}, {0.1, 0.73}, {0.1, 0.27}}, c);
  // A lighter top face and a darker right face make the hexagon read as a cube; the left face is
  // simply the base colour showing through.
  pen.polygon({{0.5, 0.1}, {0.84, 0.3}, {0.5, 0.5}, {0.16, 0.3}}, shade(c, 1.3));
  pen.polygon({{0.5, 0.5}, {0.84, 0.3}, {0.84, 0.7}, {0.5, 0.9}}, shade(c, 0.7));
}

// A card or slot frame: a broad border in the colour around a dark middle that the contents sit on.
void paint_frame(Pen& pen, Rgba8 c) {
  // Nested rectangles, from the outside in: each leaves a margin of the one before it, so their
  // order cannot change. The thin light strip along the top goes on last.
  pen.rect(0, 0, 1, 1, kPlaceholderOutline);
  pen.rect(0.03, 0.02, 0.94, 0.96, c);
  pen.rect(0.1, 0.07, 0.8, 0.86, shade(c, 0.3));
  pen.rect(0.03, 0.02, 0.94, 0.03, shade(c, 1.35));
}

void paint_bolt(Pen& pen, Rgba8 c) {
  // The disc has a fixed dark colour, so only the bolt itself follows the colour passed in.
  pen.outlined_ellipse(0.04, 0.04, 0.92, 0.92, {52, 48, 78, 255});
  pen.outlined({{0.6, 0.1}, {0.28, 0.56}, {0.48, 0.56}, {0.4, 0.92}, {0.74, 0.42}, {0.54, 0.42}}, c);
}

void paint_bust(Pen& pen, Rgba8 c) {
  pen.outlined_rect(0.04, 0.04, 0.92, 0.92, shade(c, 0.45));
  // The shoulders are the top of an ellipse that reaches down to 1.2, well below the picture.
  pen.outlined_ellipse(0.14, 0.6, 0.72, 0.6, c);
  // The panel ends at 0.96, but the shoulders run on below it; this clears the strip under the
  // panel. It must follow the shoulders.
  pen.rect(0.04, 0.96, 0.92, 0.04, kClear);
  pen.outlined_ellipse(0.32, 0.16, 0.36, 0.4, {232, 192, 150, 255});
}

void paint_chest(Pen& pen, Rgba8 c) {
  pen.outlined_rect(0.08, 0.42, 0.84, 0.48, c);
  pen.outlined_rect(0.08, 0.18, 0.84, 0.26, shade(c, 1.25));
  // The shadow under the lid hides the seam between the two outlined boxes; the clasp then goes
  // over it.
  pen.rect(0.08, 0.42, 0.84, 0.06, shade(c, 0.5));
  pen.outlined_rect(0.44, 0.38, 0.12, 0.16, {230, 190, 60, 255});
}


// Bands of a flag, picked by the member from colours that read apart.
constexpr std::array<Rgba8, 9> kFlagColours{{{206, 32, 41, 255},  {0, 82, 180, 255},  {250, 250, 250, 255},
                                             {0, 146, 70, 255},   {252, 209, 22, 255}, {20, 20, 20, 255},
                                             {255, 130, 0, 255},  {120, 190, 240, 255}, {120, 30, 90, 255}}};

void paint_flag(Pen& pen, std::uint32_t member) {
  pen.outlined_rect(0.08, 0.06, 0.06, 0.9, {150, 110, 70, 255});
  const std::size_t n = kFlagColours.size();
  // Reads the member as digits in base 9, with offsets of 1 and 2 added to the later bands.
  // Members below 9 thus take three neighbouring entries, wrapping at the end: member 7 takes 7, 8
  // and 0.
  const Rgba8 a = kFlagColours[member % n], b = kFlagColours[(member / n + 1 + member % n) % n],
              c = kFlagColours[(member / (n * n) + 2 + member % n) % n];
  // The direction changes every seven members: 0 to 6 have level bands, 7 to 13 upright ones.
  const bool upright = (member / 7) % 2 == 1;
  // The whole field is painted in the first colour and the other two bands cover two thirds of it,
  // so the outline is drawn once, around the flag and not around each band.
  pen.outlined_rect(0.16, 0.12, 0.78, 0.54, a);
  if (upright) {
    pen.rect(0.42, 0.12, 0.26, 0.54, b);
    pen.rect(0.68, 0.12, 0.26, 0.54, c);
  } else {
    pen.rect(0.16, 0.3, 0.78, 0.18, b);
    pen.rect(0.16, 0.48, 0.78, 0.18, c);
  }
}

void paint_flask(Pen& pen, Rgba8 c) {
  pen.outlined_ellipse(0.14, 0.34, 0.72, 0.62, {200, 215, 230, 255});
  pen.ellipse(0.2, 0.5, 0.6, 0.42, c);
  // The neck follows the body and its liquid, so that it covers the rim where the two meet; the
  // stopper then covers the top of the neck.
  pen.outlined_rect(0.38, 0.08, 0.24, 0.3, {200, 215, 230, 255});
  pen.outlined_rect(0.34, 0.02, 0.32, 0.1, {140, 90, 50, 255});
  pen.ellipse(0.3, 0.56, 0.12, 0.12, shade(c, 1.5));
}

void paint_hourglass(Pen& pen, Rgba8 c) {
  pen.outlined_rect(0.14, 0.04, 0.72, 0.1, {150, 110, 70, 255});
  pen.outlined_rect(0.14, 0.86, 0.72, 0.1, {150, 110, 70, 255});
  // One outline for both bulbs, pinched to a neck 0.04 wide, from 0.48 to 0.52. The polygon is
  // concave, as the star and the ghost's skirt are, so the image's polygon fill has to cope with
  // that.
  pen.outlined({{0.22, 0.14}, {0.78, 0.14}, {0.52, 0.5}, {0.78, 0.86}, {0.22, 0.86}, {0.48, 0.5}}, {210, 225, 240, 255});
  pen.polygon({{0.3, 0.2}, {0.7, 0.2}, {0.5, 0.46}}, c);
  pen.polygon({{0.5, 0.6}, {0.74, 0.84}, {0.26, 0.84}}, c);
}

void paint_totem(Pen& pen, Rgba8 c) {
  for (int i = 0; i < 3; ++i) {
    // The blocks start at 0.04, 0.35 and 0.66 and darken downwards, with factors 1.0, 0.8 and 0.6.
    // The face is placed relative to the block's top.
    const double top = 0.04 + i * 0.31;
    pen.outlined_rect(0.24, top, 0.52, 0.28, shade(c, 1.0 - i * 0.2));
    pen.rect(0.34, top + 0.08, 0.1, 0.06, kPlaceholderOutline);
    pen.rect(0.56, top + 0.08, 0.1, 0.06, kPlaceholderOutline);
    pen.rect(0.4, top + 0.18, 0.2, 0.04, kPlaceholderOutline);
  }
  pen.outlined({{0.06, 0.4}, {0.24, 0.32}, {0.24, 0.48}}, shade(c, 1.3));
  pen.outlined({{0.94, 0.4}, {0.76, 0.32}, {0.76, 0.48}}, shade(c, 1.3));
}

// Five things on the ground, in their own colours: the member picks one.
void paint_prop(Pen& pen, std::uint32_t member) {
  // The remainder keeps large members in range, so member 7 is a bush like member 2. A new kind
  // needs a new divisor, which changes what existing members get.
  switch (member % 5) {
    case 0:  // tree
      pen.outlined_rect(0.42, 0.56, 0.16, 0.4, {120, 80, 45, 255});
      pen.outlined_ellipse(0.14, 0.06, 0.72, 0.6, {46, 120, 52, 255});
      break;
    case 1:  // rock
      pen.outlined({{0.08, 0.92}, {0.2, 0.5}, {0.46, 0.3}, {0.78, 0.42}, {0.92, 0.92}}, {128, 128, 136, 255});
      pen.polygon({{0.26, 0.52}, {0.46, 0.38}, {0.6, 0.46}, {0.36, 0.6}}, {170, 170, 178, 255});
      break;
    case 2:  // bush
      for (double x : {0.06, 0.34, 0.56}) pen.outlined_ellipse(x, 0.46, 0.38, 0.46, {80, 150, 60, 255});
      break;
    case 3:  // flower
      pen.line({0.5, 0.5}, {0.5, 0.96}, 0.08, {60, 130, 50, 255});
      for (Vector2 at : {Vector2{0.3, 0.24}, Vector2{0.5, 0.1}, Vector2{0.7, 0.24}, Vector2{0.38, 0.42}, Vector2{0.62, 0.42}})
        pen.outlined_ellipse(at.x - 0.12, at.y - 0.1, 0.24, 0.22, {235, 110, 170, 255});
      // The heart is drawn after the petals, whose inner parts it covers.
      pen.ellipse(0.42, 0.24, 0.16, 0.16, {250, 220, 60, 255});
      break;
    default:  // stump
      pen.outlined_rect(0.22, 0.5, 0.56, 0.44, {130, 88, 50, 255});
      pen.outlined_ellipse(0.22, 0.4, 0.56, 0.2, {196, 150, 96, 255});
      break;
  }
}

// A ring drawn faint, so what it surrounds stays readable.
void paint_halo(Pen& pen, Rgba8 c) {
  const Rgba8 faint{c.r, c.g, c.b, 110}, fainter{c.r, c.g, c.b, 55};
  pen.ellipse(0.0, 0.0, 1.0, 1.0, fainter);
  // Hollows out the outer disc before the stronger one is drawn; the last clear ellipse then opens
  // the middle. What stays is a band with alpha 110 inside a thin edge with half of that.
  pen.ellipse(0.1, 0.1, 0.8, 0.8, kClear);
  pen.ellipse(0.04, 0.04, 0.92, 0.92, faint);
  pen.ellipse(0.14, 0.14, 0.72, 0.72, kClear);
}

void paint_scroll(Pen& pen, Rgba8 c) {
  pen.outlined_rect(0.18, 0.14, 0.64, 0.72, c);
  pen.outlined_ellipse(0.1, 0.06, 0.8, 0.14, shade(c, 0.8));
  pen.outlined_ellipse(0.1, 0.8, 0.8, 0.14, shade(c, 0.8));
  for (int i = 0; i < 4; ++i) pen.rect(0.28, 0.3 + i * 0.12, 0.44, 0.04, shade(c, 0.45));
}

void paint_cards(Pen& pen, Rgba8 c) {
  // Back to front: the two tilted cards are darker and come first, so the upright one in the full
  // colour overlaps them.
  pen.outlined({{0.08, 0.3}, {0.42, 0.14}, {0.6, 0.8}, {0.26, 0.96}}, shade(c, 0.7));
  pen.outlined({{0.56, 0.12}, {0.9, 0.28}, {0.72, 0.94}, {0.38, 0.8}}, shade(c, 0.85));
  pen.outlined_rect(0.3, 0.08, 0.4, 0.8, c);
  pen.outlined_ellipse(0.42, 0.36, 0.16, 0.16, shade(c, 1.4));
}

void paint_lock(Pen& pen, Rgba8 c) {
  // The shackle is a bar and two legs. The legs reach down to 0.48 and the body, drawn later,
  // starts at 0.42, which hides their ends.
  pen.outlined_rect(0.26, 0.08, 0.48, 0.12, shade(c, 0.8));
  pen.outlined_rect(0.26, 0.08, 0.12, 0.4, shade(c, 0.8));
  pen.outlined_rect(0.62, 0.08, 0.12, 0.4, shade(c, 0.8));
  pen.outlined_rect(0.14, 0.42, 0.72, 0.5, c);
  pen.ellipse(0.42, 0.54, 0.16, 0.16, kPlaceholderOutline);
  pen.rect(0.46, 0.62, 0.08, 0.18, kPlaceholderOutline);
}

void paint_star(Pen& pen, Rgba8 c) {
  pen.outlined({{0.5, 0.04}, {0.62, 0.36}, {0.96, 0.37}, {0.69, 0.58}, {0.79, 0.92}, {0.5, 0.72}, {0.21, 0.92},
                {0.31, 0.58}, {0.04, 0.37}, {0.38, 0.36}},
               c);
}

// A backdrop: sky, far hills, a field and a path that narrows towards the horizon, with two trees.
// Odd members wind the path the other way; each next pair is another season.
void paint_landscape(Pen& pen, std::uint32_t member) {
  // The division comes first, so both members of a pair share a season. Member 5 gives 5 / 2 = 2,
  // the third row, and being odd is mirrored.
  const Season& season = kSeasons[member / 2 % kSeasons.size()];
  const bool mirrored = member % 2 == 1;
  // Mirrors a centre, not a left edge; half the width is taken off afterwards. The sun at 0.85
  // becomes 0.15 and covers 0.1 to 0.2. The hills below do not pass through this and stay the same
  // in both versions.
  auto x = [mirrored](double at) { return mirrored ? 1 - at : at; };
  pen.rect(0, 0, 1, 0.5, season.sky);
  // The moon or sun keeps to a side, clear of a title across the middle.
  pen.ellipse(x(0.85) - 0.05, 0.16, 0.1, 0.1, {250, 236, 170, 255});
  pen.polygon({{0, 0.5}, {0, 0.38}, {0.2, 0.3}, {0.42, 0.4}, {0.62, 0.28}, {0.84, 0.36}, {1, 0.32}, {1, 0.5}}, season.far_hills);
  // Starts at 0.46, above the bottom of the hills and sky at 0.5, so rounding leaves no gap at the
  // horizon.
  pen.rect(0, 0.46, 1, 0.54, season.ground);
  // The path's corners from the viewer to the horizon. The first lies below the picture, at 1.04,
  // so that the blunt end of the first stretch is out of sight.
  const Vector2 bends[] = {{x(0.56), 1.04}, {x(0.3), 0.82}, {x(0.66), 0.64}, {x(0.44), 0.52}, {x(0.5), 0.47}};
  // The four stretches are 0.15, 0.117, 0.084 and 0.051 wide. The last joint also asks for stretch
  // 4, at 0.018; one more bend would ask for stretch 5 and get a negative width, so adding bends
  // means lowering the step.
  auto width = [](std::size_t stretch) { return 0.15 - 0.033 * static_cast<double>(stretch); };
  for (std::size_t k = 0; k + 1 < std::size(bends); ++k) {
    pen.line(bends[k], bends[k + 1], width(k), season.path);
    // A round joint where the path turns, between the widths of the stretches it joins.
    const double joint = (width(k) + width(k + 1)) / 2;
    const Vector2 turn = bends[k + 1];
    pen.ellipse(turn.x - joint / 2, turn.y - joint / 2, joint, joint, season.path);
  }
  for (const Vector2 at : {Vector2{x(0.14), 0.62}, Vector2{x(0.82), 0.74}}) {
    pen.rect(at.x - 0.012, at.y, 0.024, 0.06, {110, 76, 44, 255});
    // A slightly larger, darker crown stands in for the outline, which would be too heavy on trees
    // this small.
    pen.ellipse(at.x - 0.055, at.y - 0.12, 0.11, 0.13, shade(season.tree, 0.7));
    pen.ellipse(at.x - 0.045, at.y - 0.11, 0.09, 0.11, season.tree);
  }
}

void paint_gate(Pen& pen, Rgba8 c) {
  constexpr Rgba8 kStone{150, 150, 158, 255};
  pen.outlined_rect(0.3, 0.28, 0.4, 0.68, c);
  for (double x : {0.4, 0.5, 0.6}) pen.rect(x - 0.01, 0.28, 0.02, 0.68, shade(c, 0.6));  // the planks
  pen.rect(0.3, 0.5, 0.4, 0.06, shade(c, 0.75));
  // The pillars come after the door, and the lintel after the pillars, whose tops it covers.
  for (double x : {0.06, 0.72}) pen.outlined_rect(x, 0.16, 0.22, 0.8, kStone);
  pen.outlined_rect(0.02, 0.06, 0.96, 0.14, shade(kStone, 0.85));
}

void paint_note(Pen& pen, Rgba8 c) {
  pen.outlined({{0.34, 0.22}, {0.86, 0.1}, {0.86, 0.24}, {0.34, 0.36}}, c);  // the beam
  pen.outlined_rect(0.34, 0.22, 0.08, 0.5, c);
  pen.outlined_rect(0.78, 0.1, 0.08, 0.5, c);
  // The heads come after the stems and share their right edges, at 0.42 and 0.86, so that they
  // cover the stems' lower ends.
  pen.outlined_ellipse(0.1, 0.62, 0.32, 0.24, c);
  pen.outlined_ellipse(0.54, 0.5, 0.32, 0.24, c);
}

void paint_speaker(Pen& pen, Rgba8 c) {
  pen.outlined({{0.3, 0.36}, {0.56, 0.12}, {0.56, 0.88}, {0.3, 0.64}}, c);
  pen.outlined_rect(0.08, 0.36, 0.22, 0.28, c);
  // Each sound wave is a pair of lines meeting at mid height. The second one is shifted right by
  // 0.14 and is taller by 0.14 at each end: 0.2 to 0.8 instead of 0.34 to 0.66.
  for (double reach : {0.0, 0.14}) {
    pen.line({0.66 + reach, 0.34 - reach}, {0.72 + reach, 0.5}, 0.07, c);
    pen.line({0.72 + reach, 0.5}, {0.66 + reach, 0.66 + reach}, 0.07, c);
  }
}

}  // namespace

Rgba8 shade(Rgba8 c, double factor) {
  // Clamping before the cast matters, because a double beyond 255 does not fit the byte: 200 *
  // 1.35 = 270 becomes 255. Fractions are dropped, and alpha is passed on unchanged.
  auto f = [&](std::uint8_t v) { return static_cast<std::uint8_t>(std::clamp(v * factor, 0.0, 255.0)); };
  return {f(c.r), f(c.g), f(c.b), c.a};
}

// The member reaches the flag, the prop and the landscape, which ignore the colour; the other
// painters take the colour alone.
void paint_plain_shape(Image& img, PlaceholderShape shape, Rgba8 color, std::uint32_t member) {
  Pen pen(img);
  using S = PlaceholderShape;
  switch (shape) {
    // Leaves the image untouched. The switch has no default label, so a compiler that warns about
    // unhandled enum values can point out a newly added shape.
    case S::Creature:
    case S::Crowned:
      return;
    case S::Keep: return paint_keep(pen, color);
    case S::Gem: return paint_gem(pen, color);
    case S::Badge: return paint_badge(pen, color);
    case S::Box: return paint_box(pen, color);
    case S::Sword: return paint_sword(pen, color);
    case S::Shield: return paint_shield(pen, color);
    case S::Boot: return paint_boot(pen, color);
    case S::Ring: return paint_ring(pen, color);
    case S::Amulet: return paint_amulet(pen, color);
    case S::Rune: return paint_rune(pen, color);
    case S::Coin: return paint_coin(pen, color);
    case S::Ghost: return paint_ghost(pen, color);
    case S::Drop: return paint_drop(pen, color);
    case S::Flame: return paint_flame(pen, color);
    case S::Sun: return paint_sun(pen, color);
    case S::Moon: return paint_moon(pen, color);
    case S::Hexagon: return paint_hexagon(pen, color);
    case S::Frame: return paint_frame(pen, color);
    case S::Bolt: return paint_bolt(pen, color);
    case S::Bust: return paint_bust(pen, color);
    case S::Chest: return paint_chest(pen, color);
    case S::Flag: return paint_flag(pen, member);
    case S::Flask: return paint_flask(pen, color);
    case S::Hourglass: return paint_hourglass(pen, color);
    case S::Totem: return paint_totem(pen, color);
    case S::Prop: return paint_prop(pen, member);
    case S::Halo: return paint_halo(pen, color);
    case S::Scroll: return paint_scroll(pen, color);
    case S::Cards: return paint_cards(pen, color);
    case S::Lock: return paint_lock(pen, color);
    case S::Star: return paint_star(pen, color);
    case S::Landscape: return paint_landscape(pen, member);
    case S::Gate: return paint_gate(pen, color);
    case S::Note: return paint_note(pen, color);
    case S::Speaker: return paint_speaker(pen, color);
  }
}

void paint_member_mark(Image& img, std::uint32_t mark) {
  Pen pen(img);
  constexpr Rgba8 kMark{250, 250, 250, 255};
  // Wraps round, so mark 9 is the same ring as mark 1. Mark 7 is drawn by the default label;
  // raising kMemberMarks without adding cases would give the extra marks that diamond as well.
  switch (mark % kMemberMarks) {
    case 0: return pen.outlined_ellipse(0.4, 0.4, 0.2, 0.2, kMark);  // dot
    case 1:  // ring
      pen.outlined_ellipse(0.34, 0.34, 0.32, 0.32, kMark);
      // The centre is filled with the outline colour and not cleared, so the mark cuts no hole in
      // the picture beneath it.
      return pen.ellipse(0.42, 0.42, 0.16, 0.16, kPlaceholderOutline);
    case 2: return pen.outlined_rect(0.28, 0.44, 0.44, 0.12, kMark);  // bar
    case 3:  // plus
      pen.outlined_rect(0.44, 0.28, 0.12, 0.44, kMark);
      return pen.outlined_rect(0.28, 0.44, 0.44, 0.12, kMark);
    case 4: return pen.outlined({{0.5, 0.3}, {0.7, 0.66}, {0.3, 0.66}}, kMark);  // triangle
    case 5:  // two dots
      pen.outlined_ellipse(0.28, 0.42, 0.16, 0.16, kMark);
      return pen.outlined_ellipse(0.56, 0.42, 0.16, 0.16, kMark);
    case 6:  // three dots
      for (double x : {0.22, 0.42, 0.62}) pen.outlined_ellipse(x, 0.43, 0.14, 0.14, kMark);
      return;
    default: return pen.outlined({{0.5, 0.28}, {0.7, 0.5}, {0.5, 0.72}, {0.3, 0.5}}, kMark);  // diamond
  }
}

}  // namespace engine
