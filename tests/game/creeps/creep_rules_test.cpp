/*
 * Checks the rules behind the creep screens without opening a screen: list order, deck changes,
 * prices, rank-ups, shown figures, commander coins and collection percentages. Many tests walk a
 * table of cases that calls a rule on the state, then compares both the returned value and what
 * the call left in the records. Where the cases share one state, they either set the fields they
 * depend on or are meant to run in order, each starting from what the one before left.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/creeps/collection_progress.h"
#include "game/creeps/commander_coins.h"
#include "game/creeps/creep_figures.h"
#include "game/creeps/creep_rules.h"
#include "game/data/chromas_data.h"
#include "game/state/number_format.h"
#include "game/state/quests.h"
#include "tests/game/game_tree_fixture.h"

namespace game {
namespace {

// The helpers write straight to the state and skip the rules under test; ids reduces record
// pointers to numbers that can be compared as a list.
class CreepRulesTest : public GameTreeTest {
 protected:
  CreepRecord& creep(std::int64_t id) { return *state->Units.find(id); }
  void own(std::initializer_list<std::int64_t> ids) {
    for (std::int64_t id : ids) creep(id).own = true;
  }
  void set_souls(std::int64_t souls) { state->player_resources.soul = encrypt(souls); }
  std::vector<std::int64_t> ids(const std::vector<CreepRecord*>& records) {
    std::vector<std::int64_t> out;
    for (const CreepRecord* record : records) out.push_back(record->id);
    return out;
  }
};

// Creep 22 comes before 20 in the expected list, so the order within a rarity is the catalogue's
// and not a sort by id.
TEST_F(CreepRulesTest, ListsWalkTheCatalogueByRarity) {
  EXPECT_EQ(ids(sorted_by_rarity(state->Units)),
            (std::vector<std::int64_t>{1, 2, 3, 12, 13, 14, 28, 34, 35, 9, 16, 19, 21, 23, 29, 5, 10, 15, 17, 18, 22, 20,
                                       30, 39, 43, 44, 4, 6, 7, 8, 11, 24, 25, 26, 27, 31, 32, 33, 36, 37, 38, 40, 41,
                                       42, 45}));
  // The creep screen: deck creeps in table order (not deck order), then the other owned ones.
  own({33, 9, 2});
  // The deck list keeps the order of the additions, 1, 33, 9, while the creep screen shows the
  // same creeps as 1, 9, 33 and puts creep 2, owned but off the deck, behind them.
  state->deck = {1};
  ASSERT_TRUE(add_to_deck(*state, 33));
  ASSERT_TRUE(add_to_deck(*state, 9));
  EXPECT_EQ(state->deck, (std::vector<std::int64_t>{1, 33, 9}));
  EXPECT_EQ(ids(creep_screen_order(state->Units)), (std::vector<std::int64_t>{1, 9, 33, 2}));
}

// The taps run in order on one deck, so the rows cannot be moved freely: the fifth creep is
// refused because the rows above it filled the deck. The return value says whether the deck
// changed, and a refused tap must leave it as it was.
TEST_F(CreepRulesTest, DeckTapsKeepOneToFourCreepsOnceEach) {
  own({2, 3, 12, 13, 9});
  struct Tap {
    const char* what;
    bool add;
    std::int64_t id;
    bool changes;
    std::vector<std::int64_t> deck;
  };
  const Tap taps[] = {
      {"remove the only creep", false, 1, false, {1}},
      {"add an owned creep", true, 2, true, {1, 2}},
      {"add it again", true, 2, false, {1, 2}},
      {"add an unowned creep", true, 45, false, {1, 2}},
      {"fill the deck", true, 3, true, {1, 2, 3}},
      {"fourth", true, 12, true, {1, 2, 3, 12}},
      {"a fifth does not fit", true, 13, false, {1, 2, 3, 12}},
      {"remove keeps the others' order", false, 2, true, {1, 3, 12}},
      {"remove a creep not on the deck", false, 9, false, {1, 3, 12}},
  };
  for (const Tap& tap : taps) {
    SCOPED_TRACE(tap.what);
    EXPECT_EQ(tap.add ? add_to_deck(*state, tap.id) : remove_from_deck(*state, tap.id), tap.changes);
    EXPECT_EQ(state->deck, tap.deck);
    // The flag on each record has to agree with the deck list after each tap, refused ones
    // included. The count must be exactly 1, so a creep listed twice would fail as well.
    for (const CreepRecord& record : state->Units)
      EXPECT_EQ(record.is_on_deck, std::count(tap.deck.begin(), tap.deck.end(), record.id) == 1) << record.id;
  }
}

// A step costs the sum of its levels, each at its own price: five levels from level 10 cost 3640,
// not 5 * 500 = 2500. Level 0 is priced like level 1.
TEST_F(CreepRulesTest, LevelUpCosts) {
  struct Case {
    std::int64_t level, step, cost;
  };
  const Case cases[] = {{1, 1, 5}, {2, 1, 20}, {10, 1, 500}, {10, 5, 3640}, {1, 5, 260}, {0, 1, 5}};
  for (const Case& c : cases) EXPECT_EQ(level_up_cost(c.level, c.step), c.cost) << c.level << " step " << c.step;
  // The price at level 2^40 does not fit 64 bits, so it is held at the largest value. A wrapped
  // number could come out small or negative, and a small balance would then cover it.
  EXPECT_EQ(level_up_cost(std::int64_t{1} << 40, 50).whole(), std::numeric_limits<std::int64_t>::max());
}

// Having 499 souls for a price of 500 changes nothing, and a step is not cut down to what the
// souls would pay for. The step of 5 costs 260, so 1000 souls leave 740.
TEST_F(CreepRulesTest, ALevelUpIsBoughtWholeOrNotAtAll) {
  Quests& store = quests(tree);
  struct Case {
    const char* what;
    std::int64_t level, step, souls;
    bool bought;
    std::int64_t level_after, souls_after;
  };
  const Case cases[] = {
      {"exact balance leaves 0", 10, 1, 500, true, 11, 0},
      {"one soul short", 10, 1, 499, false, 10, 499},
      {"step 25 with souls for fewer levels", 1, 25, 20000, false, 1, 20000},
      {"step 5", 1, 5, 1000, true, 6, 740},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CreepRecord& goblin = creep(1);
    goblin.level = encrypt(c.level);
    set_souls(c.souls);
    // The quest counters run on from case to case, so each case compares the gain and not the
    // total. A refused purchase must add 0, and a bought one adds its number of levels.
    std::int64_t quest_before = store.daily.quests.find("level_up_creeps")->current;
    std::int64_t progressive_before = store.progressive.find("level_up_creeps")->current;
    EXPECT_EQ(buy_creep_levels(*state, &store, goblin, c.step), c.bought);
    EXPECT_EQ(decrypt(goblin.level), c.level_after);
    EXPECT_EQ(state->get_soul(), c.souls_after);
    EXPECT_EQ(store.daily.quests.find("level_up_creeps")->current - quest_before, c.bought ? c.step : 0);
    EXPECT_EQ(store.progressive.find("level_up_creeps")->current - progressive_before, c.bought ? c.step : 0);
  }
}

// The copies needed depend on the rarity, and one fewer is taken than is needed. Creep 5 ranks
// with 6 copies and keeps 2, so four are taken and the spare one survives, while creep 4 needs 3
// and is refused with 2.
TEST_F(CreepRulesTest, RankUpNeedsCopiesByRarityAndKeepsOne) {
  struct Case {
    std::int64_t id, quantity;
    bool ranks;
    std::int64_t quantity_after;
  };
  const Case cases[] = {{1, 22, false, 22}, {1, 23, true, 1}, {9, 13, true, 1}, {5, 6, true, 2}, {4, 3, true, 1},
                        {4, 2, false, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    CreepRecord& record = creep(c.id);
    // Some creeps appear in two cases, so the rank is put back to 0 before each.
    record.rank = encrypt(0);
    record.quantity = encrypt(c.quantity);
    EXPECT_EQ(rank_up(record), c.ranks);
    EXPECT_EQ(decrypt(record.rank), c.ranks ? 1 : 0);
    EXPECT_EQ(decrypt(record.quantity), c.quantity_after);
  }
}

// The figures are finished texts, signs included. An addition that does not apply is an empty
// string, which differs from the +0 of a slot that is filled but adds nothing.
TEST_F(CreepRulesTest, FiguresOfAGoblinAtLevelTen) {
  CreepRecord& goblin = creep(1);
  goblin.level = encrypt(10);
  CreepFigures figures = creep_figures(*state, goblin);
  EXPECT_EQ(figures.attack.base, "320");
  EXPECT_EQ(figures.attack.from_level, "+130");
  EXPECT_EQ(figures.attack.from_item, "");
  EXPECT_EQ(figures.attack.total, "450");
  EXPECT_EQ(figures.speed.base, "160");
  EXPECT_EQ(figures.speed.from_level, "+0.1");
  EXPECT_EQ(figures.speed.total, "160");
  // Two red totems raise 450 by half to 675. They boost attack alone, so defense must stay
  // unmarked.
  state->totems.find("red")->quantity = 2;
  figures = creep_figures(*state, goblin);
  EXPECT_TRUE(figures.attack.boosted);
  EXPECT_EQ(figures.attack.total, "675");
  EXPECT_FALSE(figures.defense.boosted);

  goblin.level = encrypt(1);
  figures = creep_figures(*state, goblin);
  EXPECT_EQ(figures.attack.from_level, "");
  EXPECT_EQ(figures.speed.from_level, "");
  // A mummy always shows 90; a sword slot whose item is not owned adds nothing.
  EXPECT_EQ(creep_figures(*state, creep(39)).speed.total, "90");
  goblin.sword = 2001;
  figures = creep_figures(*state, goblin);
  EXPECT_EQ(figures.attack.from_item, "+0");
  // Back at level 1 nothing is added from levels, but the two red totems still count: 320 * 1.5 =
  // 480.
  EXPECT_EQ(figures.attack.total, format_number(Number(480)));
}

// A worn item gives the creep only its element bonus, which grows with the item's level and
// reforges: the catalogue figure the equipment window shows is not added.
TEST_F(CreepRulesTest, ItemElementsReachTheCreepAsTheirLevelBonus) {
  // At level 1 the boots add 0, although their catalogue fire figure is 32: the bonus starts with
  // the levels above the first.
  struct Case {
    const char* name;
    std::int64_t id, fire, level, reforged;
    double coefficient;
    const char* fire_shown;
  };
  const Case cases[] = {
      {"boots at level 1", 1001, 32, 1, 0, 0.01, "0"},
      {"shield at level 2", 3001, 325, 2, 0, 0.5, "32"},
      {"shield at level 40, reforged once", 3001, 325, 40, 1, 0.5, "1.28K"},
  };
  for (const Case& c : cases) {
    // Each case gets a tree and a player of its own, so items pushed in one case do not reach the
    // next.
    engine::TestServices fresh;
    install_singletons(fresh.tree);
    Global& player = global(fresh.tree);
    CreepRecord& goblin = *player.Units.find(1);
    // In this table ids below 2000 are boots and the others shields. The record is copied, so the
    // changes below leave the catalogue entry alone.
    EquipmentRecord item = *(c.id < 2000 ? player.boots_equipments : player.shield_equipments).find(c.id);
    item.statuses.fire_def = c.fire;
    item.statuses.level_coeficient = c.coefficient;
    item.level = encrypt(c.level);
    item.reforged = encrypt(c.reforged);
    player.available_equips.push_back(item);
    (c.id < 2000 ? goblin.boots : goblin.shield) = c.id;
    const CreepFigures figures = creep_figures(player, goblin);
    EXPECT_EQ(figures.elemental[0], c.fire_shown) << c.name;
  }
}

// A common coin is worth 2 percent, an uncommon one 1, a rare one 0.5 and a legendary one 0.25.
// The chance stops at 100 and coins beyond it are kept: of 80 common coins 50 are spent and 30
// stay.
TEST_F(CreepRulesTest, CoinChancesAndSpending) {
  struct Case {
    const char* rarity;
    std::int64_t coins;
    Number chance;
    std::int64_t left;
  };
  const Case cases[] = {{"common", 30, 60, 0},          {"common", 80, 100, 30},      {"rare", 1, 0.5, 0},
                        {"legendary", 5, 1.25, 0},       {"legendary", 250, 62.5, 0}, {"uncommon", 150, 100, 50},
                        {"legendary", 401, 100, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.rarity) + " " + std::to_string(c.coins));
    EXPECT_EQ(drop_chance(c.coins, c.rarity), c.chance);
    *state->avatar_coins.find(c.rarity) = c.coins;
    // The coins are spent whether the roll wins or loses, so the test can check the balance
    // without knowing the outcome. With no coins there is no roll at all.
    CoinRoll roll = roll_commander_coins(*state, &quests(tree), c.rarity);
    EXPECT_TRUE(roll.rolled);
    EXPECT_EQ(roll.spent, c.coins - c.left);
    EXPECT_EQ(*state->avatar_coins.find(c.rarity), c.left);
  }
  *state->avatar_coins.find("rare") = 0;
  EXPECT_FALSE(roll_commander_coins(*state, &quests(tree), "rare").rolled);
}

// The chance is a list of draws in which each 1 is a win. A chance of 62.5 percent cannot be held
// in 100 draws, so the list has 200 with 125 wins, and 0.5 percent is one win in 200.
TEST_F(CreepRulesTest, TheRollIsWonWithTheShownChanceExactly) {
  std::vector<int> draws = Global::create_drop_rate(drop_chance(250, "legendary"));
  EXPECT_EQ(draws.size(), 200u);
  EXPECT_EQ(std::count(draws.begin(), draws.end(), 1), 125);
  draws = Global::create_drop_rate(drop_chance(1, "rare"));
  EXPECT_EQ(std::count(draws.begin(), draws.end(), 1) * 200, static_cast<std::ptrdiff_t>(draws.size()));
}

TEST_F(CreepRulesTest, AWinUnlocksOrRaisesFiveLevelsAndReportsTheQuest) {
  // With the common commanders all unlocked, whichever one is drawn is already owned, so the win
  // has to raise levels instead of unlocking.
  for (CommanderRecord& commander : state->Avatars)
    if (commander.type == "common") commander.avaliable = true;
  *state->avatar_coins.find("common") = 50;  // a certain win
  CoinRoll roll = roll_commander_coins(*state, &quests(tree), "common");
  ASSERT_TRUE(roll.won);
  ASSERT_NE(roll.commander, nullptr);
  EXPECT_TRUE(roll.bonus_levels);
  EXPECT_EQ(decrypt(roll.commander->level), 6);
  EXPECT_EQ(roll.commander->next_level, 2000);
  // The quest records the level reached, 1 + 5 = 6, and not the five levels gained.
  EXPECT_EQ(quests(tree).progressive.find("reach_commander_level")->current, 6);

  *state->avatar_coins.find("legendary") = 400;
  // 400 legendary coins at 0.25 percent each make this win certain too. It unlocks a commander,
  // who starts at level 1 without the bonus.
  roll = roll_commander_coins(*state, &quests(tree), "legendary");
  ASSERT_TRUE(roll.won);
  EXPECT_FALSE(roll.bonus_levels);
  EXPECT_TRUE(roll.commander->avaliable);
  EXPECT_EQ(decrypt(roll.commander->level), 1);
}

TEST_F(CreepRulesTest, CollectionFigures) {
  ChromaMap& colors = chromas_data(tree).get_data();
  CollectionProgress fresh = collection_progress(*state, colors);
  EXPECT_EQ(fresh.cards, 2);
  EXPECT_EQ(fresh.colors, 14);  // 45 of 307
  EXPECT_EQ(fresh.swords + fresh.shields + fresh.boots + fresh.accessories + fresh.bosses, 0);
  EXPECT_EQ(fresh.overall, 2);

  for (CreepRecord& record : state->Units) record.own = true;
  for (BossProgress& boss : state->bosses.values) boss.completed = true;
  state->equipments_owned.push_back({2001, "sword"});
  state->equipments_owned.push_back({1001, "boots"});
  CollectionProgress grown = collection_progress(*state, colors);
  EXPECT_EQ(grown.cards, 100);
  // Completing the bosses brings their figure to 50 and not to 100, so completion by itself fills
  // half of it.
  EXPECT_EQ(grown.bosses, 50);
  EXPECT_EQ(grown.swords, progress_percent(1, static_cast<std::int64_t>(state->sword_equipments.size())));
  EXPECT_EQ(grown.boots, 4);  // 1 of 22
  EXPECT_EQ(progress_percent(2, 3), 66);
  // An empty group gives 0 instead of dividing by zero.
  EXPECT_EQ(progress_percent(1, 0), 0);
}

}  // namespace
}  // namespace game
