// The creep actor: its figures at start-up, its walk, its damage chain and its death.

#include <gtest/gtest.h>

#include <functional>

#include "engine/2d/animated_sprite2d.h"
#include "engine/2d/area2d.h"
#include "engine/2d/path2d.h"
#include "engine/2d/sprite2d.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "game/battle/collision_layers.h"
#include "game/battle/damage_display.h"
#include "game/battle/dead_bodies.h"
#include "game/colours/colour_swap.h"
#include "game/data/chromas_data.h"
#include "tests/game/battle/battle_fixture.h"

namespace game {
namespace {

// Puts creeps on a road and checks the figures they start with, how fast they walk, what a hit
// costs them and what their death leaves behind. put accepts either a catalogue kind or a creep
// prepared beforehand, and the starting figures can be read as soon as it returns. Changes to the
// state, the record or the runes therefore come before put, while flags that alter a hit or a walk
// may be set on the creep afterwards. Hits go through take_damage, and a test compares the health
// lost with the text of the number shown over the creep.
constexpr std::int64_t kGoblin = 1;    // health 450, speed 160, attack 320, defense 340, no element
constexpr std::int64_t kStonfi = 12;   // a fire creep
constexpr std::int64_t kPixie = 45;
constexpr std::int64_t kInvisible = 36;

using UnitTest = CreepsOnARoadTest;

TEST_F(UnitTest, BaseFiguresAtLevelOneAreTheCatalogueStatsWhateverTheRankAndRebirths) {
  // A reference into the state's table, so the later change of level reaches the next creep made
  // from this record and leaves the one already on the road alone.
  CreepRecord& goblin = *state->Units.find(kGoblin);
  goblin.rank = AsciiNumber(3);
  state->reborn.quantity = 2;
  Unit* creep = put(kGoblin);
  EXPECT_EQ(creep->health, 450);
  EXPECT_EQ(creep->max_health, 450);
  EXPECT_EQ(creep->speed, 160);
  EXPECT_EQ(creep->attack, 320);
  EXPECT_EQ(creep->defense, 340);
  EXPECT_EQ(creep->default_defense, 340);

  goblin.level = AsciiNumber(2);
  Unit* levelled = put(kGoblin);
  EXPECT_EQ(levelled->speed, 210);  // 160 + 50, no per-level speed
  // Levelled health stays a whole number; whole figures matter because later bonuses divide them
  // without a remainder.
  EXPECT_TRUE(levelled->health.is_whole());
  EXPECT_GT(levelled->attack, 320);
  EXPECT_GT(levelled->defense, 340);
  EXPECT_EQ(levelled->default_attack, levelled->attack);
}

TEST_F(UnitTest, TotemsRaiseFiguresButNotTheirDefaultsAndActNowhereInTheOwnDungeon) {
  // Three of each totem add half: 320 becomes 480, 340 becomes 510 and 450 becomes 675. The
  // defaults keep the figure without totems, and the maximum rises together with health, so the
  // creep still counts as unhurt.
  for (TotemState& totem : state->totems.values) totem.quantity = 3;
  Unit* creep = put(kGoblin);
  EXPECT_EQ(creep->attack, 480);
  EXPECT_EQ(creep->defense, 510);
  EXPECT_EQ(creep->health, 675);
  EXPECT_EQ(creep->max_health, 675);
  EXPECT_EQ(creep->default_attack, 320);
  EXPECT_EQ(creep->default_defense, 340);
  step();
  EXPECT_FALSE(creep->get_node<engine::Control>("UnitArea/ProgressBar")->visible) << "full health hides the bar";

  // The state is read when the creep joins, so the same totems give this second creep nothing.
  state->game_state = std::string(Constants::PLAYER_DUNGEON);
  Unit* pvp = put(kGoblin);
  EXPECT_EQ(pvp->attack, 320);
  EXPECT_EQ(pvp->z_index, 10);
}

TEST_F(UnitTest, RunesActWhenForgedInTheirOrder) {
  const auto forge = [&](std::int64_t id, std::int64_t level) {
    RuneRecord& rune = *state->runes.find(id);
    // The flag and the level are set together: the test covers runes that are forged as well as
    // levelled.
    rune.created = true;
    rune.level = AsciiNumber(level);
  };
  forge(RuneId::CREEP_SPEED, 10);   // 0.12 × 10 × (160 / 100 = 1)
  forge(RuneId::CREEP_HEALTH, 10);  // 1 × 10 × (450 / 100 = 4)
  forge(RuneId::FIRE_RESISTANCE, 10);
  Unit* creep = put(kGoblin);
  EXPECT_DOUBLE_EQ(creep->speed.real(), 161.2);
  // A rune's gain goes into the default as well, unlike a totem's, which leaves the default at its
  // base.
  EXPECT_EQ(creep->default_speed, creep->speed);
  EXPECT_EQ(creep->health, 490);
  EXPECT_EQ(creep->max_health, 490);
  EXPECT_EQ(creep->element_defense["fire"], 5);
}

TEST_F(UnitTest, APercentBonusOnAWholeFigureDividesFirst) {
  state->game_state = std::string(Constants::MYSTIC);
  auto creep = creep_of(kGoblin);
  creep->unit_params.stats.defense = 1999;
  // Ten times five makes 50 per cent. 1999 / 100 is cut to 19 first, and 19 × 50 = 950 gives 2949;
  // dividing last would have given 2998. The default takes this bonus too.
  creep->mystic_powerup = PowerUps{{"defense", {10, 5}}};
  Unit* put_creep = put(std::move(creep));
  EXPECT_EQ(put_creep->defense, 2949);
  EXPECT_EQ(put_creep->default_defense, 2949);
}

TEST_F(UnitTest, CreepsTakeTheirKindFromTheirRecord) {
  // The record says pixie while the id field does not, so the checks show that id, look and scale
  // all come from the record. A raised body also starts out unseen.
  auto body = creep_of(kPixie);
  body->dead_body = true;  // id left at its default of 1
  Unit* raised = put(std::move(body));
  EXPECT_EQ(raised->id, kPixie);
  EXPECT_EQ(raised->sprite()->scale.x, 1.5);
  EXPECT_FALSE(raised->visible);
  EXPECT_EQ(raised->sprite()->animation(), "pixie");

  Unit* invisible = put(kInvisible);
  // The sight bit is missing at first while the body bit is there, so the creep is solid to
  // whatever looks for bodies but not found by sight. set_collision adds the sight bit.
  EXPECT_EQ(invisible->unit_area()->collision_layer & collision::kSightBlue, 0u);
  EXPECT_NE(invisible->unit_area()->collision_layer & collision::kBody, 0u);
  invisible->set_collision();
  EXPECT_NE(invisible->unit_area()->collision_layer & collision::kSightBlue, 0u);
}

TEST_F(UnitTest, SpeedRules) {
  auto fast = creep_of(kGoblin);
  fast->unit_params.stats.speed = 500;
  Unit* capped = put(std::move(fast));
  auto potion = creep_of(kGoblin);
  potion->unit_params.stats.speed = 500;
  Unit* boosted = put(std::move(potion));
  // The potion lifts 500 by a tenth to 550, and that result is exempt from the cap of 350 which
  // holds the creep before it.
  boosted->speed_pot(0.1);
  auto slow = creep_of(kGoblin);
  slow->unit_params.stats.speed = 10;
  Unit* floored = put(std::move(slow));
  Unit* mummy = put(kGoblin);
  mummy->is_mummie = true;
  // The limits take effect during a step. The distance walked in this one, 350 / 60, shows that
  // the cap already governs the move and not just the stored speed.
  step();
  EXPECT_EQ(capped->speed, 350);
  EXPECT_DOUBLE_EQ(capped->offset(), 350.0 / 60);
  EXPECT_EQ(boosted->speed, 550);
  EXPECT_EQ(floored->speed, 40);
  EXPECT_EQ(mummy->speed, 90);
}

// One hit of each kind on a fresh creep: what it loses and the number it shows.
TEST_F(UnitTest, DamageChain) {
  struct Case {
    const char* name;
    std::int64_t kind;
    Number amount;
    const char* tower_type;
    std::function<void(Unit&)> prepare;
    Number health_after;
    std::string number;
  };
  const auto none = [](Unit&) {};
  // Shares come off the hit before defence does: a resistance of 5 makes 500 into 475, and half
  // the defence, 170, leaves 305. The shield leaves 650 of 1000 and then 310; after defence it
  // would have left 429. The pirates' quarter of 501 is 125.25, of which 125 counts.
  const std::vector<Case> cases = {
      {"normal meets the whole defence", kGoblin, 500, "normal", none, 450 - 160, "160"},
      {"an element meets half the defence", kGoblin, 500, "fire", none, 450 - 330, "330"},
      {"own element is immune", kStonfi, 500, "fire", none, 420, "Immune"},
      {"resistance lowers an elemental hit", kGoblin, 500, "fire",
       [](Unit& u) { u.element_defense["fire"] = Number(5.0); }, 450 - 305, "305"},
      {"an aura at 100 stops the hit", kGoblin, 500, "fire",
       [](Unit& u) {
         // Without the aura, 65 would still let 5 through: 500 less 325 less 170. The expected 0
         // therefore depends on the aura adding to the resistance.
         u.element_defense["fire"] = 65;
         u.is_inside_aura_elemental["fire"] = true;
       },
       450, "0"},
      {"defence that absorbs all shows 0", kGoblin, 300, "normal", none, 450, "0"},
      {"pirates drop the fraction they take", kGoblin, 501, "normal", [](Unit& u) { u.reduce_damage = 25; },
       450 - (501 - 125 - 340), "36"},
      {"a dodge ends the hit", kGoblin, 500, "normal",
       [](Unit& u) {
         // The list of chances is replaced by the one value equal to dogde_chance, which makes the
         // dodge certain instead of a matter of luck.
         u.dogde_chance = 1;
         u.chances = {1};
       },
       450, "Dodge"},
      {"dark affinity heals", kGoblin, 100, "dark",
       [](Unit& u) {
         // Health is lowered to leave room below the maximum of 450, so the whole 100 shows up as
         // a gain. Defence takes nothing from a heal.
         u.dark_affinity = true;
         u.health = 200;
       },
       300, "+100"},
      {"a shield takes 35 per cent", kGoblin, 1000, "normal", [](Unit& u) { u.my_shield = true; }, 450 - 310, "310"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new creep for each case keeps earlier damage and flags out, and makes the count of exactly
    // one number meaningful even for an immune or dodged hit.
    Unit* creep = put(c.kind);
    c.prepare(*creep);
    creep->take_damage(c.amount, c.tower_type);
    EXPECT_EQ(creep->health, c.health_after);
    ASSERT_EQ(numbers(*creep).size(), 1u);
    EXPECT_EQ(numbers(*creep)[0], c.number);
  }
}

// A level-1 fire shot of 181 on a creep without defence: the resistance takes its share in reals.
TEST_F(UnitTest, ResistanceTakesItsShareOfTheWholeShot) {
  struct Case {
    Number resistance;
    double health_lost;
  };
  // 10 per cent of 181 is 18.1, leaving 162.9; a whole division first would take just 10. The
  // results are fractions, hence the comparison within a tolerance.
  for (const Case& c : {Case{0, 181}, Case{10, 162.9}, Case{70, 54.3}, Case{100, 0}}) {
    SCOPED_TRACE(c.resistance.text());
    Unit* creep = put(kGoblin);
    creep->defense = 0;
    creep->element_defense["fire"] = c.resistance;
    creep->take_damage(181, "fire");
    EXPECT_NEAR((Number(450) - creep->health).real(), c.health_lost, 1e-9);
  }
}

// Against a shadow boss a hit costs at least 5 per cent of what it started as, and more defence
// never costs more.
TEST_F(UnitTest, AShadowBossHitCostsAtLeastItsMinimum) {
  state->game_state = std::string(Constants::BOSS_CHALLANGE);
  state->is_shadow = true;
  struct Case {
    Number defense;
    double health_lost;
  };
  // The minimum is 5 per cent of 1000, so 50. A defence of 940 leaves 60, which stands; 990 would
  // leave 10 and is raised to 50, and 2000 gives the same 50 instead of a gain.
  for (const Case& c : {Case{0, 1000}, Case{900, 100}, Case{940, 60}, Case{990, 50}, Case{2000, 50}}) {
    SCOPED_TRACE(c.defense.text());
    Unit* creep = put(kGoblin);
    // Health well above the hit keeps the creep alive, so the loss can be read in full even with
    // no defence.
    creep->health = creep->max_health = 5000;
    creep->defense = c.defense;
    creep->take_damage(1000, "normal");
    EXPECT_NEAR((Number(5000) - creep->health).real(), c.health_lost, 1e-9);
  }
  Unit* stonfi = put(kStonfi);
  const Number before = stonfi->health;
  stonfi->take_damage(1000, "fire");
  EXPECT_EQ(before - stonfi->health, 50) << "its own element still costs the minimum";
}

TEST_F(UnitTest, AnAimedShotHarmsOnlyItsTarget) {
  Unit* target = put(kGoblin);
  Unit* in_the_way = put(kGoblin);
  in_the_way->take_damage(500, "normal", target);
  EXPECT_EQ(in_the_way->health, 450);
  EXPECT_TRUE(numbers(*in_the_way).empty());
  // A null target is not the same as leaving the argument out: null means the shot was aimed at a
  // creep that no longer exists, and it harms nobody, while a hit without a target harms whoever
  // takes it.
  in_the_way->take_damage(500, "normal", static_cast<const Unit*>(nullptr));  // its target is gone
  EXPECT_EQ(in_the_way->health, 450);
  target->take_damage(500, "normal", target);
  EXPECT_EQ(target->health, 290);

  Unit* invisible = put(kInvisible);
  const Number before = invisible->health;
  invisible->take_damage(5000, "normal");
  EXPECT_EQ(invisible->health, before) << "never hurt in the campaign";
}

TEST_F(UnitTest, DeathPaysSoulsLeavesACorpseAndCountsOnce) {
  struct Case {
    std::int64_t sub_level, last_sub_level, souls;
  };
  // A sub-level above the last one, 1 against 0, pays 5 souls; one that is no higher, 3 against 3,
  // pays 1.
  for (const Case& c : {Case{1, 0, 5}, Case{3, 3, 1}}) {
    state->current_sub_level = c.sub_level;
    state->last_sub_level = c.last_sub_level;
    state->total_died_creeps = 0;
    const std::int64_t souls = state->get_soul();
    const std::size_t corpses_before = corpses->child_count();
    Unit* creep = put(kGoblin);
    // The creep is freed during the test, so its end is read through this reference; the plain
    // pointer must not be used after the run below.
    engine::NodeRef<Unit> ref(creep);
    creep->take_damage(5000, "normal");
    EXPECT_EQ(state->get_soul() - souls, c.souls);
    EXPECT_EQ(state->total_died_creeps, 1);
    ASSERT_EQ(corpses->child_count(), corpses_before + 1);
    // The count taken before the death is also the index of the new corpse, as children are added
    // at the end.
    auto* corpse = dynamic_cast<DeadBodies*>(corpses->get_child(corpses_before));
    // The pictures vary from death to death, so the test checks their ranges, 1 to 4 for the body
    // and 6 to 9 for the blood.
    EXPECT_GE(corpse->body, 1);
    EXPECT_LE(corpse->body, 4);
    EXPECT_GE(corpse->blood, 6);
    EXPECT_LE(corpse->blood, 9);
    EXPECT_EQ(corpse->body_sprite()->texture, "Sprites/DeadBodies/" + std::to_string(corpse->body) + ".png");
    // Strikes the creep again while it is falling, before it is freed; neither a second death nor
    // a second count may follow.
    creep->take_damage(5000, "normal");
    run_game_time(1, 1);
    EXPECT_FALSE(ref) << "freed after its fall";
    EXPECT_EQ(state->total_died_creeps, 1) << "the fall, the second hit and the Die timer count it once";
  }
}

TEST_F(UnitTest, HealthBarShowsTheRealShareAndNothingForAnEmptyMaximum) {
  Unit* hurt = put(kGoblin);
  // Defence absorbs 340 and 45 gets through, leaving 405 of 450, which is 90 per cent.
  hurt->take_damage(340 + 45, "normal");
  step();
  EXPECT_DOUBLE_EQ(hurt->get_node<engine::ProgressBar>("UnitArea/ProgressBar")->value, 90.0);

  Unit* broken = put(kGoblin);
  // With both at zero the share would be 0 / 0, so the step has to cope with an empty maximum.
  broken->max_health = 0;
  broken->health = 0;
  step();
  EXPECT_EQ(broken->get_node<engine::ProgressBar>("UnitArea/TextureBack")->value, 99) << "falls by one, no NaN";
}

TEST_F(UnitTest, FrogsAreToldApartByIdentity) {
  std::vector<Unit*> frogs;
  for (int i = 0; i < 3; ++i) frogs.push_back(put(10));
  for (Unit* frog : frogs) frog->set_name("MrFrog");  // the same name for all three
  // Read before the first frog dies, because the survivors' gain is worked out from it and added
  // to it.
  const Number defense = frogs[1]->defense;
  frogs[0]->take_damage(1000000, "normal");
  for (Unit* frog : {frogs[1], frogs[2]}) {
    EXPECT_EQ(frog->defense, defense + (defense / 4 / 3).truncated());
    // One entry each: a survivor gains once for the death, even though all three frogs answer to
    // the same name.
    EXPECT_EQ(numbers(*frog), std::vector<std::string>{"+240"});
  }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// A creep shows the player's selected and owned colour; an opponent's creep keeps its base look.
TEST_F(UnitTest, ColoursOfANewCreep) {
  struct Case {
    std::int64_t kind;
    const char* team;
    bool coloured;
  };
  for (const Case& c : {Case{1, "blue", true}, Case{8, "blue", true}, Case{1, "red", false}}) {
    SCOPED_TRACE(c.kind);
    ChromaMap& colours = chromas_data(tree).get_data();
    // Colour 1 is deselected so that colour 2, selected and owned, is the one choice left. The map
    // is a reference to the shared data, so this must be done before the creep is put on the road.
    colours[c.kind][1].selected = false;
    colours[c.kind][2] = ChromaState{true, true};
    auto creep = creep_of(c.kind);
    creep->team = c.team;
    creep->enemy_runes = RuneTable();
    Unit* shown = put(std::move(creep));
    // Stays at its defaults for the red team, so that case demands an untouched sprite although
    // the player's colour for the same kind is set.
    engine::ColorSwapParams expected;
    if (c.coloured) {
      ASSERT_TRUE(apply_color_swap(expected, c.kind, 2));
    }
    int set = 0;
    for (std::size_t i = 0; i < engine::ColorSwapParams::kPairs; ++i) {
      EXPECT_EQ(shown->sprite()->color_swap.pairs()[i].to, expected.pairs()[i].to) << i;
      EXPECT_EQ(shown->sprite()->color_swap.pairs()[i].from, expected.pairs()[i].from) << i;
      // Counts the pairs that differ from the default, to make sure creep 8 compares a full
      // palette and not empty pairs with empty pairs.
      set += !(expected.pairs()[i].from == engine::Color{} && expected.pairs()[i].to == engine::Color{});
    }
    if (c.kind == 8) {
      EXPECT_EQ(set, 21) << "creep 8's palette fills every pair";
    }
  }
}

}  // namespace
}  // namespace game
