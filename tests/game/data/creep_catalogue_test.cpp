/*
 * Checks the creep catalogue built by CardsData, the skill entries its records point to, the skill
 * icons, and the rules for keys and gained copies. A table is a separate set of records, but the
 * skills pointer in a record refers to an entry of a shared SkillTable, looked up by creep id.
 * Creeps without an entry of their own point to entry 0, which is empty and makes has_skill false.
 * Icons are tied to creeps by creep_key, the name in lower case without spaces.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/data/cards_data.h"

namespace game {
namespace {

// Collects ids in the order the table is walked and does not sort them, so comparing the result
// with a literal list also pins the catalogue order.
std::vector<std::int64_t> ids_of_rarity(const CreepTable& table, std::string_view rarity) {
  std::vector<std::int64_t> out;
  for (const CreepRecord& creep : table)
    if (creep.rarity == rarity) out.push_back(creep.id);
  return out;
}

TEST(CreepCatalogue, HoldsEachIdOnceWithTheRarityCounts) {
  CreepTable table = CardsData().get_data();
  ASSERT_EQ(table.size(), 45u);
  std::set<std::int64_t> ids;
  std::map<std::string, int> per_rarity;
  for (const CreepRecord& creep : table) {
    ids.insert(creep.id);
    ++per_rarity[creep.rarity];
  }
  // Together these three checks prove that the ids are exactly 1 to 45: 45 distinct whole numbers
  // with lowest 1 and highest 45 leave no room for a gap.
  EXPECT_EQ(ids.size(), 45u);
  EXPECT_EQ(*ids.begin(), 1);
  EXPECT_EQ(*ids.rbegin(), 45);
  EXPECT_EQ(per_rarity, (std::map<std::string, int>{{"common", 9}, {"uncommon", 6}, {"rare", 11}, {"legendary", 19}}));
}

TEST(CreepCatalogue, ByRarityWalksFollowCatalogueOrder) {
  CreepTable table = CardsData().get_data();
  EXPECT_EQ(ids_of_rarity(table, "common"), (std::vector<std::int64_t>{1, 2, 3, 12, 13, 14, 28, 34, 35}));
  EXPECT_EQ(ids_of_rarity(table, "uncommon"), (std::vector<std::int64_t>{9, 16, 19, 21, 23, 29}));
  // Catalogue order is not id order: 22 comes before 20 here. Sorting the table by id would break
  // this walk.
  EXPECT_EQ(ids_of_rarity(table, "rare"), (std::vector<std::int64_t>{5, 10, 15, 17, 18, 22, 20, 30, 39, 43, 44}));
  EXPECT_EQ(ids_of_rarity(table, "legendary"),
            (std::vector<std::int64_t>{4, 6, 7, 8, 11, 24, 25, 26, 27, 31, 32, 33, 36, 37, 38, 40, 41, 42, 45}));
}

TEST(CreepCatalogue, KindTextsAreKnownValues) {
  // The empty string is a valid element and means that the creep has none, as the Goblin's
  // has_element check shows.
  const std::set<std::string> elements{"", "water", "fire", "light", "dark"};
  const std::set<std::string> sizes{"small", "medium", "big", "huge"};
  for (const CreepRecord& creep : CardsData().get_data()) {
    SCOPED_TRACE(creep.name);
    EXPECT_TRUE(elements.count(creep.element));
    EXPECT_TRUE(sizes.count(creep.size));
    EXPECT_GT(creep.respawn_time, 0.0);
    EXPECT_GT(creep.wave_total, 0);
    EXPECT_GT(creep.stats.health, 0);
    EXPECT_GT(creep.stats.speed, 0);
  }
}

TEST(CreepCatalogue, StartsWithOnlyTheGoblinOwnedAndOnTheDeck) {
  for (const CreepRecord& creep : CardsData().get_data()) {
    SCOPED_TRACE(creep.id);
    EXPECT_EQ(creep.own, creep.id == 1);
    EXPECT_EQ(creep.is_on_deck, creep.id == 1);
    // total_in_deck does not follow is_on_deck: creep 9 starts with a total of 1 although it is
    // neither owned nor on the deck.
    EXPECT_EQ(creep.total_in_deck, (creep.id == 1 || creep.id == 9) ? 1 : 0);
    EXPECT_EQ(creep.level.text(), "1");
    EXPECT_EQ(creep.rank.text(), "0");
    EXPECT_EQ(creep.quantity.text(), "1");
    // Quantity starts at 1 even for creeps that are not owned, so quantity alone does not tell
    // whether the player has a creep; own does.
    EXPECT_EQ(creep.cards_needed_level_up, 1);
    EXPECT_EQ(creep.limit, 1);
    EXPECT_FALSE(creep.is_shiny);
    EXPECT_FALSE(creep.sword || creep.shield || creep.boots || creep.accessory);
  }
}

TEST(CreepCatalogue, TellingRowsKeepTheirValues) {
  CreepTable table = CardsData().get_data();
  const CreepRecord& goblin = *table.find(1);
  EXPECT_EQ(goblin.name, "Goblin");
  EXPECT_DOUBLE_EQ(goblin.respawn_time, 0.5);
  EXPECT_EQ(goblin.wave_total, 10);
  EXPECT_EQ(goblin.stats.health, 450);
  EXPECT_EQ(goblin.stats.defense, 340);
  EXPECT_EQ(goblin.factor.health, 14);
  EXPECT_DOUBLE_EQ(goblin.factor.speed, 0.01);
  EXPECT_FALSE(goblin.has_element());

  const CreepRecord& invisible = *table.find(36);
  EXPECT_EQ(invisible.stats.health, 1);
  EXPECT_EQ(invisible.stats.defense, 1);
  EXPECT_EQ(invisible.factor.defense, 1);
  EXPECT_EQ(invisible.factor.health, 1);
  // These three creeps have a speed factor of exactly 0, so a speed factor can't be assumed
  // positive.
  for (std::int64_t id : {39, 43, 44}) EXPECT_EQ(table.find(id)->factor.speed, 0.0) << id;

  const CreepRecord& pixie = *table.find(45);
  EXPECT_EQ(pixie.rarity, "legendary");
  EXPECT_EQ(pixie.wave_total, 1);
  EXPECT_EQ(table.find(10)->element, "water");
  EXPECT_EQ(table.find(42)->element, "fire");
}

// Level and stats are changed in the first table and must keep their old values in the second. The
// skills pointers, however, have to be the same address in both tables, namely that of the entry
// inside cards.skills(). A change to a skill entry would therefore show through both tables.
TEST(CreepCatalogue, TwoTablesShareOnlySkillEntries) {
  CardsData cards;
  CreepTable first = cards.get_data();
  CreepTable second = cards.get_data();
  first.find(2)->level = sum_encrypted(first.find(2)->level, 9);
  first.find(2)->stats.attack = 1;
  EXPECT_EQ(second.find(2)->level.text(), "1");
  EXPECT_EQ(second.find(2)->stats.attack, 423);
  EXPECT_EQ(first.find(4)->skills, second.find(4)->skills);
  EXPECT_EQ(first.find(4)->skills, &cards.skills().at(4));
}

TEST(CreepCatalogue, EachSkillBelongsToTheCreepOfItsNumber) {
  CardsData cards;
  const SkillTable& skills = cards.skills();
  // The 32 entries are 31 creep skills plus the empty entry 0.
  EXPECT_EQ(skills.size(), 32u);
  ASSERT_TRUE(skills.count(0));
  EXPECT_TRUE(skills.at(0).empty());
  CreepTable table = cards.get_data();
  int with_skill = 0;
  for (const CreepRecord& creep : table) {
    SCOPED_TRACE(creep.name);
    ASSERT_NE(creep.skills, nullptr);
    auto entry = skills.find(creep.id);
    if (entry == skills.end()) {
      // A missing skill is shown by the address of entry 0 and not by a null pointer, so a
      // record's skills can be read without a null check.
      EXPECT_EQ(creep.skills, &skills.at(0));
      EXPECT_FALSE(creep.has_skill());
      continue;
    }
    ++with_skill;
    EXPECT_EQ(creep.skills, &entry->second);
    EXPECT_EQ(creep.skills->name, "SKILL_TITLE_" + std::to_string(creep.id));
    EXPECT_EQ(creep.skills->description, "SKILL_" + std::to_string(creep.id));
    EXPECT_FALSE(creep.skills->parameters.empty());
  }
  EXPECT_EQ(with_skill, 31);
  EXPECT_EQ(table.find(44)->skills->effect, "my_shield");
  EXPECT_EQ(table.find(45)->skills->effect, "my_shield");
  EXPECT_EQ(table.find(42)->skills->effect, "dragon_blood");
  const SkillRecord& storm = skills.at(4);
  // The size is asserted, not just expected, because the lines below index into the vector and
  // would read past its end if it were shorter.
  ASSERT_EQ(storm.parameters.size(), 2u);
  EXPECT_EQ(storm.parameters[0].key, "defense");
  EXPECT_EQ(storm.parameters[0].value, 35);
  EXPECT_EQ(storm.parameters[1].key, "range");
}

TEST(CreepCatalogue, SkillIconsCoverExactlyTheCreepsWithSkills) {
  std::set<std::string> with_skill;
  for (const CreepRecord& creep : CardsData().get_data())
    if (creep.has_skill()) with_skill.insert(creep_key(creep.name));
  std::set<std::string> icon_keys;
  for (const SkillIcon& icon : skill_icons()) {
    icon_keys.insert(icon.key);
    // Two icons have paths that can't be built from their key: one ends in upper-case .PNG, the
    // other spells the file name with a single s before the last two letters. Deriving these paths
    // from the key would give different names.
    if (icon.key == "cutezombie") {
      EXPECT_EQ(icon.path, "Sprites/Units/skills/cutezombie.PNG");
    } else if (icon.key == "goblinassassin") {
      EXPECT_EQ(icon.path, "Sprites/Units/skills/goblinassasin.png");
    } else {
      EXPECT_EQ(icon.path, "Sprites/Units/skills/" + icon.key + ".png");
    }
  }
  // Comparing sets would accept an icon that is listed twice, so the number of icons is checked as
  // well.
  EXPECT_EQ(skill_icons().size(), 31u);
  EXPECT_EQ(icon_keys, with_skill);
}

TEST(CreepKey, DropsSpacesAndLowersCase) {
  const std::pair<const char*, const char*> cases[] = {
      {"Goblin Rider", "goblinrider"},   {"Compso gnathus", "compsognathus"}, {"MrFrog", "mrfrog"},
      {"Captain Haldor", "captainhaldor"}, {"Mr Invisible", "mrinvisible"},   {"Skel King", "skelking"},
  };
  for (const auto& [name, key] : cases) EXPECT_EQ(creep_key(name), key);
  EXPECT_EQ(creep_card_image("mrfrog"), "Sprites/Units/cards_image/mrfrog.png");
}

// An owned creep goes from 7 copies to 8. A creep not yet owned becomes owned and stays at 1,
// because the starting quantity already stands for that first copy.
TEST(CreepGain, OwnedCreepsCountCopiesAndANewCreepCountsAsOne) {
  struct Case {
    bool own;
    std::int64_t quantity;
    std::int64_t expected_quantity;
  };
  const Case cases[] = {{true, 1, 2}, {true, 7, 8}, {false, 1, 1}};
  for (const Case& c : cases) {
    CreepRecord creep;
    creep.own = c.own;
    creep.quantity = AsciiNumber(c.quantity);
    gain_creep_copy(creep);
    EXPECT_TRUE(creep.own);
    EXPECT_EQ(decrypt(creep.quantity), c.expected_quantity);
  }
}

}  // namespace
}  // namespace game
