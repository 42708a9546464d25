/*
 * Carries out a confirmed shop purchase in one call: check, grant, charge, then report.
 * grant_shop_purchase first tests the item and the gems, and grant_goods changes the state
 * according to the item or refuses. Gems are taken only after the goods were granted, so a refusal
 * costs nothing and posts no event.
 */
#include "game/rewards/shop_purchase.h"

#include <array>

#include "engine/scene/scene_tree.h"
#include "game/rewards/pools.h"
#include "game/state/daily_reset.h"
#include "game/state/event_save.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "game/ui/services_access.h"

namespace game {
namespace {

struct ShopItem {
  std::string_view item;
  std::string_view event_type;
  bool reports_rarity;  // the pack's rarity (its `item_texture`) goes into the event
};

// Doubles as the list of items that can be bought: grant_shop_purchase refuses one that has no row
// here. The item texts must match ShopPack::item and the branches of grant_goods.
constexpr std::array<ShopItem, 5> kShopItems = {{
    {"gold", "shop_gold", false},
    {"chest", "shop_lucky_boxes", false},
    {"totem", "shop_totem", false},
    {"fast forward", "shop_ff", true},
    {"card", "shop_card", true},
}};

const ShopItem* shop_item(std::string_view item) {
  for (const ShopItem& known : kShopItems)
    if (known.item == item) return &known;
  return nullptr;
}

// With "all", every totem gets the full quantity, not a share: a pack of 3 adds 3 days to each.
// The level rises by one per purchase, whatever the number of days.
void add_totem_days(engine::SceneTree& tree, const ConfirmationProps& props) {
  Global& state = global(tree);
  const DateTimeRecord now = date_time_record(clock_of(tree).utc_datetime());
  for (std::size_t i = 0; i < state.totems.size(); ++i) {
    if (props.totem_type != "all" && props.totem_type != state.totems.keys[i]) continue;
    TotemState& totem = state.totems.values[i];
    totem.quantity += props.item_quantity;
    totem.level += 1;
    totem.last_consume_date = now;
  }
}

// The goods of the purchase; false when they cannot be granted (then nothing changed).
bool grant_goods(engine::SceneTree& tree, const ConfirmationProps& props, PurchaseOutcome& outcome) {
  Global& state = global(tree);
  if (props.item == "gold") {
    state.receive_gold(props.item_quantity, true);
  } else if (props.item == "chest") {
    // Tests that the box kind exists before its stock is compared with the cap; both refusals come
    // before any change.
    if (!state.player_resources.chests.find(props.sup_type)) return false;
    if (state.get_chest(props.sup_type) >= PlayerResources::kMaxChests) return false;
    state.add_new_chest(props.sup_type);
  } else if (props.item == "totem") {
    add_totem_days(tree, props);
  } else if (props.item == "fast forward") {
    state.receive_fast_forward(props.item_quantity);
  } else if (props.item == "card") {
    std::vector<CreepRecord*>* pool = card_pool(state, props.item_texture);
    // An unknown rarity gives no pool and an empty draw gives null; either way the purchase is
    // refused before a copy is gained.
    CreepRecord* const* drawn = pool ? state.get_random(*pool) : nullptr;
    if (!drawn) return false;
    gain_creep_copy(**drawn);
    outcome.card_id = (*drawn)->id;
  }
  return true;
}

}  // namespace

PurchaseOutcome grant_shop_purchase(engine::SceneTree& tree, const ConfirmationProps& props, EventSave* tracker) {
  PurchaseOutcome outcome;
  Global& state = global(tree);
  const ShopItem* known = shop_item(props.item);
  // A balance equal to the price is enough: 10 gems buy a pack for 10, 9 do not. A negative price
  // is refused, as it would pass the balance test.
  if (!known || props.gem_amount < 0 || state.get_gems() < props.gem_amount) return outcome;
  if (!grant_goods(tree, props, outcome)) return outcome;
  outcome.granted = true;
  utils(tree).play_effect("ItemBuy");
  state.spend_player_gems(props.gem_amount);
  // Without a tracker the purchase still stands and only the event is left out.
  if (tracker) {
    std::optional<std::string_view> rarity;
    if (known->reports_rarity) rarity = props.item_texture;
    tracker->save(known->event_type, tracker->prepare_data_to_event_shop_items(props.item_quantity, props.gem_amount, rarity));
  }
  return outcome;
}

}  // namespace game
