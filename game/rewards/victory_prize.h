#pragma once
// What a victory prize screen pays: what its two openers hand it, and the payment itself.

#include <array>
#include <cstdint>

#include "game/state/records.h"

namespace game {

class Global;

struct WonPrizeProps {
  TextureEntry chest_texture;  // an entry of `chest_textures`; "Legendary" adds lucky boxes
  std::int64_t gold = 0;
  std::int64_t soul = 0;
  std::int64_t blood = 0;
  std::int64_t health_pot = 0;
  std::int64_t speeed_pot = 0;
  std::int64_t defense_pot = 0;
  std::int64_t attack_pot = 0;
  std::int64_t time_glass_pot = 0;
  bool is_shadow = false;
};

inline constexpr std::int64_t kPotionCap = 99;

// A cleared campaign boss stage, at the level reached by clearing it.
WonPrizeProps campaign_victory_props(const Global& state);
// The first win over the boss at chain index `index` (0 to 17).
WonPrizeProps boss_victory_props(const Global& state, std::int64_t index, bool is_shadow);

// The amounts by potion slot (health, speed, defense, attack, time glass).
std::array<std::int64_t, 5> potion_amounts(const WonPrizeProps& props);

// Pays everything once: legendary boxes for a legendary box picture (three for a shadow win, each
// stopping at the cap), the equipped potions (capped at 99), then gold, souls and blood as drops.
// Gives which potion slots were paid.
std::array<bool, 5> pay_victory_prize(Global& state, const WonPrizeProps& props);

}  // namespace game
