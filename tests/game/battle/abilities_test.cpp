// The creep abilities: the start-up switches of every skill, the auras, the necromancer's raise, the
// forms a creep takes in the fight and the boss skills that strike creeps.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/2d/animated_sprite2d.h"
#include "engine/2d/area2d.h"
#include "engine/2d/path2d.h"
#include "engine/scene/timer.h"
#include "engine/ui/label.h"
#include "game/battle/damage_display.h"
#include "tests/game/battle/battle_fixture.h"
#include "tests/game/battle/raising_host.h"

namespace game {
namespace {

// The tests below work out their expected values from the stats noted beside these kinds, so a
// change in the catalogue has to be carried into both.
constexpr std::int64_t kGoblin = 1;      // health 450, speed 160, attack 320, defense 340
constexpr std::int64_t kSlime = 2;
constexpr std::int64_t kStorm = 4;       // the water aura
constexpr std::int64_t kFlame = 6;       // the fire aura
constexpr std::int64_t kSkelKing = 8;    // health 3003, defense 2290, no element
constexpr std::int64_t kSkel = 9;
constexpr std::int64_t kFrog = 10;
constexpr std::int64_t kNecro = 15;
constexpr std::int64_t kAlchemist = 17;  // health 1290, speed 120, attack 1877, defense 1999
constexpr std::int64_t kChicken = 22;    // health 1890, speed 120, attack 1785, defense 1320
constexpr std::int64_t kVellacourt = 28, kBrineheart = 29, kHaldor = 30, kDarkCaptain = 31;
constexpr std::int64_t kGargoyle = 37;   // health 3200, speed 107, defense 2800
constexpr std::int64_t kWarlock = 38;    // health 2500, speed 99, attack 2100, defense 2300
constexpr std::int64_t kMummie = 39;     // health 2500, defense 850
constexpr std::int64_t kGoblinShaman = 43;
// Frames in one second of game time; step(kStepsPerSecond) plays one second.
constexpr int kStepsPerSecond = 60;

class AbilitiesTest : public CreepsOnARoadTest {
 protected:
  // The tree owns the host and the fixture only borrows it. It collects the bodies a necromancer
  // raises on this road.
  AbilitiesTest() { host = game->scenes()->add_child_new<RaisingHost>(*path); }

  // The deck and the records' marks agree, as the deck builder keeps them.
  void deck(std::vector<std::int64_t> ids) {
    // Kinds that are not in `ids` lose their mark, so each call replaces the earlier deck
    // completely. `ids` is moved only after the loop, which still reads it.
    for (std::int64_t kind = 1; kind <= 45; ++kind)
      if (CreepRecord* record = state->Units.find(kind)) record->is_on_deck = std::ranges::find(ids, kind) != ids.end();
    state->deck = std::move(ids);
  }

  // An aura is a child node of the creep's area, so having one means that the node exists, not
  // that a flag is set.
  static bool has_aura(const Unit& creep, std::string_view name) {
    return creep.unit_area()->get_node_or_null("Auras/" + std::string(name)) != nullptr;
  }

