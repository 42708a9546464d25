/*
 * Turns a rarity name into its tint by comparing it with four fixed names.
 */
#include "game/creeps/rarity_tint.h"

namespace game {

// The match is exact and case-sensitive, so "Rare" or an empty text gets the default-constructed
// colour.
engine::Color rarity_tint(std::string_view rarity) {
  if (rarity == "common") return engine::Color::rgb8(0xa5, 0xa5, 0xa5);
  if (rarity == "uncommon") return engine::Color::rgb8(0x3f, 0x86, 0xe6);
  if (rarity == "rare") return engine::Color::rgb8(0xe3, 0xb5, 0x2b);
  if (rarity == "legendary") return engine::Color::rgb8(0xff, 0x6a, 0x1f);
  return {};
}

}  // namespace game
