/*
 * Holds the timing of the battle's animations in two forms. Tables of clip names, lengths and loop
 * flags are picked by a BattlePlayer value and turned into a new animation player on each request.
 * Sprite sets for towers, gates, the transition and strikes are instead built once, on first use,
 * and shared read-only by later callers. Most of these sprite animations carry only frame count,
 * speed and looping; the transition's also lists its textures.
 */
#include "game/battle/battle_animations.h"

#include <string>

#include "game/creeps/creep_frames.h"
#include "game/state/bosses.h"

namespace game {
namespace {

// Each row gives a clip's name, its length and whether it loops. The names are the keys by which
// play() finds a clip, so renaming one here means changing its callers too.
constexpr ClipRow kUnitAreaClips[] = {
    {"default", 0.2, false}, {"speedUp", 0.6, false}, {"stun", 0.4, false}, {"des_stun", 0.4, false}, {"dark", 1.0, false}};
constexpr ClipRow kBerserkClips[] = {{"berserk", 0.8, false}};
constexpr ClipRow kPotionsOneClips[] = {{"DeadBody", 0.5, false}, {"AttackUp", 0.8, false}, {"clear", 0.8, false}};
constexpr ClipRow kPotionsTwoClips[] = {{"DefenseUp", 0.8, false}};
constexpr ClipRow kTakeDamageClips[] = {{"default", 0.15, false}, {"die", 0.2, false}};
constexpr ClipRow kReductionClips[] = {{"Start", 1.0, false}};
constexpr ClipRow kTowerClips[] = {{"water", 1.0, true},       {"fire", 1.0, true},        {"light", 1.0, true},
                                   {"dark", 1.0, true},        {"take_damage", 0.2, false}, {"take_damage_poison", 0.3, false}};
constexpr ClipRow kDamageNumberClips[] = {{"default", 0.8, false}};
constexpr ClipRow kGateClips[] = {{"hit", 0.25, false}};
constexpr ClipRow kGateUnitClips[] = {{"default", 0.5, false}};
constexpr ClipRow kCounterClips[] = {{"add_creep", 0.4, false}};

constexpr int kTowerFrames = 4;

// Leaves the texture list empty; a caller that needs paths fills it in afterwards.
engine::SpriteAnimation frames(int count, double fps, bool loop) { return {count, fps, loop, {}}; }

}  // namespace

// The switch has no default, so a compiler can warn when a new BattlePlayer value lacks a case. A
// value outside the enumerators gets an empty span, and battle_player() then returns a player
// without clips.
std::span<const ClipRow> clips_of(BattlePlayer player) {
  switch (player) {
    case BattlePlayer::UnitArea: return kUnitAreaClips;
    case BattlePlayer::Berserk: return kBerserkClips;
    case BattlePlayer::PotionsOne: return kPotionsOneClips;
    case BattlePlayer::PotionsTwo: return kPotionsTwoClips;
    case BattlePlayer::TakeDamage: return kTakeDamageClips;
    case BattlePlayer::Reduction: return kReductionClips;
    case BattlePlayer::Tower: return kTowerClips;
    case BattlePlayer::DamageNumber: return kDamageNumberClips;
    case BattlePlayer::Gate: return kGateClips;
    case BattlePlayer::GateUnit: return kGateUnitClips;
    case BattlePlayer::Counter: return kCounterClips;
  }
  return {};
}

// The caller owns the result, and each call makes a separate player, so two actors never share a
// playback position.
std::unique_ptr<engine::AnimationPlayer> battle_player(std::string name, BattlePlayer player) {
  auto out = std::make_unique<engine::AnimationPlayer>(std::move(name));
  for (const ClipRow& clip : clips_of(player)) out->add_animation(std::string(clip.name), clip.length, clip.loop);
  return out;
}

std::shared_ptr<const engine::SpriteFrames> tower_frames() {
  static const auto shared = [] {
    auto out = std::make_shared<engine::SpriteFrames>();
    // One key yields three animations: the idle loop under the key itself, and "_fire" and "_die",
    // which play once. Four frames at 12 a second make the shot last a third of a second, while
    // the fall at 6 takes two thirds.
    auto add_look = [&](std::string key) {
      out->add(key, frames(kTowerFrames, 6, true));
      out->add(key + "_fire", frames(kTowerFrames, 12, false));
      out->add(key + "_die", frames(kTowerFrames, 6, false));
    };
    // The statues are added by hand because they get no "_die" animation, which add_look() would
    // create.
    out->add("statue_default", frames(kTowerFrames, 6, true));
    out->add("statue_default_fire", frames(kTowerFrames, 12, false));
    out->add("statue_blue", frames(kTowerFrames, 6, true));
    out->add("statue_blue_fire", frames(kTowerFrames, 12, false));
    for (std::string_view key : kBossList) add_look(std::string(key));
    for (std::size_t i = 0; i < kBossCount; ++i) add_look(std::string(boss_key(i)));
    // These four names are complete keys, not bases for suffixes: even "dragon_fire" loops here,
    // at 8 frames a second, where a "_fire" from add_look() runs once.
    for (std::string_view key : {"dragon", "dragon_fire", "dragon_level_fire", "dragon_level_idle"})
      out->add(std::string(key), frames(kTowerFrames, 8, true));
    return out;
  }();
  return shared;
}

std::shared_ptr<const engine::SpriteFrames> gate_frames() {
  static const auto shared = [] {
    auto out = std::make_shared<engine::SpriteFrames>();
    out->add("default", frames(4, 6, true));
    // Six frames at 12 a second, so the gate's fall takes half a second and does not repeat.
    out->add("destroy", frames(6, 12, false));
    return out;
  }();
  return shared;
}

std::shared_ptr<const engine::SpriteFrames> transition_frames() {
  static const auto shared = [] {
    auto out = std::make_shared<engine::SpriteFrames>();
    engine::SpriteAnimation skel_die = frames(4, 6, false);
    // The loop runs to frame_count, so there is one path per frame; the list must be filled before
    // the animation is moved into the set.
    for (int frame = 0; frame < skel_die.frame_count; ++frame) skel_die.textures.push_back(creep_frame_path("skel", frame));
    out->add("skel_die", std::move(skel_die));
    return out;
  }();
  return shared;
}

std::shared_ptr<const engine::SpriteFrames> strike_frames() {
  static const auto shared = [] {
    auto out = std::make_shared<engine::SpriteFrames>();
    // Plays once in half a second, six frames at 12, so a strike comes to an end by itself.
    out->add("default", frames(6, 12, false));
    return out;
  }();
  return shared;
}

}  // namespace game
