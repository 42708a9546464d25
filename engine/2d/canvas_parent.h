#pragma once
// A node kind other than Node2D that 2D children are placed under (a user-interface control, say):
// they draw from its origin and hide with it.

#include "engine/core/math.h"

namespace engine {

class CanvasParent {
 public:
  virtual ~CanvasParent() = default;
  // Where the 2D children's origin lies, in global coordinates.
  virtual Vector2 canvas_origin() const = 0;
  // Whether the 2D children may show at all.
  virtual bool canvas_visible_in_tree() const { return true; }
};

}  // namespace engine
