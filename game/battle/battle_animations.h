#pragma once
// The battle's animations: the clips of each animation player and the creature sprite frames.
// A clip a player lacks is ignored when asked for, so every clip whose end matters is listed here.

#include <memory>
#include <span>
#include <string_view>

#include "engine/2d/sprite_frames.h"
#include "engine/scene/animation_player.h"

namespace game {

struct ClipRow {
  std::string_view name;
  double length;
  bool loop;
};

// The animation players of the battle scenes, by what they animate.
enum class BattlePlayer {
  UnitArea,     // a creep's own player: "default", "speedUp", "stun", "des_stun"
  Berserk,      // "berserk"
  PotionsOne,   // "DeadBody", "AttackUp", "clear"
  PotionsTwo,   // "DefenseUp"
  TakeDamage,   // "default" (the hit flash), "die"
  Reduction,    // "Start" of the three reduction marks
  Tower,        // "water", "fire", "light", "dark", "take_damage", "take_damage_poison"
  DamageNumber, // "default": the number rises and fades, then frees itself
  Gate,         // "hit"
  GateUnit,     // "default"
  Counter,      // "add_creep"
};

std::span<const ClipRow> clips_of(BattlePlayer player);

// A player with the clips of its kind.
std::unique_ptr<engine::AnimationPlayer> battle_player(std::string name, BattlePlayer player);

// Tower and boss looks: the statue kinds, every boss key with its "_fire" and "_die" forms, the dragon.
std::shared_ptr<const engine::SpriteFrames> tower_frames();
// The gate: "default" loops, "destroy" plays once (the gate frees itself when it ends).
std::shared_ptr<const engine::SpriteFrames> gate_frames();
// The skeleton of a retried stage on the level transition: "skel_die" plays once.
std::shared_ptr<const engine::SpriteFrames> transition_frames();
// Strike effects (`Thunder`, `Flame`, `Death`): "default" plays once.
std::shared_ptr<const engine::SpriteFrames> strike_frames();

}  // namespace game
