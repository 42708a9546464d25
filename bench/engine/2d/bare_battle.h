#pragma once
// The battle script as a bare data-oriented loop: plain arrays, a uniform grid, no nodes, signals or
// timers. It plays exactly what the engine's nodes play, so the engine's cost can be set against the
// least the work itself takes. With `all_pairs` it also finds every overlapping pair of bodies and
// what began and ended since the last step, as an engine must when every area sees every other.

#include <cstdint>
#include <vector>

#include "bench/engine/2d/bare_pairs.h"
#include "bench/engine/2d/battle_script.h"

namespace engine::battle_script {

class BareBattle {
 public:
  BareBattle(int creeps, int towers, bool all_pairs);
  void step();
  const Tally& tally() const { return tally_; }
  // Overlapping pairs at the last step, and how many began or ended in it (all-pairs only).
  std::size_t pairs() const { return pairs_.pairs(); }
  std::size_t pair_changes() const { return pairs_.changes(); }

 private:
  struct Creep {
    Vector2 pos, last, moved;  // last: where the last step left it
    double offset = 0, health = kCreepHealth;
    std::uint32_t rank = 0;    // in order of creation, shared with every body
    std::uint32_t segment = 0;  // of the path, kept as the creep walks
    bool fresh = true, gone = false;
  };
  struct Bullet {
    Vector2 pos, last, moved, velocity;
    std::uint32_t rank = 0;
    bool fresh = true, gone = false;
  };
  struct Tower {
    Vector2 pos;
    std::uint32_t rank = 0;
    double cooldown = 0;
    bool ready = true;
  };
  // Bodies by the cell of a 64 px grid that holds their centre, rebuilt each step.
  struct Grid {
    static constexpr double kCell = 64;
    int cols = 0, rows = 0;
    std::vector<std::uint32_t> start, items;
    int col(double x) const;
    int row(double y) const;
  };

  void keep_creeps_on_path();
  void walk_creeps();
  void shoot();
  void fly_bullets();
  void cool_towers();
  void settle();
  void hit();
  void find_pairs();
  Vector2 sample(std::uint32_t& segment, double offset) const;
  void build_grid();

  bool all_pairs_;
  int creep_count_;
  std::vector<Vector2> points_;
  std::vector<double> lengths_;
  std::vector<Creep> creeps_;
  std::vector<Bullet> bullets_;
  std::vector<Tower> towers_;
  std::uint32_t ranks_ = 0;
  Grid grid_;
  Tally tally_;
  std::vector<std::uint32_t> fill_;  // next free place per cell while a grid is filled
  BarePairs pairs_;
  std::vector<BarePairs::Body> pair_small_, pair_large_;
};

}  // namespace engine::battle_script
