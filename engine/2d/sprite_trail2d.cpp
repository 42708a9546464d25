/*
 * Samples the node's global position while active and keeps the newest `length` samples.
 */
#include "engine/2d/sprite_trail2d.h"

#include <algorithm>

namespace engine {

void SpriteTrail2D::physics_process(double /*delta*/) {
  if (!active || length <= 0) {
    ghosts_.clear();
    steps_ = 0;
    return;
  }
  // Tests the count before raising it: with spacing 2, steps 0, 2 and 4 leave a ghost.
  if (steps_++ % std::max(1, spacing) != 0) return;
  ghosts_.push_front(global_position());
  while (ghosts_.size() > static_cast<std::size_t>(length)) ghosts_.pop_back();
}

}  // namespace engine
