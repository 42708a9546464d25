// The creep's damage chain, its death and its revival, and the boss strikes that go through them.

#include <memory>

#include "engine/2d/animated_sprite2d.h"
#include "engine/2d/area2d.h"
#include "engine/scene/animation_player.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/battle/battle_timings.h"
#include "game/battle/collision_layers.h"
#include "game/battle/damage_display.h"
#include "game/battle/dead_bodies.h"
#include "game/battle/health_ratio.h"
#include "game/battle/leaf_med.h"
#include "game/battle/unit.h"
#include "game/data/rune_effects.h"
#include "game/state/constants.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"

namespace game {
namespace {

constexpr std::int64_t kInvisible = 36;
constexpr std::int64_t kBanshee = 32;
constexpr std::int64_t kFrogKind = 10;
constexpr std::int64_t kStoneBreaksAt = 10;  // hits a stone-skinned creep takes before it breaks
constexpr Number kRevivedDefense = 999999999999999;
constexpr engine::Color kHitTint{1, 0.45, 0.45, 1};

// What a boss's cut of `percent` leaves of a default figure, in reals: 25 leaves three quarters.
Number cut_by(Number default_value, Number percent) {
  // Working in reals keeps the remainder of the division: 250 cut by 25 leaves 187.5.
  return Number(default_value.real()) / 100 * (Number(100) - percent);
}

}  // namespace

// The order of steps decides the result. Percentage cuts come first, then the checks that drop the
// hit, then defence and immunity, then the change of health, and last the low-health triggers,
// which read the new health. A normal case: a fire shot of 200 against 20 fire resistance becomes
// 160, and 30 defence takes half of itself, 15, so the creep loses 145.
void Unit::take_damage(Number amount, std::string_view tower_type, std::optional<const Unit*> target) {
  Global& g = state();
  Number a = amount;
  const bool shadow_fight = g.game_state == Constants::BOSS_CHALLANGE && g.is_shadow;
  // The floor comes from the untouched amount, before shield or resistance: a shot of 200 costs at
  // least 10 in a shadow fight. It is 0 elsewhere.
  const Number minimum = shadow_fight ? Number(a.real()) / 100 * 5 : Number(0);
  if (g.game_state == Constants::DRAGON_RAID && is_dragon_blood) a = (a / 2).truncated();
  if (my_shield) a = Number(a.real()) / 100 * 65;
  // A drawn 1 is a dodge. It returns before any health changes, so a dodged hit neither trips a
  // low-health trigger nor counts towards breaking a stone-skinned creep.
  if (dogde_chance > 0) {
    const int* pick = g.get_random(chances);
    if (pick && *pick == 1) {
      show_number(0, "dodge");
      return;
    }
  }
  const bool elemental = tower_type != Constants::NORMAL;
  if (elemental) {
    auto resistance = element_defense.find(tower_type);
    Number r = resistance == element_defense.end() ? Number(0) : resistance->second;
    // An active aura adds 35 points to the resistance instead of multiplying it: 20 becomes 55, so
    // a shot of 200 is left with 90. An element missing from the resistance map counts as 0.
    if (auto inside = is_inside_aura_elemental.find(tower_type); inside != is_inside_aura_elemental.end() && inside->second)
      r += 35;
    // In reals: a whole shot must not lose its remainder before the resistance takes its share.
    const Number real_a = a.real();
    a = real_a - real_a / 100 * r;
  }
  if (g.game_state == Constants::IDLE && id == kInvisible) return;
  if (!speed_potion) {
    take_damage_player_->stop();
    take_damage_player_->play("default");
    sprite_->modulate = kHitTint;
    timer("DamageWhite")->start();
  }
  // This comes after the tint, so a creep touched by a shot aimed at another one still flashes but
  // loses nothing. A null target matches no creep. Hits without an aim pass, and so does every hit
  // in a dragon raid.
  if (g.game_state != Constants::DRAGON_RAID && target && *target != this) return;
  if (reduce_damage > 0) a = a - (a / 100 * reduce_damage).truncated();
  // Each member of the "fear" group takes 3 per cent off a hit on creep 32: with two of them, 200
  // loses 12 and 188 goes on.
  const Number fear = Number(3) * std::int64_t(tree()->nodes_in_group("fear").size());
  if (unit_params.id == kBanshee && fear > 0) a = a - (a / 100 * fear).truncated();

  // Kept before defence and immunity, because a creep with dark affinity heals by this figure and
  // not by the damage left over.
  const Number original = a;
  bool immune = false;
  Number d = 0;
  // A shot of the creep's own element leaves `d` at 0. The flag itself only changes how the number
  // is shown; the damage is governed by `d`.
  if (tower_type == unit_params.element) {
    immune = true;
  } else {
    // An elemental shot meets half the defence, a normal one all of it: with 30 defence, 100
    // becomes 85 or 70. The clamp below stops a strong defence from turning the hit into healing.
    d = elemental ? a - (defense / 2).truncated() : a - defense;
  }
  if (tower_type == Constants::DARK && dark_affinity_from_zombie) {
    immune = true;
    d = 0;
  }
  if (tower_type == Constants::LIGHT && is_mummie && anubis_is_equipped) d = 0;
  if (d <= 0) d = 0;
  // Against a shadow boss no hit costs less than its minimum, whatever defence or immunity stopped.
  if (shadow_fight && d < minimum) d = minimum;

  if (tower_type == Constants::DARK && dark_affinity) {
    health += original;
    if (health > max_health) health = max_health;
    show_number(original, Constants::RECOVER);
  } else {
    health -= d;
    show_number(d, tower_type, immune);
  }

  const double percent = health_percent(health, max_health);
  if (percent <= 15 && !berser_flag) berserk_rune();
  if (percent <= 10 && like_a_stone && !already_stone) turn_to_stone();
  // The count starts with the first hit that gets this far, also before the creep has turned to
  // stone. The tenth one takes it off the stage whatever health it has left.
  if (like_a_stone && ++stone_hits_ >= kStoneBreaksAt) {
    leave_stage();
    queue_free();
  }
  if (percent <= 30 && frenzy && !frenzy_already_activated) go_into_frenzy();
  if (health <= 0) {
    if (skel_ress_chance == 0) die();
    else revive();
  }
}

// The flag is set only once a forged rune has been applied, so the raise happens a single time
// however often the creep is hit below 15 per cent.
void Unit::berserk_rune() {
  const RuneRecord* rune = runes ? runes->find(RuneId::BERSERK) : nullptr;
  if (!rune || !rune->created) return;
  const double v = rune_value(*rune);
  attack = raised_by_percent(attack, v);
  defense = raised_by_percent(defense, v);
  speed = raised_by_percent(speed, v);
  berser_flag = true;
  berserk_player_->play("berserk");
}

void Unit::show_number(Number amount, std::string_view type, bool immune) {
  auto number = std::make_unique<DamageDisplay>();
  number->damage = amount;
  number->type = std::string(type);
  number->is_immune = immune;
  damage_holder_->add_child(std::move(number));
}

void Unit::die() {
  // The creep stays in the scene until its "Die" timer has run, and further hits can land
  // meanwhile. Without this guard each of them would pay souls and leave a corpse again.
  if (dying_) return;
  dying_ = true;
  Global& g = state();
  if (unit_params.skills && unit_params.skills->effect == "leaf_med") {
    const std::int64_t draw = g.random(1, 101);
    // The leaf goes beside the path, as a child of the path's own parent, so both levels must
    // exist before it is built.
    if (draw >= 1 && draw <= 49 && parent() && parent()->parent()) {
      auto leaf = std::make_unique<LeafMed>();
      leaf->leaf_pos = global_position();
      parent()->parent()->add_child(std::move(leaf));
    }
  }
  if (is_in_group("frogs")) frog_army();
  // This bonus comes on top of the ordinary souls below: a pig of level 4 adds 20 when the draw is
  // 5.
  if ((is_dark_pig || is_golden_pig) && g.random(1, 10) == 5) g.receive_souls(Number(5) * decrypt(unit_params.level), false);
  g.receive_souls(g.current_sub_level != g.last_sub_level ? 5 : 1, false);
  if (engine::Node* corpses = tree()->first_node_in_group("dead_bodies_node")) {
    auto corpse = std::make_unique<DeadBodies>();
    corpse->position_body = sprite_->global_position();
    corpses->add_child(std::move(corpse));
  }
  leave_stage();
  unit_area_->collision_layer |= collision::sight_of(team);
  speed = 0;
  stands_still = true;
  take_damage_player_->stop();
  take_damage_player_->play("die");
  timer("Die")->start(kDeathDelay);
}

void Unit::revive() {
  health = max_health;
  // The walking speed has to be saved before it is zeroed, or it would be lost.
  default_speed = speed;
  speed = 0;
  // So large a defence brings ordinary hits down to 0, even when an elemental shot halves it.
  defense = kRevivedDefense;
  skeleton_revival_->start();
  sprite_->play("skel_die");
}

// Every other frog grows with the fallen one; frogs are told apart by identity, never by name.
void Unit::frog_army() {
  const std::vector<engine::Node*> frogs = tree()->nodes_in_group("frogs");
  // The fallen frog is still in the group and is counted, so `n` is at least 1 and the division
  // below is sound. With three frogs each survivor gains 240 health; one with 60 defence gains 5,
  // or 10 when the frog record is on the deck.
  const Number n = std::int64_t(frogs.size());
  const CreepRecord* frog_record = state().Units.find(kFrogKind);
  const Number s = frog_record && frog_record->is_on_deck ? 2 : 4;
  const Number heal = Number(80) * n;
  for (engine::Node* node : frogs) {
    auto* frog = dynamic_cast<Unit*>(node);
    if (!frog || frog == this) continue;
    frog->update_stats(0, (frog->defense / s / n).truncated(), heal, 0);
    frog->show_number(heal, Constants::RECOVER);
  }
}

// ---- Boss strikes and reductions -----------------------------------------------------------------

void Unit::reduce_defense(Number value) {
  // The cut starts from the default figure, so repeated strikes replace each other instead of
  // adding up: two cuts of 25 still leave 75 per cent. It also overwrites a raise made to the
  // current figure since. The attack and speed cuts work the same way.
  defense = cut_by(default_defense, value);
  get_node<engine::AnimationPlayer>("ReduceDeffense/AnimationPlayer")->play("Start");
  utils(*tree()).play_effect("Cons Time");
}

void Unit::reduce_attack(Number value) {
  attack = cut_by(default_attack, value);
  get_node<engine::AnimationPlayer>("ReduceAtack/AnimationPlayer")->play("Start");
  utils(*tree()).play_effect("Cons Time");
}

void Unit::reduce_speed(Number value) {
  speed = cut_by(default_speed, value);
  get_node<engine::AnimationPlayer>("ReduceSpeed/AnimationPlayer")->play("Start");
  utils(*tree()).play_effect("Cons Time");
}

void Unit::stun() {
  timer("Stun")->start();
  sprite_->speed_scale = 0;
  paralyzed = true;
  speed = 0;
  area_player_->play("stun");
}

// No target is passed, so the aim check cannot turn a boss's strike away, while dodging,
// resistance and defence still apply to it.
void Unit::strike(Number damage, std::string_view element, std::string_view effect) {
  take_damage(damage, element);
  auto* look = get_node<engine::AnimatedSprite2D>(effect);
  look->show();
  look->play("default");
}

void Unit::thunder(Number damage) { strike(damage, Constants::LIGHT, "Thunder"); }
void Unit::flame(Number damage) { strike(damage, Constants::FIRE, "Flame"); }
void Unit::death(Number damage) { strike(damage, Constants::DARK, "Death"); }
void Unit::light(Number damage) { strike(damage, Constants::LIGHT, "Death"); }

}  // namespace game
