#include "bench/engine/2d/bare_pairs.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "bench/engine/2d/swept_circles.h"

namespace engine::battle_script {

namespace {

double reach_of(const BarePairs::Body& b) { return b.radius + std::max(std::abs(b.moved.x), std::abs(b.moved.y)); }

std::uint64_t pair_key(std::uint32_t a, std::uint32_t b) { return std::uint64_t{a} << 32 | b; }

}  // namespace

std::size_t BarePairs::pairs() const {
  return small_small_.now.size() + large_small_.now.size() + large_large_.now.size();
}

std::size_t BarePairs::PairList::changes() const {
  std::size_t kept = 0;
  for (std::size_t i = 0, j = 0; i < now.size() && j < last.size();) {
    if (now[i] == last[j]) ++kept, ++i, ++j;
    else if (now[i] < last[j]) ++i;
    else ++j;
  }
  return now.size() + last.size() - 2 * kept;
}

void BarePairs::find(const std::vector<Body>& small, const std::vector<Body>& large) {
  for (PairList* list : {&small_small_, &large_small_, &large_large_}) {
    list->now.swap(list->last);
    list->now.clear();
  }
  fill_grid(small);
  marks_.assign((small.size() + 63) / 64, 0);
  small_with_small(small);
  large_with_all(small, large);
  changes_ = small_small_.changes() + large_small_.changes() + large_large_.changes();
}

void BarePairs::fill_grid(const std::vector<Body>& small) {
  // Two small bodies that met are less than the sum of their reaches apart on each axis, so cells two
  // reaches wide put them in the same or neighbouring cells.
  double reach = 1;
  for (const Body& b : small) reach = std::max(reach, reach_of(b));
  cell_ = 2 * reach;
  cols_ = static_cast<int>(std::ceil(kViewportSize.x / cell_));
  rows_ = static_cast<int>(std::ceil(kViewportSize.y / cell_));
  const auto cells = static_cast<std::size_t>(cols_ * rows_);
  start_.assign(cells + 1, 0);
  // Bodies off the screen count in its edge cells: clamping keeps neighbours within one cell.
  auto cell_of = [this](Vector2 p) {
    const int c = static_cast<int>(std::clamp(p.x / cell_, 0.0, cols_ - 1.0));
    const int r = static_cast<int>(std::clamp(p.y / cell_, 0.0, rows_ - 1.0));
    return static_cast<std::size_t>(r * cols_ + c);
  };
  for (const Body& b : small) ++start_[cell_of(b.pos) + 1];
  for (std::size_t k = 1; k <= cells; ++k) start_[k] += start_[k - 1];
  items_.resize(small.size());
  fill_.assign(start_.begin(), start_.end() - 1);
  for (std::uint32_t i = 0; i < small.size(); ++i) {
    const Body& b = small[i];
    items_[fill_[cell_of(b.pos)]++] = {b.pos.x, b.pos.y, b.moved.x, b.moved.y, b.radius, i};
  }
}

void BarePairs::small_with_small(const std::vector<Body>& small) {
  for (std::uint32_t i = 0; i < small.size(); ++i) {
    const Body& a = small[i];
    const int c = static_cast<int>(std::clamp(a.pos.x / cell_, 0.0, cols_ - 1.0));
    const int r = static_cast<int>(std::clamp(a.pos.y / cell_, 0.0, rows_ - 1.0));
    const int c0 = std::max(c - 1, 0), c1 = std::min(c + 1, cols_ - 1);
    for (int row = std::max(r - 1, 0); row <= std::min(r + 1, rows_ - 1); ++row)
      for (std::uint32_t k = start_[row * cols_ + c0]; k < start_[row * cols_ + c1 + 1]; ++k) {
        const Item& o = items_[k];
        if (o.index > i && circles_met(a.pos, a.moved, a.radius, {o.x, o.y}, {o.mx, o.my}, o.radius)) mark(o.index);
      }
    take_marked(a.rank, small, small_small_.now);
  }
}

void BarePairs::mark(std::uint32_t index) {
  const std::uint32_t word = index / 64;
  marks_[word] |= std::uint64_t{1} << (index % 64);
  first_marked_ = std::min(first_marked_, word);
  last_marked_ = std::max(last_marked_, word);
}

void BarePairs::take_marked(std::uint32_t rank, const std::vector<Body>& small, std::vector<std::uint64_t>& pairs) {
  for (std::uint32_t w = first_marked_; w <= last_marked_ && w < marks_.size(); ++w)
    for (; marks_[w]; marks_[w] &= marks_[w] - 1) {
      const auto j = static_cast<std::uint32_t>(w * 64 + std::countr_zero(marks_[w]));
      pairs.push_back(pair_key(rank, small[j].rank));
    }
  first_marked_ = UINT32_MAX;
  last_marked_ = 0;
}

void BarePairs::large_with_all(const std::vector<Body>& small, const std::vector<Body>& large) {
  for (std::uint32_t i = 0; i < large.size(); ++i) {
    const Body& a = large[i];
    for (std::uint32_t j = i + 1; j < large.size(); ++j) {
      const Body& o = large[j];
      if (circles_met(a.pos, a.moved, a.radius, o.pos, o.moved, o.radius)) large_large_.now.push_back(pair_key(a.rank, o.rank));
    }
    const double around = reach_of(a) + cell_ / 2;
    const int c0 = static_cast<int>(std::clamp((a.pos.x - around) / cell_, 0.0, cols_ - 1.0));
    const int c1 = static_cast<int>(std::clamp((a.pos.x + around) / cell_, 0.0, cols_ - 1.0));
    const int r0 = static_cast<int>(std::clamp((a.pos.y - around) / cell_, 0.0, rows_ - 1.0));
    const int r1 = static_cast<int>(std::clamp((a.pos.y + around) / cell_, 0.0, rows_ - 1.0));
    for (int row = r0; row <= r1; ++row)
      for (std::uint32_t k = start_[row * cols_ + c0]; k < start_[row * cols_ + c1 + 1]; ++k) {
        const Item& o = items_[k];
        if (circles_met(a.pos, a.moved, a.radius, {o.x, o.y}, {o.mx, o.my}, o.radius)) mark(o.index);
      }
    take_marked(a.rank, small, large_small_.now);
  }
}

}  // namespace engine::battle_script
