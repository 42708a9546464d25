// What a creep turns into during the fight: a gargoyle's stone form, the chicken's frenzy, the
// alchemist's minotaur, the mummies' shared strength, and the healing leaf's heal.

#include "engine/2d/animated_sprite2d.h"
#include "engine/scene/animation_player.h"
#include "engine/scene/timer.h"
#include "game/battle/unit.h"
#include "game/state/constants.h"

namespace game {
namespace {

constexpr Number kStoneDefenseFactor = 9999999999;
constexpr Number kStoneHealthPercent = 10;
constexpr Number kFrenzySpeedPercent = 15;
constexpr Number kMinotaurSpeed = 80;
constexpr Number kMinotaurHealth = 50000;
constexpr double kMinotaurLift = 20;
constexpr Number kMummyGain = 15;

}  // namespace

// Health is set, not added: with a max_health of 2000 the creep stands at 200, whatever it had
// before. The huge defense factor and speed_is_zero hold until wake_from_stone().
void Unit::turn_to_stone() {
  already_stone = true;
  // Has to be saved before the multiplication, as wake_from_stone() restores defense from it.
  gargoyle_previous_defense = defense;
  defense = defense * kStoneDefenseFactor;
  speed_is_zero = true;
  health = max_health / 100 * kStoneHealthPercent;
  timer("GargoyleStone")->start();
  sprite_->play("gargoyle_stone");
}

void Unit::wake_from_stone() {
  already_stone = false;
  speed_is_zero = false;
  defense = gargoyle_previous_defense;
  speed = default_speed;
  sprite_->play("gargoyle");
}

// Attack and defense double, but speed gains only 15 per cent: 100 becomes 115. default_speed is
// not touched.
void Unit::go_into_frenzy() {
  frenzy_already_activated = true;
  const Number share = speed / 100;
  attack = attack * 2;
  defense = defense * 2;
  speed += share * kFrenzySpeedPercent;
  sprite_->play("chicken_skill");
  berserk_player_->play("berserk");
}

// Heals a quarter of the current health, not of the maximum, with the fraction cut off: 90 gains
// 22, and anything below 4 gains nothing.
void Unit::heal_leaf_med() {
  const Number heal = (health / 4).truncated();
  health += heal;
  health_pot(heal);
}

void Unit::tranform_into_minotaur() {
  const bool alchemist = unit_params.skills && unit_params.skills->effect == "minotaur_transformation";
  // A second call during or after the change does nothing, so the animation cannot restart and the
  // figures are not set twice.
  if (!alchemist || is_transformed) return;
  is_transformed = true;
  area_player_->play("dark");
  // The creep stands until the animation ends; sprite_animation_finished() then gives it speed and
  // the minotaur's figures.
  speed = 0;
  stands_still = true;
  sprite_->play("alchemist_transformation");
}

// max_health follows the new health, so gains compound: a full 100 becomes 115, and the next 15
// per cent is taken from 115.
void Unit::update_mummie_health() {
  health += max_health / 100 * kMummyGain;
  max_health = health;
}

// The ends of the skill animations that give the creep its walk back.
void Unit::sprite_animation_finished() {
  const std::string& ended = sprite_->animation();
  if (ended == "necro_dead_body") {
    sprite_->play("necro");
    speed = default_speed;
    stands_still = false;
  } else if (ended == "alchemist_transformation" && unit_params.name == "Alchemist") {
    area_player_->play("default");
    sprite_->play("dark_minotaur");
    sprite_->position.y -= kMinotaurLift;
    speed = kMinotaurSpeed;
    // Works from the defaults, so changes made to attack and defense during the fight are dropped:
    // a default attack of 40 gives 120. Health becomes a fixed 50000, regardless of what was left.
    attack = default_attack * 3;
    defense = default_defense * 3;
    health = kMinotaurHealth;
    stands_still = false;
  }
}

}  // namespace game