  RaisingHost* host = nullptr;
};

// Skills that only set members at start-up, and kinds on the deck that change other creeps.
TEST_F(AbilitiesTest, StartUpSwitches) {
  // `deck` and `game_state` are what the creep finds when it enters the road, and `check` looks at
  // it before any frame has run.
  struct Case {
    const char* name;
    std::int64_t kind;
    std::vector<std::int64_t> deck;
    std::string_view game_state;
    std::function<void(const Unit&)> check;
  };
  const Case cases[] = {
      {"plague doctor poisons", 20, {1}, Constants::IDLE,
       [](const Unit& u) { EXPECT_TRUE(u.poison_attack); EXPECT_EQ(u.tick_timeout, 2); }},
      {"demon burns", 27, {1}, Constants::IDLE,
       [](const Unit& u) { EXPECT_TRUE(u.poison_attack); EXPECT_EQ(u.tick_timeout, 1.5); }},
      {"zombie's own affinity", 24, {1}, Constants::IDLE,
       [](const Unit& u) { EXPECT_TRUE(u.dark_affinity); EXPECT_FALSE(u.dark_affinity_from_zombie); }},
      {"zombie on the deck", kGoblin, {24}, Constants::IDLE,
       [](const Unit& u) { EXPECT_TRUE(u.dark_affinity_from_zombie); EXPECT_FALSE(u.dark_affinity); }},
      {"banshee fears", 32, {1}, Constants::IDLE, [](const Unit& u) { EXPECT_TRUE(u.is_in_group("fear")); }},
      {"invisible keeps a quarter of its attack", 36, {1}, Constants::IDLE,
       [](const Unit& u) { EXPECT_EQ(u.attack, 875); }},
      {"dark pig", 26, {1}, Constants::IDLE, [](const Unit& u) { EXPECT_TRUE(u.is_dark_pig); }},
      {"golden pig", 25, {1}, Constants::IDLE, [](const Unit& u) { EXPECT_TRUE(u.is_golden_pig); }},
      {"gargoyle", kGargoyle, {1}, Constants::IDLE, [](const Unit& u) { EXPECT_TRUE(u.like_a_stone); }},
      {"warlock", kWarlock, {1}, Constants::IDLE, [](const Unit& u) { EXPECT_TRUE(u.is_warlock); }},
      {"knight's shield", 44, {1}, Constants::IDLE, [](const Unit& u) { EXPECT_TRUE(u.my_shield); }},
      {"dragon blood in the raid", 42, {1}, Constants::DRAGON_RAID,
       [](const Unit& u) { EXPECT_TRUE(u.is_dragon_blood); EXPECT_EQ(u.attack, 5300); }},
      {"no dragon blood elsewhere", 42, {1}, Constants::IDLE,
       [](const Unit& u) { EXPECT_FALSE(u.is_dragon_blood); EXPECT_EQ(u.attack, 2650); }},
      {"pixie's blessing", kGoblin, {45}, Constants::IDLE,
       [](const Unit& u) { EXPECT_EQ(u.speed, 193); EXPECT_EQ(u.default_speed, 193); }},
      {"mummy with anubis", kMummie, {40}, Constants::IDLE, [](const Unit& u) {
         EXPECT_TRUE(u.is_mummie && u.anubis_is_equipped && u.is_in_group("mummies"));
         // Anubis on the deck doubles the catalogue's defence of 850.
         EXPECT_EQ(u.defense, 1700);
         EXPECT_EQ(u.speed, 90);
       }},
      {"storm's water aura", kStorm, {1}, Constants::IDLE, [](const Unit& u) {
         EXPECT_EQ(u.aura_element, "water");
         EXPECT_EQ(u.aura_defense, 35);
         EXPECT_TRUE(has_aura(u, "water"));
         EXPECT_FALSE(has_aura(u, "fire"));
       }},
      {"no aura without the skill", kGoblin, {1}, Constants::IDLE, [](const Unit& u) {
         for (const char* aura : {"water", "fire", "dark", "light", "SkelRess", "DeadBodies"}) EXPECT_FALSE(has_aura(u, aura));
       }},
      {"skel king's aura", kSkelKing, {1}, Constants::IDLE, [](const Unit& u) { EXPECT_TRUE(has_aura(u, "SkelRess")); }},
      {"necromancer", kNecro, {1}, Constants::IDLE, [](const Unit& u) {
         EXPECT_TRUE(has_aura(u, "DeadBodies"));
         // The raise hangs on this timer's timeout, so a stopped timer would leave the necromancer
         // without its skill.
         EXPECT_FALSE(u.timer("DeadBodies")->is_stopped());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Deck and game state have to be set before the creep is put on the road, because its switches
    // are read at start-up.
    deck(c.deck);
    state->game_state = std::string(c.game_state);
    Unit* creep = put(c.kind);
    c.check(*creep);
    // The creep is only marked here and goes during the step, so the next case does not share the
    // road with it.
    creep->queue_free();
    step();
  }
}

TEST_F(AbilitiesTest, PiratesGainByTheCrewOnTheDeck) {
  // Gains count whole hundreds of a stat. With the full crew each hundred brings 200: health 610
  // has six, giving 1810, attack 329 has three, giving 929, and defence 412 has four, giving 1212.
  // Without kHaldor a hundred brings 75 and the defence gains nothing. With no pirate on the deck
  // the stats stay as they are, even for a pirate on the road.
  struct Case {
    std::vector<std::int64_t> deck;
    Number health, attack, defense, reduce_damage;
  };
  // Vellacourt: health 610, attack 329, defense 412.
  const Case cases[] = {
      {{kVellacourt, kBrineheart, kHaldor, kDarkCaptain}, 610 + 6 * 200, 329 + 3 * 200, 412 + 4 * 200, 40},
      {{kVellacourt, kBrineheart, kDarkCaptain}, 610 + 6 * 75, 329 + 3 * 75, 412, 15},
      {{kGoblin}, 610, 329, 412, 0},
  };
  for (const Case& c : cases) {
    deck(c.deck);
    Unit* pirate = put(kVellacourt);
    EXPECT_EQ(pirate->health, c.health);
    EXPECT_EQ(pirate->max_health, c.health);
    EXPECT_EQ(pirate->attack, c.attack);
    EXPECT_EQ(pirate->defense, c.defense);
    EXPECT_EQ(pirate->reduce_damage, c.reduce_damage);
    pirate->queue_free();
  }
  // The last case left a deck without pirates, so the full crew is set again; otherwise the
  // slime's zero would prove nothing.
  deck({kVellacourt, kBrineheart, kHaldor, kDarkCaptain});
  EXPECT_EQ(put(kSlime)->reduce_damage, 0) << "only pirates";
}

TEST_F(AbilitiesTest, GoblinsGainSixtyPercentWithAShamanOfRankTwo) {
  // The rank goes into the record before any goblin is put, since the goblins take their gain as
  // they enter.
  state->Units.find(kGoblinShaman)->rank = AsciiNumber(2);
  deck({kGoblinShaman});
  Unit* goblin = put(kGoblin);
  // Sixty for each whole hundred: 320 gives 3 * 60 = 180, so 500. Health 450 counts four hundreds
  // and becomes 690, where a plain sixty percent would give 720.
  EXPECT_EQ(goblin->attack, 320 + 3 * 60);
  // The defaults have to rise with the current values, or a later reset to them would lose the
  // gain.
  EXPECT_EQ(goblin->default_attack, goblin->attack);
  EXPECT_EQ(goblin->defense, 340 + 3 * 60);
  EXPECT_EQ(goblin->default_defense, goblin->defense);
  EXPECT_EQ(goblin->health, 450 + 4 * 60);
  EXPECT_EQ(goblin->max_health, goblin->health);
  // creep_of makes a creep that is not on the road, so its unit_params still give the attack
  // before the gain.
  for (std::int64_t kind : {21, 41, 43}) EXPECT_EQ(put(kind)->attack, (creep_of(kind)->unit_params.stats.attack / 100) * 60 + creep_of(kind)->unit_params.stats.attack) << kind;
  EXPECT_EQ(put(kSlime)->attack, 423) << "no goblin";
}

TEST_F(AbilitiesTest, ASecondMummyStrengthensTheFirst) {
  Unit* first = put(kMummie);
  put(kMummie);
  // The first mummy gains when the second enters: 25 hundreds at 15 each are 375, so 2500 becomes
  // 2875.
  EXPECT_EQ(first->health, 2500 + 25 * 15);
  EXPECT_EQ(first->max_health, 2875);
  ASSERT_EQ(first->damage_holder()->child_count(), 1u);
  // The number that floats up is the whole new maximum, not the 375 gained.
  EXPECT_EQ(dynamic_cast<DamageDisplay*>(first->damage_holder()->get_child(0))->damage, 2875) << "its new maximum";
}

TEST_F(AbilitiesTest, AGoblinAssassinDodgesSeventySixInAHundredAndTwoFromRankFortyFive) {
  // Rank 45 itself already counts, and rank 50 adds nothing to it.
  for (std::int64_t rank : {45, 50}) {
    state->Units.find(41)->rank = AsciiNumber(rank);
    Unit* assassin = put(41);
    EXPECT_EQ(assassin->dogde_chance, 75);
    EXPECT_EQ(assassin->chances.size(), 102u);
    // The chance of 75 is counted from zero, so the entries 0 to 75 make 76 ones in a list of 102,
    // close to three in four.
    EXPECT_EQ(std::count(assassin->chances.begin(), assassin->chances.end(), 1), 76);
  }
}

TEST_F(AbilitiesTest, AWarlockThroughTwoGatesKeepsAQuarter) {
  Unit* warlock = put(kWarlock);
  // Each call halves the stats and returns true: health goes from 2500 to 1250 to 625. Speed 99
  // ends at 24, so the fraction of 24.75 is dropped. For a creep that is no warlock the call
  // returns false.
  EXPECT_TRUE(warlock->get_warlock());
  EXPECT_TRUE(warlock->get_warlock());
  EXPECT_EQ(warlock->health, 625);
  EXPECT_EQ(warlock->max_health, 625);
  EXPECT_EQ(warlock->attack, 525);
  EXPECT_EQ(warlock->defense, 575);
  EXPECT_EQ(warlock->speed, 24);
  EXPECT_FALSE(put(kGoblin)->get_warlock());
}

TEST_F(AbilitiesTest, TheLastButOneFrogLeavesItsStrengthToTheSurvivor) {
  deck({kFrog});
  Unit* falling = put(kFrog);
  Unit* survivor = put(kFrog);
  // Read before the other frog falls, because the gain is given within that hit; no frame runs
  // before the checks. It is a quarter of this value, cut to a whole number.
  const Number defense = survivor->defense;
  falling->take_damage(1000000, "normal");
  EXPECT_EQ(survivor->defense, defense + (defense / 2 / 2).truncated());
  EXPECT_EQ(numbers(*survivor), std::vector<std::string>{"+160"});
}

TEST_F(AbilitiesTest, StoneFormHoldsTheGargoyleThenLetsItWalk) {
  Unit* gargoyle = put(kGargoyle);
  // A normal hit loses the full defence first: 5700 - 2800 = 2900 gets through.
  gargoyle->take_damage(2800 + 2900, "normal");  // down to 300 of 3200
  EXPECT_TRUE(gargoyle->already_stone);
  EXPECT_EQ(gargoyle->health, 320);
  // The defence is multiplied so far that ordinary hits no longer get through while the form
  // lasts.
  EXPECT_EQ(gargoyle->defense, Number(2800) * 9999999999);
  // One frame lets the form take hold before the place is noted; the creep must then stay there.
  step();
  const double held_at = gargoyle->offset();
  step(kStepsPerSecond);
  EXPECT_EQ(gargoyle->offset(), held_at);
  EXPECT_EQ(gargoyle->speed, 0);
  // Together with the steps above this makes just over five seconds, after which defence, speed
  // and animation are back.
  step(4 * kStepsPerSecond);
  EXPECT_FALSE(gargoyle->already_stone);
  EXPECT_EQ(gargoyle->defense, 2800);
  EXPECT_EQ(gargoyle->speed, 107);
  EXPECT_EQ(gargoyle->sprite()->animation(), "gargoyle");
  // Its tenth counted hit breaks it: counted once, no souls, no corpse.
  const std::int64_t left = state->total_died_creeps, souls = state->get_soul();
  engine::NodeRef<Unit> ref(gargoyle);
  // Counting starts at 2 because the hit that brought on the stone form was the first. Hits of 1
  // cannot use up the 320 health, so it is the count that ends the creep.
  for (int hit = 2; hit <= 10; ++hit) gargoyle->take_damage(1, "normal");
  step();
  EXPECT_FALSE(ref);
  EXPECT_EQ(state->total_died_creeps, left + 1);
  EXPECT_EQ(state->get_soul(), souls);
}

TEST_F(AbilitiesTest, FrenzyOnceAtThirtyPercent) {
  Unit* chicken = put(kChicken);
  chicken->take_damage(1320 + 1300, "normal");  // 590 of 1890: above 30 %
  EXPECT_FALSE(chicken->frenzy_already_activated);
  // The defence of 1320 is taken off and 100 gets through, which brings the health below 567,
  // thirty percent of 1890.
  chicken->take_damage(1320 + 100, "normal");  // 490: 25.9 %
  EXPECT_EQ(chicken->attack, 1785 * 2);
  EXPECT_EQ(chicken->defense, 1320 * 2);
  EXPECT_EQ(chicken->speed, 120 + 15);
  EXPECT_EQ(chicken->sprite()->animation(), "chicken_skill");
  // The defence is now 2640, so 10 gets through. The health stays under the limit, and only the
  // flag keeps the attack from doubling again to 7140.
  chicken->take_damage(2640 + 10, "normal");
  EXPECT_EQ(chicken->attack, 1785 * 2) << "once";
}

TEST_F(AbilitiesTest, TheLeafTurnsTheAlchemistIntoAMinotaurAfterItsChange) {
  Unit* alchemist = put(kAlchemist);
  // 2999 less the defence of 1999 costs 1000 health.
  alchemist->take_damage(1999 + 1000, "normal");  // 290 of 1290
  alchemist->heal_leaf_med();
  EXPECT_EQ(alchemist->health, 290 + 72);
  alchemist->tranform_into_minotaur();
  step();
  const double stood_at = alchemist->offset();
  // The change takes about a second: half of it is watched here for a standstill, and the second
  // half plus one frame completes it.
  step(kStepsPerSecond / 2);
  EXPECT_EQ(alchemist->offset(), stood_at) << "no walk while it changes";
  step(kStepsPerSecond / 2 + 1);
  EXPECT_EQ(alchemist->sprite()->animation(), "dark_minotaur");
  EXPECT_EQ(alchemist->speed, 80);
  EXPECT_EQ(alchemist->attack, 1877 * 3);
  EXPECT_EQ(alchemist->defense, 1999 * 3);
  // The cut to the maximum comes with the next frame, so the health is read only after it.
  step();
  EXPECT_EQ(alchemist->health, 1290) << "50 000 cut to the unchanged maximum";
  alchemist->tranform_into_minotaur();
  EXPECT_EQ(alchemist->speed, 80) << "once";
  Unit* goblin = put(kGoblin);
  // Kinds other than the alchemist ignore the call, so it can reach a whole lane of creeps.
  goblin->tranform_into_minotaur();
  EXPECT_FALSE(goblin->is_transformed);
}

TEST_F(AbilitiesTest, ElementAuraLendsItsResistanceWhileACreepStandsInIt) {
  Unit* storm = put(kStorm, 300);
  put(kFlame, 310);
  Unit* goblin = put(kGoblin, 330);
  // Who stands in which aura is settled during a frame, so a step has to follow each placing or
  // move before the checks.
  step();
  EXPECT_TRUE(goblin->is_inside_aura_elemental.at("water"));
  EXPECT_EQ(goblin->element_defense.at("water"), 35);
  EXPECT_TRUE(goblin->unit_area()->get_node<engine::Node2D>("SkillEffects/water")->visible);
  EXPECT_EQ(storm->element_defense.at("water"), 35) << "the aura creep stands in its own aura";
  // A water hit of 1000 loses 70 % to the aura before the defence.
  const Number before = goblin->health;
  goblin->take_damage(1000, "water");
  // Of the 1000, 300 are left after the aura. Against an element only half the goblin's defence of
  // 340 counts, so 300 - 170 = 130 are lost.
  EXPECT_EQ(goblin->health, before - (300 - 170));
  goblin->set_offset(4000);
  step();
  EXPECT_FALSE(goblin->is_inside_aura_elemental.at("water"));
  EXPECT_EQ(goblin->element_defense.at("water"), 0);
  EXPECT_FALSE(goblin->unit_area()->get_node<engine::Node2D>("SkillEffects/water")->visible);
  // The storm took this from the flame creep put beside it at 310.
  EXPECT_EQ(storm->element_defense.at("fire"), 35);
  storm->set_offset(8000);
  step();
  // Unlike the goblin, which drops to 0 on leaving, a creep with an aura of its own is not reset.
  EXPECT_EQ(storm->element_defense.at("fire"), 35) << "an aura creep keeps what it gained in another's aura";
  EXPECT_TRUE(storm->is_inside_aura_elemental.at("fire"));
}

TEST_F(AbilitiesTest, TheSkeletonKingsAuraRevivesSkeletonsOnly) {
  put(kSkelKing, 300);
  Unit* skel = put(kSkel, 320);
  Unit* goblin = put(kGoblin, 320);
  step();
  EXPECT_EQ(skel->skel_ress_chance, 100);
  EXPECT_EQ(goblin->skel_ress_chance, 0);
  // Moving out of the aura takes the chance back to 0, so it holds only while the skeleton stands
  // inside.
  skel->set_offset(5000);
  step();
  EXPECT_EQ(skel->skel_ress_chance, 0);
}

// Runs the necromancer's timer until it raises (49 in 100 per run).
Unit* raise_one(Unit& necro, RaisingHost& host) {
  // Fires the timeout by hand, so no game time passes. Two hundred misses in a row at 49 in 100
  // are practically impossible; should it happen, the caller gets null and has to check for it.
  for (int run = 0; run < 200 && host.bodies.empty(); ++run) necro.timer("DeadBodies")->timeout.emit();
  return host.bodies.empty() ? nullptr : host.bodies.front().get();
}

TEST_F(AbilitiesTest, ANecromancerRaisesACopyThatRunsHiddenToIt) {
  Unit* necro = put(kNecro, 600);
  step();
  CreepRecord* goblin = state->Units.find(kGoblin);
  // Every rarity holds just the goblin, so whichever list the raise draws from, the outcome is
  // known.
  state->card_common = state->card_uncommon = state->card_rare = state->card_legendary = {goblin};
  Unit* body = raise_one(*necro, *host);
  ASSERT_TRUE(body);
  // The body runs at 1100 through its own copy of the record. Writing that speed into the shared
  // record would make the player's later creeps of this kind run as fast.
  const CreepRecord& own = *state->Units.find(body->get_params().id);
  EXPECT_NE(own.stats.speed, 1100) << "the player's record is left as it was";
  EXPECT_EQ(body->get_params().stats.speed, 1100);
  EXPECT_TRUE(body->dead_body);
  EXPECT_FALSE(body->visible);
  EXPECT_EQ(necro->sprite()->animation(), "necro_dead_body");
  const double stood_at = necro->offset();
  // Long enough for the body to reach the necromancer, where it becomes visible and drops from
  // 1100 to 75, but too short for the necromancer to walk again.
  step(40);
  EXPECT_EQ(necro->offset(), stood_at) << "the speed floor does not move it while it raises";
  EXPECT_TRUE(body->found_necro);
  EXPECT_TRUE(body->visible);
  EXPECT_EQ(body->speed, 75);
  step(kStepsPerSecond);
  EXPECT_EQ(necro->speed, necro->default_speed);
  EXPECT_GT(necro->offset(), stood_at);
}

TEST_F(AbilitiesTest, ANecromancerInTheMysticModeStopsButRaisesNothing) {
  state->game_state = std::string(Constants::MYSTIC);
  Unit* necro = put(kNecro, 600);
  // Forty runs at 49 in 100 would almost surely raise something in another mode, so the empty list
  // is not luck; the animation shows that the skill did act.
  for (int run = 0; run < 40; ++run) necro->timer("DeadBodies")->timeout.emit();
  EXPECT_TRUE(host->bodies.empty());
  EXPECT_EQ(necro->sprite()->animation(), "necro_dead_body");
  EXPECT_EQ(necro->speed, 0);
}

TEST_F(AbilitiesTest, BossSkillsOnACreep) {
  // `cast` and `check` follow each other without a frame, so the values are those the skill leaves
  // at once. A cut is taken from the default: 2290 * 0.75 = 1717.5, also after the second call.
  // The four striking skills deal 3000 as an element, which only half the defence, 1145, reduces:
  // 1855 are lost and 3003 becomes 1148.
  struct Case {
    const char* name;
    std::function<void(Unit&)> cast;
    std::function<void(const Unit&)> check;
  };
  // Skel King: health 3003, attack 2290, defense 2290, speed 80, no element.
  const Case cases[] = {
      {"defence cut twice stays at 75 %", [](Unit& u) { u.reduce_defense(25); u.reduce_defense(25); },
       [](const Unit& u) { EXPECT_EQ(u.defense, 1717.5); }},
      {"attack cut", [](Unit& u) { u.reduce_attack(25); }, [](const Unit& u) { EXPECT_EQ(u.attack, 1717.5); }},
      {"thunder is light", [](Unit& u) { u.thunder(3000); },
       [](const Unit& u) { EXPECT_EQ(u.health, 3003 - (3000 - 1145)); EXPECT_TRUE(u.get_node<engine::Node2D>("Thunder")->visible); }},
      {"flame is fire", [](Unit& u) { u.flame(3000); },
       [](const Unit& u) { EXPECT_EQ(u.health, 1148); EXPECT_TRUE(u.get_node<engine::Node2D>("Flame")->visible); }},
      {"death is dark", [](Unit& u) { u.death(3000); },
       [](const Unit& u) { EXPECT_EQ(u.health, 1148); EXPECT_TRUE(u.get_node<engine::Node2D>("Death")->visible); }},
      {"light shows death", [](Unit& u) { u.light(3000); },
       [](const Unit& u) { EXPECT_EQ(u.health, 1148); EXPECT_TRUE(u.get_node<engine::Node2D>("Death")->visible); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Unit* creep = put(kSkelKing);
    c.cast(*creep);
    c.check(*creep);
    creep->queue_free();
    step();
  }
}

// A boss's speed cut of 25 leaves three quarters of the default speed, however small the default,
// and the speed floor does not lift it back.
TEST_F(AbilitiesTest, ASpeedCutLeavesThreeQuartersOfTheDefaultSpeed) {
  struct Case {
    std::int64_t kind;
    Number default_speed, cut;
  };
  // Three quarters of each default: 160 gives 120, 95 gives 71.25 with its fraction kept, and 80
  // gives 60.
  for (const Case& c : {Case{kGoblin, 160, 120}, Case{kStorm, 95, 71.25}, Case{kSkelKing, 80, 60}}) {
    SCOPED_TRACE(c.kind);
    Unit* creep = put(c.kind);
    ASSERT_EQ(creep->default_speed, c.default_speed);
    creep->reduce_speed(25);
    // The speed floor acts during a frame, so the cut is read only after one has run.
    step();
    EXPECT_EQ(creep->speed, c.cut);
    creep->queue_free();
    step();
  }
}

TEST_F(AbilitiesTest, AStunHoldsACreepBelowTheFloorUntilItEnds) {
  auto slow = creep_of(kGoblin);
  // Set before the creep joins the road, so that it starts with a speed under the floor of 40.
  slow->unit_params.stats.speed = 10;
  Unit* creep = path->add_child(std::move(slow));
  creep->stun();
  step();
  const double held_at = creep->offset();
  step(kStepsPerSecond);
  EXPECT_EQ(creep->offset(), held_at);
  EXPECT_TRUE(creep->paralyzed);
  // With the steps above this is just over two seconds, and the stun has to be over by then.
  step(kStepsPerSecond + 1);
  EXPECT_FALSE(creep->paralyzed);
  // The floor stays off while the creep is stunned; this further frame lets it lift the speed from
  // 10 to 40.
  step();
  EXPECT_EQ(creep->speed, 40) << "the floor acts again";
}

TEST_F(AbilitiesTest, ADyingCreepStandsStill) {
  Unit* goblin = put(kGoblin, 100);
  goblin->take_damage(1000000, "normal");
  // The creep is still read after these frames, so it has to stay in the tree for a while after
  // its death.
  step(5);
  EXPECT_EQ(goblin->offset(), 100);
}

TEST_F(AbilitiesTest, ClearSlowsACreepThenLetsItGo) {
  Unit* creep = put(kGoblin);
  // Taken before the clearing, because the creep is freed within the next second and the plain
  // pointer must not be used after that.
  engine::NodeRef<Unit> ref(creep);
  creep->clear();
  step();
  EXPECT_EQ(creep->speed, 40);
  step(kStepsPerSecond);
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace game
