// The lucky-box draw: slot counts and the guaranteed prize, the rarity roll, resource amounts by
// level, duplicate items and creeps, and opening a box against the stock and the play-data file.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "game/rewards/box_opening.h"
#include "game/rewards/prize_draw.h"
#include "game/state/quests.h"
#include "game/state/utils.h"
#include "tests/game/game_tree_fixture.h"

namespace game {
namespace {

// Tests the lucky-box draw from its smallest step to the whole: the rarity roll, the slots, one
// prize resolved and credited, then a box opened with its stock, quest count and save. Prizes land
// in the one `Global` of the tree, so the tests compare it before and after a draw. Chance is
// handled in two ways: many repeated draws checked against limits, or a generator reseeded to give
// a chosen roll. The save tests read the written data back into that same `Global`.
class PrizeDrawTest : public GameTreeTest {
 protected:
  // Runs before each test body, so the play-data file is in place by the time a box is opened.
  PrizeDrawTest() { write_play_data("player-1", ""); }

  // The tree's generator, reseeded so that its first roll of random(1, 101) is `roll`.
  void seed_first_roll(std::int64_t roll) {
    // Tries seeds 0, 1, 2 and so on until one gives the wanted first roll. `roll` must lie between
    // 1 and 100; any other value would keep the loop running for good.
    for (std::uint64_t seed = 0;; ++seed) {
      if (engine::Random(seed).integer(1, 100) == roll) {
        // A new generator is made from the seed, since the one just tested has already spent its
        // first roll.
        services.random() = engine::Random(seed);
        return;
      }
    }
  }

  const EquipmentRecord* item_template(std::int64_t id) {
    // Looks through the four item tables in turn and returns the first match, or null when no
    // table has the id.
    for (const EquipmentTable* table : {&state->sword_equipments, &state->shield_equipments,
                                        &state->boots_equipments, &state->accessory_equipments})
      if (const EquipmentRecord* item = table->find(id)) return item;
    return nullptr;
  }

