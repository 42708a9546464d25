/*
 * Keeps the free deals in one static table and finds a deal by its shop slot or by the flag its
 * video set. The caller passes `now` in, so no function here reads a clock. `pay_free_deal()`
 * joins the parts: it works out the amount at the current level, credits it and restarts the
 * slot's wait.
 */
#include "game/rewards/free_deals.h"

#include <cstdio>

#include "game/state/global.h"

namespace game {
namespace {

constexpr std::int64_t kGoldPerLevel = 380;
constexpr std::int64_t kBloodPerLevel = 12;
constexpr std::int64_t kGems = 2;
constexpr std::string_view kBoxRarity = "uncommon";

}  // namespace

// The lookups return pointers into this table, which stay valid because it is static and const.
const std::array<FreeDeal, 4>& free_deals() {
  static const std::array<FreeDeal, 4> deals = {{
      {"small", "one", &RewardedVideoFlags::small, free_deal_gold,
       [](Global& state, std::int64_t gold) { state.receive_gold(gold, false); }},
      {"medium", "two", &RewardedVideoFlags::medium, [](std::int64_t) { return std::int64_t{1}; },
       [](Global& state, std::int64_t) { state.add_new_chest(kBoxRarity); }},
      {"big", "three", &RewardedVideoFlags::big, [](std::int64_t) { return kGems; },
       [](Global& state, std::int64_t gems) { state.receive_gems(gems, false); }},
      {"huge", "four", &RewardedVideoFlags::huge, free_deal_blood,
       [](Global& state, std::int64_t blood) { state.receive_blood(blood, false); }},
  }};
  return deals;
}

const FreeDeal* free_deal(std::string_view shop_slot) {
  for (const FreeDeal& deal : free_deals())
    if (deal.shop_slot == shop_slot) return &deal;
  return nullptr;
}

std::int64_t free_deal_gold(std::int64_t level) { return (Number(kGoldPerLevel) * level).whole(); }
std::int64_t free_deal_blood(std::int64_t level) { return (Number(kBloodPerLevel) * level).whole(); }

// A slot that has never started counts as started now, so it reports its whole `default_time`.
// Started at 1000 with a wait of 3600, it has 3000 left at 1600.
std::int64_t free_deal_time_left(const FreeDealSlot& slot, std::int64_t now) {
  return (Number(slot.startedAt.value_or(now)) + slot.default_time - now).whole();
}

// Minutes aren't carried into hours, so 3725 seconds read "62:05"; a negative time reads "00:00".
std::string get_formated_time_left(std::int64_t seconds) {
  if (seconds < 0) seconds = 0;
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(seconds / 60),
                static_cast<long long>(seconds % 60));
  return text;
}

void reset_rewarded_video(RewardedVideoFlags& flags) { flags = RewardedVideoFlags{}; }

const FreeDeal* deal_asking(const RewardedVideoFlags& flags) {
  for (const FreeDeal& deal : free_deals())
    if (flags.*deal.flag) return &deal;
  return nullptr;
}

void update_free(FreeDealSlot& slot, std::int64_t now) {
  slot.startedAt = now;
  slot.available = false;
}

void pay_free_deal(Global& state, const FreeDeal& deal, std::int64_t now) {
  deal.pay(state, deal.amount(state.currentLevel));
  // `daily_free` must hold a slot under the deal's `daily_slot`, as the result of the lookup is
  // dereferenced at once.
  update_free(*state.daily_free.find(deal.daily_slot), now);
}

}  // namespace game
