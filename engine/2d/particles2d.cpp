/*
 * Adds up emission time and stops a one-shot emitter at its lifetime, within kTimeEpsilon.
 */
#include "engine/2d/particles2d.h"

#include "engine/scene/time_epsilon.h"

namespace engine {

void Particles2D::process(double delta) {
  if (!emitting) return;
  elapsed_ += delta;
  if (one_shot && elapsed_ + kTimeEpsilon >= lifetime) {
    emitting = false;
    elapsed_ = 0;
  }
}

}  // namespace engine
