#pragma once
// The four free deals: which slot of `daily_free` and which flag of `rewarded_video` each uses,
// what it pays when its video's reward arrives, and the countdown the shop shows until it opens.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/state/records.h"

namespace game {

class Global;

struct FreeDeal {
  std::string_view shop_slot;  // "small", "medium", "big", "huge": the shop's pack and the video flag
  std::string_view daily_slot; // "one" to "four" in `daily_free`
  bool RewardedVideoFlags::*flag;
  std::int64_t (*amount)(std::int64_t level);  // what it pays at campaign level L, as its label shows
  void (*pay)(Global& state, std::int64_t amount);  // the goods only, with their gain pop-up
};

// In the order in which a reward looks for the deal that asked.
const std::array<FreeDeal, 4>& free_deals();
const FreeDeal* free_deal(std::string_view shop_slot);

// What deals 1 and 4 pay at campaign level L.
std::int64_t free_deal_gold(std::int64_t level);
std::int64_t free_deal_blood(std::int64_t level);

// Seconds until the slot opens: startedAt + default_time − now; 0 or less means open.
std::int64_t free_deal_time_left(const FreeDealSlot& slot, std::int64_t now);
// "MM:SS", both zero-padded; a full hour reads "60:00".
std::string get_formated_time_left(std::int64_t seconds);

void reset_rewarded_video(RewardedVideoFlags& flags);
// The deal whose flag is set first, in table order; nullptr when none is.
const FreeDeal* deal_asking(const RewardedVideoFlags& flags);

// Pays the deal (with its gain pop-up) and restarts its hour from `now`. Deal 2 with five
// uncommon boxes held adds no box but restarts all the same.
void pay_free_deal(Global& state, const FreeDeal& deal, std::int64_t now);
// Restarts a slot's hour: `startedAt` now, not available.
void update_free(FreeDealSlot& slot, std::int64_t now);

}  // namespace game
