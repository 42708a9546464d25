#pragma once
// Where a control or 2D node stands in the drawing order. Canvas layers draw whole, lowest first, so
// nothing of a lower layer covers a higher one whatever its z index; the z index orders nodes within
// their layer, and tree order those of equal z. Pointer events go the other way round: the control
// drawn last over a point gets it first.

#include <compare>
#include <cstdint>
#include <limits>
#include <optional>

namespace engine {

// Above every layer a scene sets: what must show over everything (the drag preview).
inline constexpr int kTopCanvasLayer = std::numeric_limits<int>::max();

struct DrawOrder {
  int layer = 0;  // nodes under no layer-setting node are in layer 0
  int z = 0;

  auto operator<=>(const DrawOrder&) const = default;

  // One number that sorts as the order does, for sorting many quickly.
  std::int64_t sort_key() const {
    return (static_cast<std::int64_t>(layer) << 32) + (static_cast<std::uint32_t>(z) ^ 0x80000000u);
  }

  // The order of a child node: the layer it sets, if any, and its z index added to the parent's.
  DrawOrder child(const std::optional<int>& canvas_layer, int z_index) const {
    return {canvas_layer.value_or(layer), z + z_index};
  }
};

}  // namespace engine
