// The PVP fight with an opponent's document fields: its opening, the opponent's sends (the Witch
// rule, one per spawn timer, all of the deck), the draw with the player's sends left, the victory
// written once and the zones closed after it, the opponent's raised body on the opponent's side,
// and the hand-over to the result screen with the score the fight opened with.

#include <gtest/gtest.h>

#include <set>

#include "engine/2d/area2d.h"
#include "engine/scene/node_ref.h"
#include "engine/scene/timer.h"
#include "game/arena/arena_layout.h"
#include "game/arena/pvp_result_input.h"
#include "game/battle/collision_layers.h"
#include "game/battle/deck_sender.h"
#include "game/battle/unit_sender.h"
#include "game/data/rune_catalogue.h"
#include "tests/game/arena/arena_fixture.h"

namespace game {
namespace {

// The result screen as the PVP folder will build it: it records what the fight hands it.
class ResultProbe : public engine::Control, public PvpResultInput {
 public:
  ResultProbe() : engine::Control("ResultPVPMatch") {}
  // Keeps the values as members so that a test can compare them after the fight that passed them
  // has been freed.
  void set_result_input(Number initial_score, const OpponentInfo& info, Number enemy_score) override {
    score = initial_score;
    opponent = info;
    enemy = enemy_score;
  }
  // Both start at -1, which no test expects, so a hand-over that never came fails the comparisons.
  Number score = -1, enemy = -1;
  OpponentInfo opponent;
};

class PvpFightTest : public ArenaTest {
 protected:
  // The opponent's sends taken so far, of a deck of `total` sends.
  std::int64_t spawned(std::int64_t total) const {
    // Adds up the waves left in the opponent's list and takes them from `total`, so the caller has
    // to pass the full sum for the same deck: with two kinds, both wave totals.
    std::int64_t left = 0;
    for (const arena::SendEntry& entry : arena->opponent_sends()) left += entry.wave;
    return total - left;
  }
  // Runs frames and notes the kind of every creep seen on the opponent's lane.
  void run_watching(double seconds) {
    // The lane is read after every frame, not once at the end, because a creep may come and go
    // within the run.
    for (int frame = 0; frame < int(seconds * 60); ++frame) {
      step();
      for (Unit* creep : creeps_on(arena->opponent_lane())) seen.insert(creep->unit_params.id);
    }
  }
  std::set<std::int64_t> seen;
};

TEST_F(PvpFightTest, OpeningBuildsBothDungeonsAndSendsThePlayersDeckByItself) {
  // The dungeon starts with the marks of an earlier fight: opening has to raise the count from 1
  // to 2 and drop the old "red" victory.
  state->player_dungeon.times_played = 1;
  state->player_dungeon.victory = "red";
  state->player_dungeon.towers.values[0] = {3, "fire"};
  ASSERT_TRUE(open_pvp({1, 2}));
  EXPECT_EQ(state->last_screen, "PVP_BUTTON");
  EXPECT_EQ(state->player_dungeon.times_played, 2);
  EXPECT_FALSE(state->player_dungeon.victory);
  EXPECT_TRUE(state->idle_auto);
  EXPECT_FALSE(arena->deck()->visible);
  step();
  ASSERT_TRUE(boss_of_team(Constants::BLUE));
  ASSERT_TRUE(boss_of_team(Constants::RED));
  // A boss's team names the side that attacks it, so the blue boss is the opponent's and the red
  // one the player's.
  EXPECT_EQ(boss_of_team(Constants::BLUE)->position, arena::duel_map().slots[0]);
  EXPECT_EQ(boss_of_team(Constants::RED)->position, arena::duel_map().slots[5]);
  EXPECT_EQ(tree.nodes_in_group("towers").size(), 10u);
  Tower* own_first = nullptr;
  // Looked up by place, since the group holds the towers of both dungeons; slot 6 takes the
  // player's first stored tower, values[0].
  for (engine::Node* node : tree.nodes_in_group("towers"))
    if (auto* tower = dynamic_cast<Tower*>(node); tower->position == arena::duel_map().slots[6]) own_first = tower;
  ASSERT_TRUE(own_first);
  EXPECT_EQ(own_first->team, Constants::RED);
  EXPECT_EQ(own_first->type, "fire");
  EXPECT_EQ(own_first->damage, 480) << "160 per level";
}

TEST_F(PvpFightTest, TheOpponentSendsAtThePaceOfThePlayersSendButtons) {
  ASSERT_TRUE(open_pvp({1}, {}));
  const double countdown = UnitSender::countdown_seconds(arena->data_units().find(1)->respawn_time, false);
  const std::int64_t total = arena->data_units().find(1)->wave_total;
  step();
  EXPECT_EQ(spawned(total), 1);
  // At 0.8 of the countdown the second send must still be waiting; 0.4 more makes 1.2 countdowns,
  // past the first run of the timer but short of the second.
  run_watching(countdown * 0.8);
  EXPECT_EQ(spawned(total), 1) << "one spawn per run of the spawn timer";
  run_watching(countdown * 0.4);
  EXPECT_EQ(spawned(total), 2) << "the timer runs as long as the player's Goblin button";
}

TEST_F(PvpFightTest, TheOpponentSpawnsItsWholeDeckWithTheWitchRule) {
  ASSERT_TRUE(open_pvp({1, 33}, {}));
  const CreepTable& units = arena->data_units();
  const std::int64_t total = units.find(1)->wave_total + units.find(33)->wave_total;
  // Two countdowns more than there are sends, so the last send does not fall on the edge of the
  // run.
  run_watching(UnitSender::countdown_seconds(units.find(33)->respawn_time, false) * double(total + 2));
  EXPECT_EQ(spawned(total), total);
  // Kind 1 is on the deck but must not be seen: beside the Witch, kind 33, it walks as kind 10.
  EXPECT_EQ(seen, (std::set<std::int64_t>{10, 33})) << "every other creep spawns as the frog";
  for (Unit* creep : creeps_on(arena->opponent_lane())) {
    EXPECT_EQ(creep->team, Constants::RED);
    EXPECT_EQ(creep->id, creep->unit_params.id) << "the opponent's creeps carry their own id";
  }
}

TEST_F(PvpFightTest, AnOpponentWithoutADeckDrawsAsSoonAsTheFieldIsEmptyWhateverThePlayerHasLeft) {
  ASSERT_TRUE(open_pvp({}, {1, 2}));
  step();
  EXPECT_EQ(state->player_dungeon.victory, "draw");
  EXPECT_GT(arena->deck()->get_units_remaining(), 0);
}

TEST_F(PvpFightTest, TheFirstBossToFallDecidesAndNeitherZoneTakesACreepAfterwards) {
  ASSERT_TRUE(open_pvp({1}, {}));
  step();
  Tower* own = boss_of_team(Constants::RED);
  Tower* theirs = boss_of_team(Constants::BLUE);
  // Both bosses fall with no frame between them, so the second fall meets a fight that is already
  // decided.
  own->take_damage(own->health + 1, false, false);
  theirs->take_damage(theirs->health + 1, false, false);
  EXPECT_EQ(state->player_dungeon.victory, "red") << "the later hit does not turn the fight over";
  const Number health = theirs->health;
  walk_to_boss(1, 50, 60);
  step(30);
  EXPECT_EQ(theirs->health, health) << "the zone ignores creeps once the fight is decided";
}

TEST_F(PvpFightTest, ClearedCreepsLeaveTheFieldUnseen) {
  ASSERT_TRUE(open_pvp({1}, {1}));
  step(3);
  std::vector<Unit*> field = creeps_on(arena->opponent_lane());
  // With an empty field the loop below would check nothing and still pass.
  ASSERT_FALSE(field.empty());
  boss_of_team(Constants::BLUE)->take_damage(1000000000, false, false);
  EXPECT_EQ(state->player_dungeon.victory, "blue");
  // No frame has run since the boss fell: the pointers taken before are still good, and the layer
  // has to be cleared within the hit itself.
  for (Unit* creep : field) EXPECT_EQ(creep->unit_area()->collision_layer, collision::kNone);
}

TEST_F(PvpFightTest, TheOpponentsRaisedBodyFightsForTheOpponentAndTheFightStillEnds) {
  ASSERT_TRUE(open_pvp({}, {}));
  // Filled before the body is added, because the body is expected to carry this table from the
  // start.
  arena->enemy_runes = build_rune_table();
  RuneTable& runes = arena->enemy_runes;
  runes.find(7002)->created = true;
  // Not yet decided: the opponent's deck is spent but a body walks.
  CreepRecord record = *arena->data_units().find(2);
  record.stats.speed = 400;
  // Added before the first frame, since an empty field with no sends left would be a draw at once.
  arena->add_new_enemy_unit(record, nullptr);
  const std::vector<Unit*> bodies = creeps_on(arena->opponent_lane());
  ASSERT_EQ(bodies.size(), 1u);
  EXPECT_EQ(bodies[0]->team, Constants::RED);
  ASSERT_TRUE(bodies[0]->enemy_runes);
  EXPECT_TRUE(bodies[0]->enemy_runes->find(7002)->created);
  // The reference turns false once the body is freed, which the plain pointer could not tell.
  engine::NodeRef<Unit> body(bodies[0]);
  for (int frame = 0; frame < 60 * 60 && !state->player_dungeon.victory; ++frame) step();
  EXPECT_FALSE(body) << "the body reached the player's boss and was freed";
  EXPECT_EQ(state->player_dungeon.victory, "draw");
}

TEST_F(PvpFightTest, ADecidedFightHandsTheOpeningScoreToTheResultScreen) {
  // Registered under the result scene's path before the fight opens, so the hand-over builds the
  // probe in place of the real screen.
  tree.scenes().add(std::string(scene_path::kResultPvpMatch), [] { return std::make_unique<ResultProbe>(); });
  state->pvpScore = 512;
  ASSERT_TRUE(open_pvp({}, {}));
  step();
  ASSERT_EQ(state->player_dungeon.victory, "draw");
  EXPECT_FALSE(arena->transition_timer()->is_stopped());
  engine::NodeRef<BossChallenge> fight(arena);
  // Runs 0.2 seconds past the transition, so the timer has fired and the fight has left the tree.
  run_game_time(arena::kTransitionSeconds + 0.2, 1);
  EXPECT_FALSE(fight);
  ResultProbe* result = nullptr;
  for (engine::Node* child : game->scenes()->children())
    if (auto* found = dynamic_cast<ResultProbe*>(child)) result = found;
  ASSERT_TRUE(result);
  EXPECT_EQ(result->score, 512);
  EXPECT_EQ(result->enemy, 640);
  EXPECT_EQ(result->opponent.name, "Rival");
  EXPECT_EQ(result->opponent.boss, "manhammer");
  EXPECT_EQ(state->player_dungeon.victory, "draw") << "the result reads it";
}

}  // namespace
}  // namespace game
