/*
 * Gives geometry and colour code plain aggregates of doubles, compared exactly, component by
 * component. A rectangle is a corner plus an extent, and its tests expect neither extent to be
 * negative.
 */
#pragma once
// Small value types for positions, sizes, rectangles and colours.

#include <cmath>
#include <cstdint>

namespace engine {

struct Vector2 {
  double x = 0;
  double y = 0;

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator*(double s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(double s) const { return {x / s, y / s}; }
  constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr bool operator==(const Vector2&) const = default;
  double length() const { return std::hypot(x, y); }
  double distance_to(Vector2 o) const { return (o - *this).length(); }
  // A zero vector has no direction, so it comes back as zero instead of being divided by zero; (3,
  // 4) has length 5 and gives (0.6, 0.8).
  Vector2 normalized() const {
    double l = length();
    return l > 0 ? Vector2{x / l, y / l} : Vector2{};
  }
  // Turns from positive x toward positive y: (1, 0) by half pi gives about (0, 1).
  Vector2 rotated(double radians) const {
    double c = std::cos(radians), s = std::sin(radians);
    return {x * c - y * s, x * s + y * c};
  }
};

struct Rect2 {
  Vector2 position;
  Vector2 size;

  constexpr bool operator==(const Rect2&) const = default;
  constexpr Vector2 end() const { return position + size; }
  // The far edges are excluded, so of two rectangles side by side just one holds a point on the
  // shared edge. A zero size holds no point.
  constexpr bool has_point(Vector2 p) const {
    return p.x >= position.x && p.y >= position.y && p.x < position.x + size.x &&
           p.y < position.y + size.y;
  }
  // Rectangles that merely touch do not intersect: x spans 0..10 and 10..20 fail on 10 < 10.
  constexpr bool intersects(const Rect2& o) const {
    return position.x < o.position.x + o.size.x && o.position.x < position.x + size.x &&
           position.y < o.position.y + o.size.y && o.position.y < position.y + size.y;
  }
};

// Components in 0..1; alpha 1 is opaque.
struct Color {
  double r = 1;
  double g = 1;
  double b = 1;
  double a = 1;

  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  static constexpr Color rgb8(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
    return {r / 255.0, g / 255.0, b / 255.0, a / 255.0};
  }
};

}  // namespace engine
