#pragma once
// A fading trail behind the sprite it hangs under: while `active`, the places the sprite passed
// through on its last physics steps, drawn as fainter copies of it. Visual only.

#include <deque>

#include "engine/2d/node2d.h"

namespace engine {

class SpriteTrail2D : public Node2D {
 public:
  SpriteTrail2D() : Node2D("Trail") {}
  explicit SpriteTrail2D(std::string name) : Node2D(std::move(name)) {}

  bool active = false;  // off: no trail, and the one shown is dropped
  int length = 5;       // copies kept
  int spacing = 2;      // physics steps between two copies

  // Global positions, newest first.
  const std::deque<Vector2>& ghosts() const { return ghosts_; }

 protected:
  // Notes where the trail is every `spacing` steps while active.
  void physics_process(double delta) override;

 private:
  std::deque<Vector2> ghosts_;
  int steps_ = 0;
};

}  // namespace engine
