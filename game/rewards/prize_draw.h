#pragma once
// The prize draw of a lucky box: three to six slots, each a rarity and a kind, each credited at
// once. A box of uncommon rarity or above first draws one card or item of its own rarity; the
// other slots roll their rarity (never legendary) and their kind.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class Global;
class Utils;

// One prize of an opened box, as the prize screen shows it.
struct PrizeEntry {
  std::string type;        // "card", "equip", "gold", "soul" or "blood"
  std::int64_t id = 0;     // card: creep id; equip: item template id
  bool own = false;        // equip: the player had the item already and was paid for it instead
  std::string equip_type;  // equip: "sword", "shield", "accessory" or "boots"
  std::string rarity;      // resource: the rarity of the slot that drew it
  std::int64_t amount = 0; // resource: the amount credited
};

struct PrizeSlot {
  std::string_view rarity;
  std::string_view type;
};

// What a duplicate item pays instead of joining the inventory (the prize tile shows the same).
inline constexpr std::int64_t kDuplicateItemGold = 100;
inline constexpr std::int64_t kDuplicateItemSouls = 500;

// Prizes a box of that rarity gives: 3 common, 4 uncommon, 5 rare, 6 legendary (3 for no rarity).
std::int64_t prize_count(std::string_view box_rarity);

// The per-level range of a resource prize: whole numbers from `min` to `max` − 1.
struct ResourcePrizeRange {
  std::int64_t min = 0;
  std::int64_t max = 0;
};
// {0, 0} for a resource or rarity the table lacks (legendary never draws a resource).
ResourcePrizeRange resource_prize_range(std::string_view resource, std::string_view rarity);

// The slots of a box in draw order, the guaranteed one first.
std::vector<PrizeSlot> roll_prize_slots(Global& state, std::string_view box_rarity);
// Adds {id, type} to `equipments_owned` unless an entry has that id.
void record_collected_item(Global& state, std::int64_t id, std::string_view type);
// Draws and credits one slot's prize. An item drawn joins the collection with it, so the save that
// follows the draw keeps both together.
PrizeEntry resolve_prize(Global& state, const PrizeSlot& slot);
// The whole draw with its sounds: every prize credited, the list in display order (the reverse
// of the draw order, so a guaranteed prize stands last).
std::vector<PrizeEntry> draw_prizes(Global& state, const Utils& sounds, std::string_view box_rarity);

}  // namespace game
