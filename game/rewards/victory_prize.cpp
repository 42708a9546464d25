/*
 * Works out what a victory is worth and pays it into the Global state. The two props builders only
 * read the state, so a screen can show the amounts first; pay_victory_prize then applies them. It
 * keeps no record of having paid, so each call pays again and the caller must make just one per
 * victory.
 */
#include "game/rewards/victory_prize.h"

#include <algorithm>

#include "game/numbers/number.h"
#include "game/state/global.h"

namespace game {
namespace {

constexpr std::int64_t kCampaignGoldPerLevel = 75;
constexpr std::int64_t kCampaignSoulsPerLevel = 120;
// Added to the level, while gold and souls are multiplied by it: level 10 pays 750 gold, 1200
// souls and 45 blood.
constexpr std::int64_t kCampaignBloodBase = 35;
constexpr std::int64_t kBossGoldPerIndex = 100000;
constexpr std::int64_t kBossSoulsPerIndex = 600000;
constexpr std::int64_t kBossBloodPerIndex = 5000;
constexpr int kShadowLegendaryBoxes = 3;

void set_potions(WonPrizeProps& props, const PotionDrop& drop) {
  props.health_pot = drop.health;
  props.speeed_pot = drop.speed;
  props.defense_pot = drop.defense;
  props.attack_pot = drop.attack;
  props.time_glass_pot = drop.time_glass;
}

}  // namespace

WonPrizeProps campaign_victory_props(const Global& state) {
  WonPrizeProps props;
  props.chest_texture = *Global::chest_textures.find("common");
  const Number level = state.currentLevel;
  props.gold = (level * kCampaignGoldPerLevel).whole();
  props.soul = (level * kCampaignSoulsPerLevel).whole();
  props.blood = (level + kCampaignBloodBase).whole();
  set_potions(props, state.consumables_drop);
  return props;
}

WonPrizeProps boss_victory_props(const Global& state, std::int64_t index, bool is_shadow) {
  WonPrizeProps props;
  props.chest_texture = *Global::chest_textures.find("legendary");
  // The index counts from 0, so one is added to make the first boss pay: index 0 gives 100000
  // gold, index 17 gives 1800000.
  const Number place = Number(index) + 1;
  props.gold = (place * kBossGoldPerIndex).whole();
  props.soul = (place * kBossSoulsPerIndex).whole();
  props.blood = (place * kBossBloodPerIndex).whole();
  set_potions(props, state.consumables_drop);
  props.is_shadow = is_shadow;
  return props;
}

// The order must match the slots of state.consumables, because pay_victory_prize uses one index
// for both.
std::array<std::int64_t, 5> potion_amounts(const WonPrizeProps& props) {
  return {props.health_pot, props.speeed_pot, props.defense_pot, props.attack_pot, props.time_glass_pot};
}

std::array<bool, 5> pay_victory_prize(Global& state, const WonPrizeProps& props) {
  // Compares the entry's display name, "Legendary", not the lower-case key used to find the entry
  // and to add the box.
  if (props.chest_texture.name == "Legendary") {
    const int boxes = props.is_shadow ? kShadowLegendaryBoxes : 1;
    for (int i = 0; i < boxes; ++i) state.add_new_chest("legendary");
  }
  std::array<bool, 5> paid{};
  const std::array<std::int64_t, 5> amounts = potion_amounts(props);
  for (std::size_t slot = 0; slot < state.consumables.size(); ++slot) {
    PotionRecord& potion = state.consumables[slot];
    // A potion that is not equipped gains nothing and its slot stays false in the result.
    if (!potion.is_equiped) continue;
    // The sum is cut at the cap: 97 held and 5 won gives 99. The slot counts as paid even if the
    // cap or a zero amount left the quantity unchanged.
    potion.quantity = std::min(kPotionCap, (Number(potion.quantity) + amounts[slot]).whole());
    paid[slot] = true;
  }
  state.receive_gold(props.gold, false);
  state.receive_souls(props.soul, false);
  state.receive_blood(props.blood, false);
  return paid;
}

}  // namespace game