  // The rarity of a card or item prize.
  std::string prize_rarity(const PrizeEntry& entry) {
    // Cards and items take their rarity from the record behind the id; other prizes carry it in
    // the entry. The id must exist, as the records are dereferenced unchecked.
    if (entry.type == "card") return state->Units.find(entry.id)->rarity;
    if (entry.type == "equip") return item_template(entry.id)->rarity;
    return entry.rarity;
  }
};

TEST_F(PrizeDrawTest, EachRarityGivesItsCountWithTheGuaranteedPrizeLast) {
  struct Case {
    std::string box;
    std::size_t prizes;
  };
  for (const Case& c : {Case{"common", 3}, Case{"uncommon", 4}, Case{"rare", 5}, Case{"legendary", 6}}) {
    // The contents are random, so one draw could pass by luck. The player is kept between draws,
    // so later draws can also meet items and creeps already held.
    for (int draw = 0; draw < 100; ++draw) {
      std::vector<PrizeEntry> prizes = draw_prizes(*state, utils(tree), c.box);
      ASSERT_EQ(prizes.size(), c.prizes) << c.box;
      // Only the guaranteed prize of a legendary box is legendary.
      const std::size_t rolled = c.box == "common" ? prizes.size() : prizes.size() - 1;
      for (std::size_t i = 0; i < rolled; ++i) EXPECT_NE(prize_rarity(prizes[i]), "legendary");
      if (c.box == "common") continue;
      const PrizeEntry& guaranteed = prizes.back();
      EXPECT_TRUE(guaranteed.type == "card" || guaranteed.type == "equip") << c.box;
      // The guaranteed prize has exactly the box's rarity, not merely at least that.
      EXPECT_EQ(prize_rarity(guaranteed), c.box);
    }
  }
}

TEST_F(PrizeDrawTest, RandomSlotsNeverRollLegendary) {
  std::set<std::string> rarities;
  for (int draw = 0; draw < 300; ++draw)
    for (const PrizeSlot& slot : roll_prize_slots(*state, "common")) rarities.insert(std::string(slot.rarity));
  // Equality checks both directions: legendary is absent, and each of the other three turned up at
  // least once, which is why so many draws are made.
  EXPECT_EQ(rarities, (std::set<std::string>{"common", "uncommon", "rare"}));
}

TEST_F(PrizeDrawTest, RarityRollAtItsThresholds) {
  // The rolls sit on both sides of each edge: 12 to 15 is uncommon, 45 and 46 are rare, and the
  // neighbours 11, 16, 44 and 47 fall back to common.
  const std::map<std::int64_t, std::string> cases = {{11, "common"},   {12, "uncommon"}, {15, "uncommon"},
                                                     {16, "common"},   {44, "common"},   {45, "rare"},
                                                     {46, "rare"},     {47, "common"},   {100, "common"}};
  for (const auto& [roll, rarity] : cases) {
    seed_first_roll(roll);
    EXPECT_EQ(state->get_random_rarity(), rarity) << roll;
  }
}

TEST_F(PrizeDrawTest, ResourcePrizesScaleWithTheLevelAndAreCredited) {
  struct Case {
    std::int64_t level;
    PrizeSlot slot;
    std::int64_t low, high;  // inclusive
  };
  // Limits are per-level amounts times the level. Common blood is 1 per level, so 37 at level 37,
  // and uncommon is 3, so 111. Rare gold at level 3 spans 120 to 152 per level, giving 360 to 456.
  const Case cases[] = {
      {37, {"common", "blood"}, 37, 37},     {37, {"uncommon", "blood"}, 111, 111},
      {3, {"rare", "gold"}, 360, 456},       {1, {"rare", "blood"}, 5, 6},
      {2, {"common", "soul"}, 64, 140},      {10, {"uncommon", "gold"}, 500, 880},
  };
  for (const Case& c : cases) {
    state->currentLevel = c.level;
    for (int draw = 0; draw < 50; ++draw) {
      // Taken before each draw, because the balances keep growing through the loop.
      std::int64_t gold = state->get_gold(), souls = state->get_soul(), blood = state->get_blood();
      PrizeEntry entry = resolve_prize(*state, c.slot);
      EXPECT_EQ(entry.type, c.slot.type);
      EXPECT_EQ(entry.rarity, c.slot.rarity);
      EXPECT_GE(entry.amount, c.low) << c.slot.type << " " << c.slot.rarity;
      EXPECT_LE(entry.amount, c.high) << c.slot.type << " " << c.slot.rarity;
      // The three gains are added together, so the check needs no branch by type and also fails if
      // a second resource is paid by mistake.
      std::int64_t gained = state->get_gold() - gold + state->get_soul() - souls + state->get_blood() - blood;
      EXPECT_EQ(gained, entry.amount);
    }
  }
  // Box prizes are recorded as drops, that is, income from play, and not as shop income.
  EXPECT_GT(state->track.find("blood")->drop, 0);
  EXPECT_EQ(state->track.find("blood")->shop, 0);
}

TEST_F(PrizeDrawTest, ANewItemJoinsTheFrontAndADuplicatePaysSoulsAndGold) {
  // With one item already held, front and back are different places. It must not be the item drawn
  // next, or `own` would come back true.
  state->available_equips.push_back(*state->sword_equipments.begin());
  PrizeEntry first = resolve_prize(*state, {"rare", "equip"});
  ASSERT_EQ(first.type, "equip");
  EXPECT_FALSE(first.own);
  ASSERT_EQ(state->available_equips.size(), 2u);
  const EquipmentRecord& joined = state->available_equips.front();
  EXPECT_EQ(joined.id, first.id);
  EXPECT_EQ(joined.type, first.equip_type);
  // Level and reforging are stored encrypted and have to be decrypted before comparing. A new item
  // starts at level 1, not reforged.
  EXPECT_EQ(decrypt(joined.level), 1);
  EXPECT_EQ(decrypt(joined.reforged), 0);
  EXPECT_FALSE(joined.equipped);

  // Every rare item held: the next rare item is a duplicate.
  for (const EquipmentTable* table : {&state->sword_equipments, &state->shield_equipments, &state->boots_equipments,
                                      &state->accessory_equipments})
    for (const EquipmentRecord& item : *table)
      if (item.rarity == "rare" && item.id != first.id) state->available_equips.push_back(item);
  // Counted after the list is filled, so an unchanged size shows that the duplicate was not added.
  const std::size_t held = state->available_equips.size();
  PrizeEntry again = resolve_prize(*state, {"rare", "equip"});
  EXPECT_TRUE(again.own);
  EXPECT_EQ(state->available_equips.size(), held);
  // These are whole balances: the first, new item paid nothing, so 500 souls and 100 gold come
  // from the duplicate alone.
  EXPECT_EQ(state->get_soul(), 500);
  EXPECT_EQ(state->get_gold(), 100);
}

TEST_F(PrizeDrawTest, ACreepDrawnTwiceIsOwnedThenGainsACopy) {
  // With no uncommon creep owned, whichever is drawn must be a new one. The list holds pointers,
  // so the change reaches the records themselves.
  for (CreepRecord* creep : state->card_uncommon) creep->own = false;
  PrizeEntry first = resolve_prize(*state, {"uncommon", "card"});
  CreepRecord& creep = *state->Units.find(first.id);
  EXPECT_EQ(creep.rarity, "uncommon");
  EXPECT_TRUE(creep.own);
  EXPECT_EQ(decrypt(creep.quantity), 1);
  // Now every uncommon creep is owned, so the second draw has to add a copy, whichever creep it
  // picks.
  for (CreepRecord* other : state->card_uncommon) other->own = true;
  std::map<std::int64_t, std::int64_t> before;
  // Which creep comes next is unknown, so each quantity is noted. If the first creep is drawn
  // again, its 1 becomes 2.
  for (CreepRecord* other : state->card_uncommon) before[other->id] = decrypt(other->quantity);
  PrizeEntry second = resolve_prize(*state, {"uncommon", "card"});
  EXPECT_EQ(decrypt(state->Units.find(second.id)->quantity), before[second.id] + 1);
}

TEST_F(PrizeDrawTest, OpeningTakesFromTheStockUnlessItIsAQuestBox) {
  state->add_new_chest("rare");
  // The last argument says whether this is a quest box; false means it is taken from the stock.
  std::vector<PrizeEntry> prizes = open_lucky_box(tree, "rare", false);
  EXPECT_EQ(prizes.size(), 5u);
  EXPECT_EQ(state->get_chest("rare"), 0);
  EXPECT_EQ(quests(tree).daily.quests.find("open_chest")->current, 1);

  // With none left, nothing happens at all.
  EXPECT_TRUE(open_lucky_box(tree, "rare", false).empty());
  EXPECT_EQ(quests(tree).daily.quests.find("open_chest")->current, 1);

  // A quest's free box counts but leaves every stock as it is.
  state->add_new_chest("common");
  bool raised = false;
  EXPECT_EQ(open_lucky_box(tree, "legendary", true, [&] { raised = true; }).size(), 6u);
  EXPECT_TRUE(raised);
  EXPECT_EQ(quests(tree).daily.quests.find("open_chest")->current, 2);
  // The legendary stock was 0 and stays 0: the quest box opened without one and did not push the
  // count below zero.
  for (std::string_view rarity : {"uncommon", "rare", "legendary"}) EXPECT_EQ(state->get_chest(rarity), 0);
  EXPECT_EQ(state->get_chest("common"), 1);
}

TEST_F(PrizeDrawTest, TheSavedFileHoldsThePrizesAndTheLoweredStock) {
  // Two boxes, so that a saved stock of 1 differs both from an untouched stock and from an emptied
  // one.
  state->add_new_chest("uncommon");
  state->add_new_chest("uncommon");
  std::vector<PrizeEntry> prizes = open_lucky_box(tree, "uncommon", false);
  std::optional<PlayData> saved = save(tree).load_play_data();
  ASSERT_TRUE(saved);
  // This is the tree's same `Global`, not a second one; reading the save writes over its values.
  Global& reloaded = global(tree);
  // Noted with the prizes already credited. If the save had been written before them, reading it
  // back would lower these numbers.
  std::int64_t gold = reloaded.get_gold(), items = static_cast<std::int64_t>(reloaded.available_equips.size());
  reloaded.read_and_update_global_variables(saved->data, false);
  EXPECT_EQ(reloaded.get_chest("uncommon"), 1);
  EXPECT_EQ(reloaded.get_gold(), gold);
  EXPECT_EQ(static_cast<std::int64_t>(reloaded.available_equips.size()), items);
  std::optional<PlayData> backup = save(tree).load_play_data_backup();
  EXPECT_TRUE(backup);
}

// The save that follows a draw is what a crash right after opening leaves: every item the draw
// brought is collected in it, before any prize screen has shown it.
TEST_F(PrizeDrawTest, EveryItemDrawnIsCollectedInTheSaveThatFollowsTheDraw) {
  // Starts the collection empty, so what it gains comes from the boxes opened below.
  state->equipments_owned.clear();
  std::set<std::int64_t> drawn;
  for (int box = 0; box < 5; ++box) {
    state->add_new_chest("legendary");
    for (const PrizeEntry& entry : open_lucky_box(tree, "legendary", false))
      if (entry.type == "equip") drawn.insert(entry.id);
  }
  // Without an item drawn, the last loop would check nothing and the test would pass for no
  // reason.
  ASSERT_FALSE(drawn.empty());
  std::optional<PlayData> saved = save(tree).load_play_data();
  ASSERT_TRUE(saved);
  Global& reloaded = global(tree);
  // Emptied again before reading, so every id found afterwards must have come from the saved data.
  reloaded.equipments_owned.clear();
  reloaded.read_and_update_global_variables(saved->data, false);
  for (std::int64_t id : drawn) {
    const auto& owned = reloaded.equipments_owned;
    EXPECT_TRUE(std::any_of(owned.begin(), owned.end(), [id](const CollectedEquip& e) { return e.id == id; })) << id;
  }
}

}  // namespace
}  // namespace game
