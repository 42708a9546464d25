#pragma once
// The shop's paid packs: tab, slot, price in gems, what each grants, and the confirmation it asks.

#include <array>
#include <cstdint>
#include <string_view>

#include "game/ui/confirmation_props.h"

namespace game {

struct ShopPack {
  std::string_view view;      // the tab's view: "Gold", "Chest", "Fast", "Cards", "Totem"
  std::string_view slot;      // "small", "medium", "big", "huge"
  std::int64_t price;         // gems
  std::string_view item;      // the confirmation's item kind
  std::string_view kind;      // a box's or card's or charge look's rarity; a totem; a gold picture's slot
  std::int64_t amount;        // boxes, charges, cards, totem days; gold: gold per three levels
  std::string_view name_key;  // the pack's name, "" when the amount names it
};

const std::array<ShopPack, 20>& shop_packs();
const ShopPack* shop_pack(std::string_view view, std::string_view slot);

// What the pack grants at campaign level L: a gold pack ⌊amount × L / 3⌋, the others `amount`.
std::int64_t pack_quantity(const ShopPack& pack, std::int64_t level);
ConfirmationProps confirmation_props(const ShopPack& pack, std::int64_t level);

// How a totem pack looks: its glow tint (alpha, red, green, blue; none for all three) and picture.
struct TotemLook {
  std::string_view type;
  std::string_view tint;
  std::string_view picture;
};
const TotemLook* totem_look(std::string_view type);
inline constexpr std::string_view kFastForwardPicture = "Sprites/UI/Misc/fast_forward.png";
// The picture a pack shows in the shop and in its confirmation.
std::string_view pack_picture(const ShopPack& pack);

}  // namespace game
