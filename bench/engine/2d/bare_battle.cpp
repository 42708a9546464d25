#include "bench/engine/2d/bare_battle.h"

#include <algorithm>
#include <cmath>

#include "bench/engine/2d/swept_circles.h"
#include "engine/scene/time_epsilon.h"

namespace engine::battle_script {

namespace {

constexpr double kCreepReach = kCreepRadius + kBulletRadius;
constexpr double kTowerReach = kRange + kCreepRadius;
// Farthest a creep's centre can be from a bullet's path and still have met it during the step.
constexpr double kHitMargin = kCreepReach + kCreepSpeed * kStep + 1;

}  // namespace

// Clamped before the cut to a whole number, which then needs no floor.
int BareBattle::Grid::col(double x) const { return static_cast<int>(std::clamp(x / kCell, 0.0, cols - 1.0)); }
int BareBattle::Grid::row(double y) const { return static_cast<int>(std::clamp(y / kCell, 0.0, rows - 1.0)); }

BareBattle::BareBattle(int creeps, int towers, bool all_pairs)
    : all_pairs_(all_pairs), creep_count_(creeps), points_(zig_zag()) {
  double total = 0;
  for (std::size_t i = 0; i < points_.size(); ++i) {
    if (i > 0) total += points_[i - 1].distance_to(points_[i]);
    lengths_.push_back(total);
  }
  for (int i = 0; i < creeps; ++i) {
    Creep& c = creeps_.emplace_back();
    c.rank = ranks_++;
    c.offset = std::clamp(total * i / creeps, 0.0, total);
    c.pos = c.last = sample(c.segment, c.offset);
    c.fresh = false;  // made before the first step, so it walks in it
  }
  for (int i = 0; i < towers; ++i) towers_.push_back({tower_spot(i, towers), ranks_++});
  grid_.cols = static_cast<int>(std::ceil(kViewportSize.x / Grid::kCell));
  grid_.rows = static_cast<int>(std::ceil(kViewportSize.y / Grid::kCell));
  grid_.start.assign(static_cast<std::size_t>(grid_.cols * grid_.rows) + 1, 0);  // no tower sees anything yet
}

Vector2 BareBattle::sample(std::uint32_t& segment, double offset) const {
  // The last segment that starts at or before the offset; offsets only grow.
  while (segment + 2 < points_.size() && lengths_[segment + 1] <= offset) ++segment;
  const double span = lengths_[segment + 1] - lengths_[segment];
  const double f = span > 0 ? (offset - lengths_[segment]) / span : 0;
  return points_[segment] + (points_[segment + 1] - points_[segment]) * f;
}

void BareBattle::step() {
  keep_creeps_on_path();
  walk_creeps();
  shoot();
  fly_bullets();
  cool_towers();
  settle();
  hit();
  if (all_pairs_) find_pairs();
}

void BareBattle::keep_creeps_on_path() {
  int alive = 0;
  for (Creep& c : creeps_) {
    if (c.gone) continue;
    if (c.offset >= lengths_.back()) {
      ++tally_.arrivals;
      c.gone = true;
    } else {
      ++alive;
    }
  }
  for (; alive < creep_count_; ++alive) {
    Creep& c = creeps_.emplace_back();
    c.rank = ranks_++;
    c.pos = sample(c.segment, 0);
  }
}

void BareBattle::walk_creeps() {
  for (Creep& c : creeps_)
    if (!c.fresh) {
      c.offset = std::clamp(c.offset + kCreepSpeed * kStep, 0.0, lengths_.back());
      c.pos = sample(c.segment, c.offset);
    }
}

void BareBattle::shoot() {
  // A tower sees the creeps that overlapped its range where the last step left them.
  for (Tower& t : towers_) {
    if (!t.ready) continue;
    const Creep* nearest = nullptr;
    double best = 0;
    const int r0 = grid_.row(t.pos.y - kTowerReach), r1 = grid_.row(t.pos.y + kTowerReach);
    const int c0 = grid_.col(t.pos.x - kTowerReach), c1 = grid_.col(t.pos.x + kTowerReach);
    for (int r = r0; r <= r1; ++r)
      for (std::uint32_t k = grid_.start[r * grid_.cols + c0]; k < grid_.start[r * grid_.cols + c1 + 1]; ++k) {
        const Creep& c = creeps_[grid_.items[k]];
        const Vector2 d = c.last - t.pos;
        if (c.gone || d.x * d.x + d.y * d.y >= kTowerReach * kTowerReach) continue;
        const double distance = c.pos.distance_to(t.pos);
        if (!nearest || distance < best || (distance == best && c.rank < nearest->rank)) nearest = &c, best = distance;
      }
    if (!nearest) continue;
    ++tally_.shots;
    Bullet& b = bullets_.emplace_back();
    b.rank = ranks_++;
    b.pos = t.pos;
    b.velocity = (nearest->pos - t.pos).normalized() * kBulletSpeed;
    t.ready = false;
    t.cooldown = kCooldown;
  }
}

void BareBattle::fly_bullets() {
  for (Bullet& b : bullets_)
    if (!b.fresh) {
      b.pos += b.velocity * kStep;
      if (!Rect2{{}, kViewportSize}.has_point(b.pos)) b.gone = true;
    }
}

void BareBattle::cool_towers() {
  for (Tower& t : towers_)
    if (!t.ready) {
      t.cooldown -= kStep;
      t.ready = t.cooldown <= kTimeEpsilon;
    }
}

void BareBattle::settle() {
  std::erase_if(creeps_, [](const Creep& c) { return c.gone; });
  std::erase_if(bullets_, [](const Bullet& b) { return b.gone; });
  for (Creep& c : creeps_) {
    c.moved = c.fresh ? Vector2{} : c.pos - c.last;
    c.last = c.pos;
    c.fresh = false;
  }
  for (Bullet& b : bullets_) {
    b.moved = b.fresh ? Vector2{} : b.pos - b.last;
    b.last = b.pos;
    b.fresh = false;
  }
  build_grid();
}

void BareBattle::build_grid() {
  const std::size_t cells = static_cast<std::size_t>(grid_.cols * grid_.rows);
  grid_.start.assign(cells + 1, 0);
  for (const Creep& c : creeps_) ++grid_.start[grid_.row(c.pos.y) * grid_.cols + grid_.col(c.pos.x) + 1];
  for (std::size_t k = 1; k <= cells; ++k) grid_.start[k] += grid_.start[k - 1];
  grid_.items.resize(creeps_.size());
  std::vector<std::uint32_t>& fill = fill_;
  fill.assign(grid_.start.begin(), grid_.start.end() - 1);
  for (std::uint32_t i = 0; i < creeps_.size(); ++i)
    grid_.items[fill[grid_.row(creeps_[i].pos.y) * grid_.cols + grid_.col(creeps_[i].pos.x)]++] = i;
}

void BareBattle::hit() {
  // Bullets in order of creation each take the earliest-made living creep they met.
  for (Bullet& b : bullets_) {
    const Vector2 from = b.pos - b.moved;
    const int r0 = grid_.row(std::min(from.y, b.pos.y) - kHitMargin), r1 = grid_.row(std::max(from.y, b.pos.y) + kHitMargin);
    const int c0 = grid_.col(std::min(from.x, b.pos.x) - kHitMargin), c1 = grid_.col(std::max(from.x, b.pos.x) + kHitMargin);
    Creep* target = nullptr;
    for (int r = r0; r <= r1; ++r)
      for (std::uint32_t k = grid_.start[r * grid_.cols + c0]; k < grid_.start[r * grid_.cols + c1 + 1]; ++k) {
        Creep& c = creeps_[grid_.items[k]];
        if (c.gone || (target && target->rank < c.rank)) continue;
        if (circles_met(b.pos, b.moved, kBulletRadius, c.pos, c.moved, kCreepRadius)) target = &c;
      }
    if (!target) continue;
    ++tally_.hits;
    b.gone = true;
    target->health -= kDamage;
    if (target->health <= 0) {
      ++tally_.deaths;
      target->gone = true;
    }
  }
}

void BareBattle::find_pairs() {
  // Towers and bullets are few and large or fast; creeps are many and small.
  pair_small_.clear();
  pair_large_.clear();
  for (const Creep& c : creeps_) pair_small_.push_back({c.pos, c.moved, kCreepRadius, c.rank});
  std::size_t b = 0, t = 0;
  while (b < bullets_.size() || t < towers_.size()) {
    if (t == towers_.size() || (b < bullets_.size() && bullets_[b].rank < towers_[t].rank)) {
      pair_large_.push_back({bullets_[b].pos, bullets_[b].moved, kBulletRadius, bullets_[b].rank});
      ++b;
    } else {
      pair_large_.push_back({towers_[t].pos, {}, kRange, towers_[t].rank});
      ++t;
    }
  }
  pairs_.find(pair_small_, pair_large_);
}

}  // namespace engine::battle_script
