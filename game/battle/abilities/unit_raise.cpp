// The necromancer's raise: each run of its `DeadBodies` timer may raise a body of a random creep,
// which walks hidden and fast until it meets its necromancer.

#include "engine/2d/animated_sprite2d.h"
#include "engine/scene/scene_tree.h"
#include "game/battle/abilities/raise_host.h"
#include "game/battle/unit.h"
#include "game/state/constants.h"
#include "game/state/global.h"
#include "game/state/singletons.h"

namespace game {
namespace {

constexpr std::int64_t kRaiseChanceTop = 49;  // a draw from 1 to 100 raises up to this
constexpr std::int64_t kBodySpeed = 1100;

std::vector<CreepRecord*>& pool_of(Global& g, std::string_view rarity) {
  if (rarity == "uncommon") return g.card_uncommon;
  if (rarity == "rare") return g.card_rare;
  if (rarity == "legendary") return g.card_legendary;
  return g.card_common;
}

}  // namespace

std::unique_ptr<Unit> raised_body(const CreepRecord& record, Unit* necro) {
  auto body = std::make_unique<Unit>();
  body->unit_params = record;
  body->dead_body = true;
  body->necro = necro;
  return body;
}

void Unit::raise_dead_body() {
  Global& g = state();
  if (g.random(1, 101) > kRaiseChanceTop) return;
  CreepRecord* const* drawn = g.get_random(pool_of(g, g.get_random_rarity_necro()));
  if (drawn && *drawn && g.game_state != Constants::MYSTIC) {
    // A copy of its own: the player's record of that kind stays as it was.
    CreepRecord body = **drawn;
    body.stats.speed = kBodySpeed;
    const bool enemy_side = g.game_state == Constants::PLAYER_DUNGEON && team == Constants::RED;
    const std::string_view host_group = g.game_state == Constants::IDLE          ? "main"
                                        : g.game_state == Constants::DRAGON_RAID ? "dragon_raid"
                                                                                 : "boss_challenge";
    if (auto* host = tree()->first_in_group<RaiseHost>(host_group)) {
      if (enemy_side) host->add_new_enemy_unit(body, this);
      else host->add_new_unit(body, this);
    }
  }
  sprite_->play("necro_dead_body");
  speed = 0;
  stands_still = true;
}

void Unit::dead_body_found_his_necro(Number walk_speed) {
  speed = walk_speed;
  show();
  found_necro = true;
}

}  // namespace game
