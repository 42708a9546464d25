#pragma once
// The arena's rules without its scene: the backdrop of a boss, how a fight frame ends, the prize of
// a won boss fight, and the opponent's side of a PVP fight (its send list and the items its creeps
// wear). Every draw is handed in, so the rules can be checked at their thresholds.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "game/battle/unit.h"
#include "game/data/creep_record.h"
#include "game/data/equipment_record.h"
#include "game/numbers/number.h"
#include "game/rewards/victory_prize.h"

namespace game {
class Global;
}

namespace game::arena {

// The backdrop node shown for the boss at chain index `index` (0 to 17).
std::string_view backdrop_for(std::int64_t index);

// ---- The boss challenge's frame -------------------------------------------------------------------

enum class FightEnd { None, Won, Lost };

// The boss at 0 health wins, tested before the loss (no creep on the field and no send left), so a
// frame that sees both only wins. No boss (it has gone) decides nothing.
FightEnd boss_fight_end(std::optional<Number> boss_health, bool creeps_on_field, std::int64_t sends_left);

// ---- The prize of a won boss fight ----------------------------------------------------------------

// The rarity of a card roll from 1 to 100: common to 75, uncommon to 93, rare to 99, legendary 100.
std::string_view card_rarity(std::int64_t roll);
// One creep of the roll's rarity pool, drawn from the player's pools; 0 when that pool is empty.
std::int64_t get_card(Global& g, std::int64_t roll);
// One more copy of an owned creep; a creep not owned yet becomes owned.
void add_or_update_card(Global& g, std::int64_t id);

enum class BossWin { FirstKill, RepeatWin, None };

struct BossWinOutcome {
  BossWin kind = BossWin::None;
  WonPrizeProps prize;     // a first kill: what the prize screen pays
  std::int64_t card = 0;   // a repeat win: the creep card given
};

// Settles the fought boss (`selected_boss` in the chain of the shadow flag). A first kill enables
// the boss its record names next and completes it; a repeat win over a normal boss counts today's
// win and gives the card of `roll`. A beaten shadow boss (which the hub does not start) pays nothing.
BossWinOutcome settle_boss_win(Global& g, std::int64_t roll);

// ---- The opponent's side of a PVP fight -----------------------------------------------------------

struct SendEntry {
  std::int64_t id = 0;
  std::int64_t wave = 0;  // sends left
};

// One entry per deck creep the opponent's table knows and has sends of, in deck order.
std::vector<SendEntry> opponent_send_list(const std::vector<std::int64_t>& deck, const CreepTable& units);
// Takes one send from entry `index` (dropping it at 0) and gives the creep to spawn: the entry's,
// or creep 10 by the Witch rule of the opponent's table.
std::int64_t take_send(std::vector<SendEntry>& list, std::size_t index, const CreepTable& units);

// The items each deck creep of the opponent wears, in table order; a slot naming an item the
// opponent does not own is empty.
std::vector<CreepEquipSlots> opponent_equipment(const std::vector<std::int64_t>& deck, const CreepTable& units,
                                                const std::vector<EquipmentRecord>& owned);
// The slots of creep `id`, none when it has no entry.
std::optional<CreepEquipSlots> slots_of(const std::vector<CreepEquipSlots>& slots, std::int64_t id);

}  // namespace game::arena
