#include "engine/2d/particles2d.h"

namespace engine {

void Particles2D::process(double delta) {
  if (!emitting) return;
  elapsed_ += delta;
  if (one_shot && elapsed_ >= lifetime) {
    emitting = false;
    elapsed_ = 0;
  }
}

}  // namespace engine
