#pragma once
// A particle emitter as far as the game sees it: how many, whether it emits, and for how long.
// The particles themselves are only drawn.

#include <string>

#include "engine/2d/node2d.h"

namespace engine {

class Particles2D : public Node2D {
 public:
  Particles2D() : Node2D("Particles2D") {}
  explicit Particles2D(std::string name) : Node2D(std::move(name)) {}

  int amount = 8;
  bool emitting = true;
  bool one_shot = false;  // emits one burst for `lifetime`, then stops emitting
  double lifetime = 1;
  std::string texture;

  // Starts emitting again from the beginning of a burst.
  void restart() {
    emitting = true;
    elapsed_ = 0;
  }
  double elapsed() const { return elapsed_; }

 protected:
  // Counts the burst time of a one-shot emitter and ends it.
  void process(double delta) override;

 private:
  double elapsed_ = 0;
};

}  // namespace engine
