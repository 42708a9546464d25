/*
 * Holds the table of paid packs and turns a row into what the shop shows and what a confirmation
 * window receives. The shop finds a row by tab and slot, then passes it to pack_quantity,
 * pack_picture or confirmation_props. The strings in item and kind steer each of these, so a new
 * item needs a branch in them as well as a row.
 */
#include "game/rewards/shop_packs.h"

#include "game/numbers/number.h"
#include "game/state/global.h"

namespace game {

// A function-local static, built on the first call and never moved, so pointers from shop_pack
// stay valid until the program ends.
const std::array<ShopPack, 20>& shop_packs() {
  static const std::array<ShopPack, 20> packs = {{
      {"Gold", "small", 30, "gold", "small", 20000, ""},
      {"Gold", "medium", 90, "gold", "medium", 61500, ""},
      {"Gold", "big", 150, "gold", "big", 115000, ""},
      {"Gold", "huge", 300, "gold", "huge", 240000, ""},
      {"Chest", "small", 10, "chest", "common", 1, "DEFAULT_COMMON"},
      {"Chest", "medium", 50, "chest", "uncommon", 1, "DEFAULT_UNCOMMON"},
      {"Chest", "big", 200, "chest", "rare", 1, "DEFAULT_RARE"},
      {"Chest", "huge", 430, "chest", "legendary", 1, "DEFAULT_LEGENDARY"},
      {"Fast", "small", 50, "fast forward", "common", 50, ""},
      {"Fast", "medium", 180, "fast forward", "uncommon", 200, ""},
      {"Fast", "big", 320, "fast forward", "rare", 350, ""},
      {"Fast", "huge", 440, "fast forward", "legendary", 500, ""},
      {"Cards", "small", 2, "card", "common", 1, "CARD_COMMON_RANDOM"},
      {"Cards", "medium", 35, "card", "uncommon", 1, "CARD_UNCOMMON_RANDOM"},
      {"Cards", "big", 160, "card", "rare", 1, "CARD_RARE_RANDOM"},
      {"Cards", "huge", 370, "card", "legendary", 1, "CARD_LEGENDARY_RANDOM"},
      {"Totem", "small", 75, "totem", "cyan", 3, "TOTEM_CYAN"},
      {"Totem", "medium", 75, "totem", "red", 3, "TOTEM_RED"},
      {"Totem", "big", 75, "totem", "green", 3, "TOTEM_GREEN"},
      {"Totem", "huge", 200, "totem", "all", 3, "TOTEM_ALL"},
  }};
  return packs;
}

// Null when no row matches, as for the "Daily" tab, whose deals are not packs.
const ShopPack* shop_pack(std::string_view view, std::string_view slot) {
  for (const ShopPack& pack : shop_packs())
    if (pack.view == view && pack.slot == slot) return &pack;
  return nullptr;
}

// Multiplies before dividing and rounds once at the end: 20000 at level 4 is 80000 / 3, giving
// 26666. Other items ignore the level.
std::int64_t pack_quantity(const ShopPack& pack, std::int64_t level) {
  if (pack.item != "gold") return pack.amount;
  return (Number(pack.amount) * level / 3).whole();
}

// item_texture changes meaning with the item: a picture path for gold and boxes, a fixed "common"
// for totems, and the rarity for cards and charges, which grant_shop_purchase reads back. A gold
// or box kind must exist in its texture table, since the find result is dereferenced directly.
ConfirmationProps confirmation_props(const ShopPack& pack, std::int64_t level) {
  ConfirmationProps props;
  props.item = pack.item;
  props.gem_amount = pack.price;
  props.item_quantity = pack_quantity(pack, level);
  if (pack.item == "gold") {
    props.item_texture = Global::gold_textures.find(pack.kind)->texture;
  } else if (pack.item == "chest") {
    props.sup_type = pack.kind;
    props.item_texture = Global::chest_textures.find(pack.kind)->texture;
  } else if (pack.item == "totem") {
    props.item_texture = "common";
    props.totem_type = std::string(pack.kind);
  } else {
    props.item_texture = pack.kind;
  }
  return props;
}

const TotemLook* totem_look(std::string_view type) {
  static constexpr std::array<TotemLook, 4> looks = {{
      {"cyan", "8fff008f", "Sprites/Totens/Cyan/toten_cyan1.png"},
      {"red", "8fff0000", "Sprites/Totens/Red/red_totem1.png"},
      {"green", "8f14ff00", "Sprites/Totens/Green/gree_totem1.png"},
      {"all", "", "Sprites/Totens/all_totems.png"},
  }};
  for (const TotemLook& look : looks)
    if (look.type == type) return &look;
  return nullptr;
}

// Totems and charges have no texture entry and fall through to the last two returns. A totem kind
// must be known to totem_look, whose null is not handled here.
std::string_view pack_picture(const ShopPack& pack) {
  const TextureEntry* entry = nullptr;
  if (pack.item == "gold") entry = Global::gold_textures.find(pack.kind);
  if (pack.item == "chest") entry = Global::chest_textures.find(pack.kind);
  if (pack.item == "card") entry = Global::card_textures.find(pack.kind);
  if (entry) return entry->texture;
  if (pack.item == "totem") return totem_look(pack.kind)->picture;
  return kFastForwardPicture;
}

}  // namespace game
