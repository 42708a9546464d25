#pragma once
// Every overlapping pair of a bare battle's bodies, and how many pairs began or ended since the last
// step: what an engine must find when every area sees every other. The many small bodies (creeps) stand
// in a uniform grid whose cells are as wide as two of their reaches, so a small body's partners among
// them are in the 3 x 3 cells around its own; the few large or fast ones (towers, bullets) are tried
// against the small ones in one pass and against each other. Pairs come out sorted, so last step's
// pairs are compared with a merge.

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/scene_tree.h"

namespace engine::battle_script {

class BarePairs {
 public:
  struct Body {
    Vector2 pos, moved;  // where the step left it, and how far it moved in it
    double radius;
    std::uint32_t rank;  // in order of creation, shared by every body
  };
  // `small` and `large` each in order of creation.
  void find(const std::vector<Body>& small, const std::vector<Body>& large);
  std::size_t pairs() const;
  std::size_t changes() const { return changes_; }

 private:
  // A small body's figures in its cell, copied so a cell reads as one stretch of memory.
  struct Item {
    double x, y, mx, my, radius;
    std::uint32_t index;  // in `small`
  };
  // Pairs as (one rank, the other's), each list sorted, with last step's beside it.
  struct PairList {
    std::vector<std::uint64_t> now, last;
    std::size_t changes() const;
  };

  void fill_grid(const std::vector<Body>& small);
  void small_with_small(const std::vector<Body>& small);
  void large_with_all(const std::vector<Body>& small, const std::vector<Body>& large);

  double cell_ = 1;
  int cols_ = 0, rows_ = 0;
  std::vector<std::uint32_t> start_, fill_;
  std::vector<Item> items_;
  // A body's small partners are marked in a bit set over the small ones, then read back in order.
  void mark(std::uint32_t index);
  void take_marked(std::uint32_t rank, const std::vector<Body>& small, std::vector<std::uint64_t>& pairs);
  std::vector<std::uint64_t> marks_;
  std::uint32_t first_marked_ = UINT32_MAX, last_marked_ = 0;  // the words that may hold marks
  PairList small_small_, large_small_, large_large_;
  std::size_t changes_ = 0;
};

}  // namespace engine::battle_script
