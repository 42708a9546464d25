#include "engine/render/image.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
std::uint8_t channel(double v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
}
}  // namespace

Rgba8 to_rgba8(const Color& c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

Image::Image(int width, int height, Rgba8 fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

void Image::set(int x, int y, Rgba8 c) {
  if (x >= 0 && y >= 0 && x < width_ && y < height_) pixels_[index(x, y)] = c;
}

void Image::fill_rect(int x, int y, int w, int h, Rgba8 c) {
  int x0 = std::max(x, 0), y0 = std::max(y, 0);
  int x1 = std::min(x + w, width_), y1 = std::min(y + h, height_);
  for (int py = y0; py < y1; ++py)
    for (int px = x0; px < x1; ++px) pixels_[index(px, py)] = c;
}

void Image::fill_ellipse(double x, double y, double w, double h, Rgba8 c) {
  double cx = x + w / 2, cy = y + h / 2, rx = w / 2, ry = h / 2;
  if (rx <= 0 || ry <= 0) return;
  for (int py = std::max(0, static_cast<int>(y)); py < std::min(height_, static_cast<int>(std::ceil(y + h))); ++py) {
    double dy = (py + 0.5 - cy) / ry;
    if (dy * dy > 1) continue;
    double half = rx * std::sqrt(1 - dy * dy);
    int x0 = std::max(0, static_cast<int>(std::lround(cx - half)));
    int x1 = std::min(width_, static_cast<int>(std::lround(cx + half)));
    for (int px = x0; px < x1; ++px) pixels_[index(px, py)] = c;
  }
}

void Image::fill_polygon(std::span<const Vector2> points, Rgba8 c) {
  for (int y = 0; y < height_; ++y) {
    std::vector<int> xs = polygon_crossings(points, y + 0.5);
    for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
      for (int x = xs[i]; x < xs[i + 1]; ++x) pixels_[index(x, y)] = c;
  }
}

std::vector<int> Image::polygon_crossings(std::span<const Vector2> points, double row) const {
  std::vector<int> xs;
  for (std::size_t i = 0; i < points.size(); ++i) {
    Vector2 a = points[i], b = points[(i + 1) % points.size()];
    if ((a.y <= row) == (b.y <= row)) continue;
    double x = a.x + (row - a.y) / (b.y - a.y) * (b.x - a.x);
    xs.push_back(std::clamp(static_cast<int>(std::lround(x)), 0, width_));
  }
  std::sort(xs.begin(), xs.end());
  return xs;
}

}  // namespace engine
