#pragma once
// The potion bar's rows and layout: per potion its slot, button, cooldown, strength rune and sound,
// and where the column stands. The bar slides 10 units a physics step between its two places.

#include <cstdint>
#include <string_view>

#include "game/ui/layout.h"

namespace game::potion_bar {

struct PotionRow {
  std::string_view button;
  std::string_view timer;
  double cooldown;  // seconds of game time; for speed, defense and attack also the effect's length
  std::int64_t rune;
  std::string_view sound;
  std::string_view picture;
};

// By slot: health, speed, defense, attack, time glass.
inline constexpr PotionRow kRows[] = {
    {"RestoreHealth", "HealthTimer", 1, 7016, "Cons Health", "Sprites/Items/Potions/health_potion.png"},
    {"SpeedUp", "SpeedTimer", 15, 7017, "Cons Speed Up", "Sprites/Items/Potions/speed_potion.png"},
    {"DefenseUp", "DefenseTimer", 10, 7018, "Cons Power Up", "Sprites/Items/Potions/defense_potion.png"},
    {"AttackUp", "AttackTimer", 10, 7020, "Cons Power Up", "Sprites/Items/Potions/attack_potion.png"},
    {"Timeglass", "GlassTimer", 12, 7019, "Cons Time", "Sprites/Items/Potions/time_glass_potion.png"},
};

inline constexpr double kClosedX = 585;  // the health button's x while closed
inline constexpr double kOpenX = 475;    // and while open
inline constexpr double kSlideStep = 10;

inline constexpr double kTop = 330;  // the first button's y; the others follow below it
inline constexpr double kButtonSize = 84;
inline constexpr double kRowGap = 96;
inline constexpr ui::Box kBackground{-8, -12, 100, 5 * 96 + 16};  // from the health button's corner
inline constexpr ui::Box kIndicator{54, 56, 34, 26};               // within a button
inline constexpr ui::Box kCooldownBar{4, 36, 76, 12};
inline constexpr ui::Box kShowConsumables{-96, 0, 88, 44};  // from the health button's corner
inline constexpr ui::Box kLock{-60, 52, 44, 44};

}  // namespace game::potion_bar
