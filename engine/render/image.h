#pragma once
// A small CPU-side RGBA picture with the few drawing operations placeholder art needs.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Rgba8 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Rgba8&) const = default;
};

Rgba8 to_rgba8(const Color& c);

class Image {
 public:
  Image() = default;
  Image(int width, int height, Rgba8 fill = {});

  int width() const { return width_; }
  int height() const { return height_; }
  Rgba8 at(int x, int y) const { return pixels_[index(x, y)]; }
  void set(int x, int y, Rgba8 c);  // ignores points outside
  std::span<const Rgba8> pixels() const { return pixels_; }
  std::span<Rgba8> pixels() { return pixels_; }

  void fill_rect(int x, int y, int w, int h, Rgba8 c);
  // Fills the ellipse inscribed in the given box.
  void fill_ellipse(double x, double y, double w, double h, Rgba8 c);
  // Fills a polygon (even-odd rule) given in pixel coordinates.
  void fill_polygon(std::span<const Vector2> points, Rgba8 c);

 private:
  std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }
  std::vector<int> polygon_crossings(std::span<const Vector2> points, double row) const;

  int width_ = 0;
  int height_ = 0;
  std::vector<Rgba8> pixels_;
};

}  // namespace engine
