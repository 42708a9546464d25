// The wallet of `Global`: spends floor at 0 and show the spent pop-up; gains show the gained
// pop-up; both count the full amount asked in the lifetime totals of `track`.

#include <array>

#include "game/state/global.h"
#include "game/state/quests.h"
#include "game/state/resource_popups.h"

namespace game {
namespace {

// Pop-up places, in the order of the builders' arguments.
enum Place { kSoul, kGold, kBlood, kGem };

// Puts the amount at its place and 0 elsewhere: kGold is 1, so 25 gold gives {0, 25, 0, 0}. The
// place must be 0 to 3, as it is used directly as an index.
std::array<Number, 4> amounts_at(int place, Number amount) {
  std::array<Number, 4> amounts{0, 0, 0, 0};
  amounts[static_cast<std::size_t>(place)] = amount;
  return amounts;
}

// Works for both pop-up types because they share the four field names; the argument order must
// match Place.
template <class Popup>
std::unique_ptr<Popup> resource_popup(Number soul, Number gold, Number blood, Number gem) {
  auto popup = std::make_unique<Popup>();
  popup->soul = soul;
  popup->gold = gold;
  popup->blood = blood;
  popup->gem = gem;
  return popup;
}

}  // namespace

// Ownership passes to Global, which keeps the pop-up as its child.
void Global::add_popup(std::unique_ptr<engine::Node> popup) { add_child(std::move(popup)); }

// Never refuses a spend, so whether the player can afford it is for the caller to settle. With a
// balance of 30 and an amount of 50 the balance ends at 0, while the pop-up and the lifetime total
// both take 50.
void Global::spend(AsciiNumber& balance, std::string_view resource, Number amount, int place) {
  balance = subtract_encrypted(balance, amount);
  if (decrypt(balance) <= 0) balance = encrypt(0);
  auto [soul, gold, blood, gem] = amounts_at(place, amount);
  add_popup(spent_resource_visual(soul, gold, blood, gem));
  // The result is used without a null test, so the resource must be a name that track knows.
  track.find(resource)->spent += amount;
}

// The flag picks the lifetime counter: bought amounts go to shop, everything else to drop.
void Global::receive(AsciiNumber& balance, std::string_view resource, Number amount, bool shop, int place) {
  balance = sum_encrypted(balance, amount);
  auto [soul, gold, blood, gem] = amounts_at(place, amount);
  add_popup(gain_resource_visual(soul, gold, blood, gem));
  TrackCounter& counter = *track.find(resource);
  (shop ? counter.shop : counter.drop) += amount;
}

// Balance, track name and place must name the same resource in each of these calls; a mixed-up
// argument would still compile but count or show another one.
void Global::spend_player_souls(Number amount) { spend(player_resources.soul, "soul", amount, kSoul); }
void Global::spend_player_gold(Number amount) { spend(player_resources.gold, "gold", amount, kGold); }
void Global::spend_player_blood(Number amount) { spend(player_resources.blood, "blood", amount, kBlood); }
void Global::spend_player_gems(Number amount) { spend(player_resources.gem, "gem", amount, kGem); }

void Global::receive_souls(Number amount, bool shop) {
  receive(player_resources.soul, "soul", amount, shop, kSoul);
  // Quest progress takes the whole part and counts bought souls as well as dropped ones; without a
  // quest store only this step is skipped.
  if (Quests* quest_store = quests()) quest_store->update_quest_current_amount("collect_souls", amount.whole());
}

void Global::receive_gold(Number amount, bool shop) {
  receive(player_resources.gold, "gold", amount, shop, kGold);
  if (Quests* quest_store = quests()) quest_store->update_quest_current_amount("collect_golds", amount.whole());
}

void Global::receive_blood(Number amount, bool shop) { receive(player_resources.blood, "blood", amount, shop, kBlood); }

void Global::receive_gems(Number amount, bool shop, bool is_gift) {
  receive(player_resources.gem, "gem", amount, shop, kGem);
  // The daily count leaves out purchases and gifts, though a gift with shop false has already been
  // added to the lifetime drop counter.
  if (!shop && !is_gift) daily_gem_droped += amount;
}

// Changes the balance alone: no pop-up, lifetime total or quest follows.
void Global::receive_dragon_stone(Number amount) {
  player_resources.dragon_stone = sum_encrypted(player_resources.dragon_stone, amount);
}

// A plain count, not an encoded one; whole() is applied to the sum, not to the amount.
void Global::receive_fast_forward(Number amount) { fast_forward.quantity = (fast_forward.quantity + amount).whole(); }

std::unique_ptr<SpentResource> Global::spent_resource_visual(Number soul, Number gold, Number blood, Number gem) const {
  return resource_popup<SpentResource>(soul, gold, blood, gem);
}

std::unique_ptr<GainResource> Global::gain_resource_visual(Number soul, Number gold, Number blood, Number gem) const {
  return resource_popup<GainResource>(soul, gold, blood, gem);
}

}  // namespace game
