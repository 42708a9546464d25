#pragma once
// `DragonRaid`: the timed raid on a dragon that cannot be killed. While the raid timer runs it
// sends a deck creep every 0.4 s down its road; each creep reaching the dragon adds its hit to the
// score, the score lifts the dragon's level one step per physics step, and once the timer is out
// and the field is empty the score picks the reward window, which hands back to the hub.

#include <cstdint>
#include <string_view>

#include "engine/ui/control.h"
#include "game/battle/abilities/raise_host.h"
#include "game/raid/raid_rules.h"
#include "game/ui/scene_paths.h"

namespace engine {
class AnimatedSprite2D;
class AnimationPlayer;
class Area2D;
class Label;
class Node2D;
class Path2D;
class Timer;
}  // namespace engine

namespace game {

class Tower;
class Unit;

class DragonRaid : public engine::Control, public RaiseHost {
 public:
  static constexpr std::string_view kScenePath = scene_path::kDragonRaid;

  DragonRaid();

  // A necromancer's raised body joins the road as its last child.
  void add_new_unit(const CreepRecord& record, Unit* necro) override;

  Number dragon_score = 0;
  bool timer_end = false;
  bool proccessed_reward = false;
  int fly = 0;

  engine::Path2D* path() const { return path_; }
  engine::Area2D* hit_zone() const { return hit_zone_; }
  engine::Timer* raid_timer() const { return raid_timer_; }
  engine::Label* level_label() const { return level_label_; }
  engine::Label* score_label() const { return score_label_; }
  Tower* dragon() const;

 protected:
  void ready() override;
  void physics_process(double delta) override;

 private:
  void spawn();
  void on_hit_zone(engine::Area2D* area);
  int critical_damage_rune() const;
  void process_end_dragon();
  void fly_finished();

  raid::DragonLevel level_;
  engine::Path2D* path_;
  engine::Area2D* hit_zone_;
  engine::Node2D* slot_1_;
  engine::AnimationPlayer* intro_;
  engine::AnimatedSprite2D* flying_;
  engine::AnimationPlayer* fly_player_;
  engine::Timer* raid_timer_;
  engine::Timer* spawn_timer_;
  engine::Label* timer_label_;
  engine::Label* level_label_;
  engine::Label* score_label_;
};

}  // namespace game
