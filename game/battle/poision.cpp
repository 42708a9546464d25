/*
 * Turns one engine::Timer into repeated hits: each timeout strikes the Tower found two levels up,
 * unless a dragon raid has ended or no tower is there.
 */
#include "game/battle/poision.h"

#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/battle/tower.h"
#include "game/state/constants.h"
#include "game/state/global.h"
#include "game/state/singletons.h"

namespace game {

Poision::Poision() : engine::Node("Poision") {
  timer_ = add_child_new<engine::Timer>("Timer");
  timer_->timeout.connect(this, [this] { tick(); });
}

void Poision::ready() {
  // Read here and not in the constructor, because Tower::take_damage sets wait_time after
  // constructing the stack.
  timer_->set_wait_time(wait_time);
  timer_->start();
}

void Poision::tick() {
  const Global& g = global(*tree());
  if (g.game_state == Constants::DRAGON_RAID && g.dragon_raid_end) return;
  auto* tower = dynamic_cast<Tower*>(parent() ? parent()->parent() : nullptr);
  // is_poison is false, so a tick adds no further stack.
  if (tower) tower->take_damage(poison_damage, false, false, true, 3, true);
}

}  // namespace game
