#pragma once
// A stage run headless: a list of creeps sent on a map's path one every so many physics steps, run
// until every creep has left the stage (or a frame cap), and what the run left behind.

#include <cstdint>
#include <ostream>
#include <vector>

#include "game/battle/dead_bodies.h"
#include "tests/game/battle/battle_fixture.h"

namespace game {

// Sends its list on the path, one creep every `interval` physics steps, the first at once.
class ListSender : public engine::Node {
 public:
  ListSender(engine::Path2D& path, Global& state, std::vector<std::int64_t> kinds, int interval)
      : engine::Node("Sender"), path_(path), state_(state), kinds_(std::move(kinds)), interval_(interval) {}
  bool done() const { return next_ >= kinds_.size(); }

 protected:
  void physics_process(double) override {
    if (done() || steps_++ % interval_ != 0) return;
    send_new_unit(path_, state_, kinds_[next_++]);
  }

 private:
  engine::Path2D& path_;
  Global& state_;
  std::vector<std::int64_t> kinds_;
  int interval_;
  std::size_t next_ = 0;
  int steps_ = 0;
};

struct StageCounts {
  int deaths = 0, arrivals = 0, shots = 0;
  std::int64_t left_stage = 0, souls = 0;
  bool all_left = false;
  bool operator==(const StageCounts&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const StageCounts& r) {
  return out << "deaths " << r.deaths << ", arrivals " << r.arrivals << ", shots " << r.shots << ", left "
             << r.left_stage << ", souls " << r.souls << (r.all_left ? "" : ", creeps stayed");
}

class StageRunTest : public BattleTest {
 public:
  // Sends `kinds` on the open map at `time_scale` and runs until they have all left or `frame_cap`.
  StageCounts send_and_run(LevelMapHandler& map, std::vector<std::int64_t> kinds, int interval, double time_scale,
                           int frame_cap) {
    StageCounts counts;
    for (Tower* tower : towers()) tower->shoot.connect([&counts](const TowerShot&) { ++counts.shots; });
    const std::int64_t souls = state->get_soul();
    auto* sender = main->add_child_new<ListSender>(*map.path(), *state, std::move(kinds), interval);
    tree.set_time_scale(time_scale);
    for (int frame = 0; frame < frame_cap && (!sender->done() || !tree.nodes_in_group("Creeps").empty()); ++frame)
      step();
    counts.all_left = tree.nodes_in_group("Creeps").empty();
    for (engine::Node* corpse : map.get_node("DeadBodiesNode")->children())
      counts.deaths += bool(dynamic_cast<DeadBodies*>(corpse));
    counts.arrivals = main->arrivals;
    counts.left_stage = state->total_died_creeps;
    counts.souls = state->get_soul() - souls;
    return counts;
  }
};

}  // namespace game
