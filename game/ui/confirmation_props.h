#pragma once
// What a caller sets on a confirmation window before adding it under the node that answers it.
// Each mode reads only its own fields.

#include <cstdint>
#include <optional>
#include <string>

namespace game {

struct ConfirmationProps {
  std::string type = "shop";  // the mode: "shop", or a mode another screen adds
  // Shop mode.
  std::string item;                       // "gold", "chest", "totem", "fast forward" or "card"; also its name's key
  std::int64_t gem_amount = 0;            // the price
  std::int64_t item_quantity = 0;         // the amount bought, shown and reported
  std::string item_texture;               // a picture path; the pack's rarity for fast forward and cards
  std::string sup_type;                   // a box's rarity
  std::optional<std::string> totem_type;  // "cyan", "red", "green" or "all"
  // Equipment modes.
  std::string item_name;
  std::int64_t gold = 1;
  std::int64_t equipment_id = 0;
  std::string unequip_unit_name;
  std::optional<std::int64_t> unit_to_remove_equip;
};

}  // namespace game
