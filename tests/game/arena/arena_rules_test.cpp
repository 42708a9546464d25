// The arena's rules at their thresholds: backdrops, the end of a boss fight's frame, the card roll,
// the first kill against the repeat win, the critical-hit rune, and the opponent's sends and items.

#include <gtest/gtest.h>

#include <numeric>

#include "game/arena/arena_rules.h"
#include "game/data/rune_catalogue.h"
#include "game/data/rune_effects.h"
#include "game/state/bosses.h"
#include "game/state/global.h"
#include "game/state/utils.h"
#include "tests/game/game_tree_fixture.h"

namespace game {
namespace {

using arena::BossWin;
using arena::FightEnd;

TEST(ArenaRules, BackdropsFollowTheBossIndex) {
  const struct {
    std::int64_t index;
    // Backdrops change every five bosses, at 5, 10 and 15, and the cases test both sides of each
    // change. The names do not follow the order: indexes 10 to 14 use "4", and 15 to 17 use "3".
    std::string_view backdrop;
  } cases[] = {{0, "1"}, {4, "1"}, {5, "2"}, {9, "2"}, {10, "4"}, {14, "4"}, {15, "3"}, {17, "3"}};
  for (const auto& c : cases) EXPECT_EQ(arena::backdrop_for(c.index), c.backdrop) << "boss index " << c.index;
}

TEST(ArenaRules, AFrameThatSeesTheBossFallAndTheDeckSpentIsAWin) {
  const struct {
    // An empty value stands for a fight in which no boss is found, which is different from a boss
    // at zero health.
    std::optional<Number> health;
    bool creeps;
    std::int64_t sends;
    FightEnd end;
  } cases[] = {
      {Number(0), false, 0, FightEnd::Won},     // the last creep's hit and the loss in one frame
      {Number(-5), true, 3, FightEnd::Won},
      {Number(1), false, 0, FightEnd::Lost},    // however little health is left
      {Number(1), true, 0, FightEnd::None},     // a creep still walks
      {Number(1), false, 2, FightEnd::None},    // sends are left
      {std::nullopt, false, 0, FightEnd::Lost}, // no boss decides no win
  };
  for (const auto& c : cases) {
    EXPECT_EQ(arena::boss_fight_end(c.health, c.creeps, c.sends), c.end)
        << "health " << (c.health ? c.health->whole() : -1) << ", creeps " << c.creeps << ", sends " << c.sends;
  }
}

TEST(ArenaRules, TheCardRollPicksItsRarityAtEachThreshold) {
  const struct {
    std::int64_t roll;
    // Over rolls 1 to 100 the limits give 75 common, 18 uncommon, 6 rare and 1 legendary. Each
    // rarity is tested at its first and last roll, so a limit moved by one fails.
    std::string_view rarity;
  } cases[] = {{1, "common"},  {75, "common"}, {76, "uncommon"}, {93, "uncommon"},
               {94, "rare"},   {99, "rare"},   {100, "legendary"}};
  for (const auto& c : cases) EXPECT_EQ(arena::card_rarity(c.roll), c.rarity) << "roll " << c.roll;
}

class ArenaRewardTest : public GameTreeTest {
 protected:
  // Sets up the state that settle_boss_win works from, without opening a fight. The flag and the
  // record must come from the same chain. selected_boss_index is set for a normal boss only and
  // keeps its earlier value for a shadow one.
  void fight(std::string_view key, bool shadow) {
    state->is_shadow = shadow;
    state->selected_boss = (shadow ? state->shadow_bosses : state->bosses).find(key);
    if (!shadow) state->selected_boss_index = std::string(key);
  }
  // The day's count is stored encrypted, so it is decrypted before it is compared. The key must
  // already be in the table.
  std::int64_t wins_today(std::string_view key) const { return decrypt(*state->daily_bosses.find(key)); }
};

TEST_F(ArenaRewardTest, AFirstKillPaysThePrizeEnablesTheNextBossAndCompletesThisOne) {
  fight("manhammer", false);
  // The roll of 50 decides nothing here; it chooses a card only on a repeat win.
  const arena::BossWinOutcome outcome = arena::settle_boss_win(*state, 50);
  EXPECT_EQ(outcome.kind, BossWin::FirstKill);
  EXPECT_EQ(outcome.prize.gold, 100000);
  EXPECT_EQ(outcome.prize.soul, 600000);
  EXPECT_EQ(outcome.prize.blood, 5000);
  EXPECT_EQ(outcome.prize.chest_texture.name, "Legendary");
  EXPECT_FALSE(outcome.prize.is_shadow);
  EXPECT_TRUE(state->bosses.find("manhammer")->completed);
  EXPECT_TRUE(state->bosses.find("wizard")->enable);
  EXPECT_FALSE(state->shadow_bosses.find("wizard")->enable) << "the other chain stays as it was";
  // A first kill leaves the day's count alone; only repeat wins add to it.
  EXPECT_EQ(wins_today("manhammer"), 0);
}

TEST_F(ArenaRewardTest, AShadowFirstKillUnlocksInTheShadowChain) {
  fight("manhammer", true);
  const arena::BossWinOutcome outcome = arena::settle_boss_win(*state, 50);
  EXPECT_EQ(outcome.kind, BossWin::FirstKill);
  EXPECT_TRUE(outcome.prize.is_shadow);
  EXPECT_TRUE(state->shadow_bosses.find("manhammer")->completed);
  EXPECT_TRUE(state->shadow_bosses.find("wizard")->enable);
  // The two chains keep separate progress, so beating the shadow boss must not mark the normal one
  // of the same key as beaten.
  EXPECT_FALSE(state->bosses.find("manhammer")->completed);
}

TEST_F(ArenaRewardTest, TheLastBossPaysEighteenfoldAndUnlocksNothingNew) {
  BossProgress& last = state->bosses[kBossCount - 1];
  last.enable = true;
  // "death" is the key the last boss names as its next. It is enabled before the copy is taken, so
  // enabling it again makes no difference that the comparison below could see.
  state->bosses.find("death")->enable = true;
  // A copy and not a reference; otherwise the loop would compare the chain with itself and could
  // not fail.
  const BossChain before = state->bosses;
  fight(boss_key(kBossCount - 1), false);
  const arena::BossWinOutcome outcome = arena::settle_boss_win(*state, 50);
  // Eighteen times the 100000 gold of the first boss.
  EXPECT_EQ(outcome.prize.gold, 1800000);
  EXPECT_EQ(last.next, "death");
  // Stops one short of the end: the last boss is the one being beaten and is checked separately.
  for (std::size_t i = 0; i + 1 < kBossCount; ++i)
    EXPECT_EQ(state->bosses[i].enable, before[i].enable) << boss_key(i);
  EXPECT_TRUE(last.completed);
}

TEST_F(ArenaRewardTest, ARepeatWinCountsTodayAndGivesACardOfTheRollsRarity) {
  // The completed mark is what turns the win into a repeat win, which gives a card in place of the
  // prize.
  state->bosses.find("manhammer")->completed = true;
  const struct {
    std::int64_t roll;
    std::string_view rarity;
  } cases[] = {{75, "common"}, {76, "uncommon"}, {93, "uncommon"}, {94, "rare"}, {99, "rare"}, {100, "legendary"}};
  std::int64_t wins = 0;
  for (const auto& c : cases) {
    fight("manhammer", false);
    const arena::BossWinOutcome outcome = arena::settle_boss_win(*state, c.roll);
    EXPECT_EQ(outcome.kind, BossWin::RepeatWin);
    // The test looks up whichever card was given and checks its rarity, since the roll fixes the
    // rarity and not the card.
    const CreepRecord* card = state->Units.find(outcome.card);
    ASSERT_TRUE(card) << "roll " << c.roll;
    EXPECT_EQ(card->rarity, c.rarity) << "roll " << c.roll;
    EXPECT_TRUE(card->own);
    // The count grows across the rolls and is not reset between them: 1 after the first case, 6
    // after the last.
    EXPECT_EQ(wins_today("manhammer"), ++wins);
  }
  EXPECT_FALSE(state->bosses.find("wizard")->enable) << "a repeat win unlocks nothing";
}

TEST_F(ArenaRewardTest, ACardAlreadyOwnedGainsACopyAndANewOneBecomesOwned) {
  CreepRecord& owned = *state->Units.find(2);
  owned.own = true;
  // An owned card goes from 3 copies to 4. For one not yet owned, only the own flag changes and
  // the quantity stays, so a caller must not expect every card won to raise the count.
  owned.quantity = encrypt(3);
  arena::add_or_update_card(*state, 2);
  EXPECT_EQ(decrypt(owned.quantity), 4);
  CreepRecord& fresh = *state->Units.find(40);
  fresh.own = false;
  const std::int64_t copies = decrypt(fresh.quantity);
  arena::add_or_update_card(*state, 40);
  EXPECT_TRUE(fresh.own);
  EXPECT_EQ(decrypt(fresh.quantity), copies) << "the first copy adds none";
}

TEST_F(ArenaRewardTest, ABeatenShadowBossPaysNothingMore) {
  state->shadow_bosses.find("manhammer")->completed = true;
  fight("manhammer", true);
  // The roll of 100 would be a legendary card on a normal boss's repeat win. A beaten shadow boss
  // gives no card for any roll, because the outcome is None.
  EXPECT_EQ(arena::settle_boss_win(*state, 100).kind, BossWin::None);
}

TEST(ArenaRules, TheCriticalRuneGivesCPlusOneChancesInOneHundredAndTwo) {
  const struct {
    bool created;
    std::int64_t level;
    int ones;
  } cases[] = {{false, 100, 0}, {true, 1, 1}, {true, 2, 2}, {true, 3, 2}, {true, 100, 51}};
  // The expected ones follow half the level, rounded down, plus one: level 1 gives 1, levels 2 and
  // 3 give 2, level 100 gives 51. A rune not yet created gives none, even at level 100.
  for (const auto& c : cases) {
    RuneTable runes = build_rune_table();
    RuneRecord* critical = runes.find(7015);
    ASSERT_TRUE(critical);
    critical->created = c.created;
    critical->level = encrypt(c.level);
    const std::vector<int> draw = critical_hit_list(runes);
    // The list is made of zeros and ones, so its sum is the number of winning entries.
    const int ones = std::accumulate(draw.begin(), draw.end(), 0);
    EXPECT_EQ(ones, c.ones) << "level " << c.level << (c.created ? "" : " unforged");
    // The created rune's list has one entry more than the plain one, so level 100 means 51 chances
    // in 102, exactly one half.
    EXPECT_EQ(draw.size(), c.created ? 102u : 101u);
  }
}

TEST(ArenaRules, WithTheWitchOnTheOpponentsDeckEveryOtherPickSpawnsTheFrog) {
  // An empty variant gives the catalogue's starting records, with no player's progress in them.
  CreepTable units = Utils::uncompress_units(engine::Variant());
  for (std::int64_t id : {1, 33}) units.find(id)->is_on_deck = true;
  std::vector<arena::SendEntry> list = arena::opponent_send_list({1, 33, 999}, units);
  ASSERT_EQ(list.size(), 2u) << "an id the catalogue lacks has no entry";
  const std::int64_t total = units.find(1)->wave_total + units.find(33)->wave_total;
  std::int64_t spawned = 0, frogs = 0, witches = 0;
  while (!list.empty()) {
    // Spent entries leave the list, so its size shrinks during the loop. Taking the remainder by
    // the current size keeps the index in range and moves the pick between the creeps that are
    // left.
    const std::int64_t id = arena::take_send(list, spawned % list.size(), units);
    ++spawned;
    frogs += id == 10;
    witches += id == 33;
  }
  EXPECT_EQ(spawned, total);
  // "Every other pick" means every pick that is not the Witch, not each second one. All sends of
  // creep 1 come out as creep 10, while the Witch's own sends stay 33, so neither total changes.
  EXPECT_EQ(frogs, units.find(1)->wave_total);
  EXPECT_EQ(witches, units.find(33)->wave_total);
}

TEST(ArenaRules, AnOpponentSlotNamingAnItemItNoLongerOwnsIsEmpty) {
  CreepTable units = Utils::uncompress_units(engine::Variant());
  CreepRecord& creep = *units.find(2);
  creep.sword = 101;
  creep.shield = 202;
  // Creep 3 names a sword the opponent does own but is not on the deck {2}, so its missing slots
  // come from the deck rule and not from the item.
  units.find(3)->sword = 101;
  EquipmentRecord sword;
  sword.id = 101;
  // Only item 101 is passed as owned: the sword of creep 2 is kept and its shield 202 is left
  // empty.
  const std::vector<CreepEquipSlots> slots = arena::opponent_equipment({2}, units, {sword});
  ASSERT_EQ(slots.size(), 1u) << "only deck creeps have slots";
  EXPECT_EQ(slots[0].id, 2);
  EXPECT_EQ(slots[0].sword, 101);
  EXPECT_FALSE(slots[0].shield) << "item 202 is not among the opponent's items";
  EXPECT_TRUE(arena::slots_of(slots, 2));
  EXPECT_FALSE(arena::slots_of(slots, 3));
}

}  // namespace
}  // namespace game
