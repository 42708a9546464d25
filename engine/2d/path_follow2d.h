#pragma once
// A point that travels along its parent Path2D: offset in pixels from the path's start. It stops at
// the ends unless `loop` is set.

#include "engine/2d/node2d.h"

namespace engine {

class Path2D;

class PathFollow2D : public Node2D {
 public:
  PathFollow2D() : Node2D("PathFollow2D") {}
  explicit PathFollow2D(std::string name) : Node2D(std::move(name)) {}

  bool rotates = true;  // turn to face the direction of travel
  bool loop = false;    // past an end, carry on from the other end

  double offset() const { return offset_; }
  // Clamped to 0..path length (wrapped when looping); moves (and, if `rotates`, turns) the node onto the path.
  void set_offset(double offset);
  // The offset as a fraction of the path's length (0 on a path without length).
  double progress_ratio() const;
  void set_progress_ratio(double ratio);
  bool at_end() const;

 protected:
  void engine_entered_tree() override;
  void engine_exiting_tree() override {
    Node2D::engine_exiting_tree();
    path_in_tree_ = nullptr;
  }

 private:
  const Path2D* path() const;

  double offset_ = 0;
  const Path2D* path_in_tree_ = nullptr;  // the parent path, looked up once while in the tree
  std::size_t segment_ = 0;  // of the path, where the node was last placed
};

}  // namespace engine
