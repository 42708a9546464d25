#pragma once
// A picture drawn at the node: an art path, placement options and the colour-swap parameters.

#include <optional>
#include <string>
#include <string_view>

#include "engine/2d/color_swap_params.h"
#include "engine/2d/node2d.h"

namespace engine {

class Sprite2D : public Node2D {
 public:
  Sprite2D() : Node2D("Sprite") {}
  explicit Sprite2D(std::string name, std::string texture = {})
      : Node2D(std::move(name)), texture(std::move(texture)) {}

  std::string texture;  // art path under the assets folder; "" draws nothing
  bool centered = true;
  Vector2 offset;
  bool flip_h = false;
  bool flip_v = false;
  Vector2 size;  // drawn size; zero means the picture's own size
  ColorSwapParams color_swap;

  bool set_shader_param(std::string_view name, Color color) { return color_swap.set(name, color); }
  std::optional<Color> shader_param(std::string_view name) const { return color_swap.get(name); }
};

}  // namespace engine
