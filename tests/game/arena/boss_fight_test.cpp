// The boss challenge opened from the hub as the intro opens it: its opening, a creep's hit on the
// boss, the win tested before the loss, the loss overlay and its way back to the hub, the Witch
// rule of the player's sends, and a whole fight from the hub to its prize at two time scales.

#include <gtest/gtest.h>

#include "engine/scene/animation_player.h"
#include "engine/scene/node_ref.h"
#include "engine/scene/timer.h"
#include "engine/ui/control.h"
#include "game/arena/arena_layout.h"
#include "game/battle/deck_sender.h"
#include "game/battle/unit_sender.h"
#include "game/creeps/card_prize_random.h"
#include "game/rewards/won_prize.h"
#include "tests/game/arena/arena_fixture.h"

namespace game {
namespace {

class BossFightTest : public ArenaTest {
 protected:
  // Leaves the fight with no sends by emptying each sender. It needs an open arena whose deck has
  // already made its senders.
  void spend_every_send() {
    for (UnitSender* sender : arena->deck()->senders()) sender->wave_total = 0;
  }
};

TEST_F(BossFightTest, OpeningSetsTheBossOnSlotOneAndADeckSenderPerDeckCreep) {
  // The deck must be set before the fight opens, since a sender is made for each creep on it.
  state->deck = {1, 2, 3};
  ASSERT_TRUE(open_boss("manhammer"));
  EXPECT_EQ(state->last_screen, "BOSS_BUTTON");
  EXPECT_EQ(state->game_state, Constants::BOSS_CHALLANGE);
  EXPECT_EQ(tree.nodes_in_group(BossChallenge::kGroup).size(), 1u);
  step();
  Tower* boss = arena->boss();
  ASSERT_TRUE(boss);
  EXPECT_EQ(boss->position, arena::boss_map().slots[0]);
  EXPECT_EQ(boss->health, 20000) << "the normal stats of the first boss";
  EXPECT_EQ(arena->deck()->senders().size(), 3u);
  // Senders keep the order of the deck, so index 1 belongs to creep 2.
  EXPECT_EQ(arena->deck()->senders()[1]->wave_total, state->Units.find(2)->wave_total);
  EXPECT_TRUE(arena->backdrop("1")->visible);
  EXPECT_FALSE(arena->backdrop("2")->visible);
}

TEST_F(BossFightTest, ALaterBossShowsItsBackdropAndAShadowBossItsShadowFigures) {
  BossProgress& yeti = *state->shadow_bosses.find("yeti");
  // Enabled first, because open_boss gives no fight when the hub refuses to start the boss.
  yeti.enable = true;
  ASSERT_TRUE(open_boss("yeti", true));
  step();
  EXPECT_TRUE(arena->backdrop("4")->visible);
  EXPECT_EQ(arena->boss()->health, state->shadow_bosses_stats.find("yeti")->health);
}

TEST_F(BossFightTest, ABossOfTwentyThousandFallsToOneHitOfTenThousandAndPaysTheFirstKill) {
  ASSERT_TRUE(open_boss("manhammer"));
  step();
  // The creep starts 90 pixels before the lane's end with a billion health, so the boss cannot
  // fell it before it strikes.
  walk_to_boss(1, 10000);
  // The winning fight frees itself, which would leave the plain arena pointer dangling. The
  // reference turns empty instead, and the loop uses that as its end, with 600 steps as the limit.
  engine::NodeRef<BossChallenge> fight(arena);
  for (int frame = 0; frame < 600 && fight; ++frame) step();
  EXPECT_FALSE(fight) << "the fight frees itself as the boss falls";
  WonPrize* prize = in_hub<WonPrize>();
  ASSERT_TRUE(prize);
  EXPECT_EQ(prize->props.gold, 100000);
  EXPECT_TRUE(state->bosses.find("manhammer")->completed);
  EXPECT_TRUE(state->bosses.find("wizard")->enable);
  EXPECT_FALSE(state->is_shadow);
  EXPECT_EQ(state->get_gold() >= 100000, true) << "the prize paid as it opened";
  // Reads the save back from storage, so an unlock that was changed in memory but not written
  // would fail here.
  const std::optional<PlayData> saved = save(tree).load_play_data();
  ASSERT_TRUE(saved);
  const engine::Variant* bosses = saved->data.as_dictionary().find("data")->as_dictionary().find("bosses");
  ASSERT_TRUE(bosses && bosses->array_ptr());
  const engine::Dictionary& first = bosses->array_ptr()->front().as_dictionary();
  EXPECT_EQ(first.find("name")->get_string(""), "Man Hammer");
  EXPECT_TRUE(first.find("completed")->get_bool(false)) << "the save holds the unlock";
}

TEST_F(BossFightTest, ARepeatWinShowsTheCardAndStaysInTheHub) {
  state->bosses.find("manhammer")->completed = true;
  ASSERT_TRUE(open_boss("manhammer"));
  step();
  // Setting the health directly skips the creep's walk; the next step is the one that finds the
  // boss fallen.
  arena->boss()->health = 0;
  step();
  CardPrizeRandom* card = in_hub<CardPrizeRandom>();
  ASSERT_TRUE(card);
  EXPECT_TRUE(state->Units.find(card->card_id)->own);
  EXPECT_EQ(decrypt(*state->daily_bosses.find("manhammer")), 1);
  EXPECT_EQ(state->game_state, Constants::BOSS_CHALLANGE);
  EXPECT_FALSE(in_hub<WonPrize>());
}

TEST_F(BossFightTest, TheBossAtZeroInTheFrameTheDeckRunsOutIsAWinNotALoss) {
  ASSERT_TRUE(open_boss("manhammer"));
  step();
  spend_every_send();
  // Both the win and the loss condition are put in place before a single step, so one frame meets
  // them together and the order of the two tests decides.
  arena->boss()->health = 0;
  // A win may free the fight along with its overlay, so the overlay is held by reference and
  // looked at below only if it still exists.
  engine::NodeRef<engine::Control> lost(arena->lost());
  step();
  EXPECT_TRUE(in_hub<WonPrize>());
  EXPECT_FALSE(lost && lost->visible);
}

TEST_F(BossFightTest, ASpentDeckWithNoCreepLeftLosesAndGoesBackToTheHub) {
  ASSERT_TRUE(open_boss("manhammer"));
  step();
  // One point of health is enough to lose: what counts is that no sends and no creeps are left.
  arena->boss()->health = 1;
  spend_every_send();
  step();
  EXPECT_TRUE(arena->lost()->visible);
  EXPECT_FALSE(arena->exit_timer()->is_stopped());
  GameModes* old_hub = hub();
  // The way back waits for the exit timer, so time has to run past kExitSeconds before a new hub
  // can be expected.
  run_game_time(arena::kExitSeconds + 0.2, 1);
  ASSERT_TRUE(hub());
  EXPECT_NE(hub(), old_hub) << "main_menu opened a new hub";
  EXPECT_TRUE(tree.nodes_in_group(BossChallenge::kGroup).empty());
  EXPECT_FALSE(state->bosses.find("manhammer")->completed);
}

TEST_F(BossFightTest, WithTheWitchOnTheDeckEveryOtherSendIsTheFrog) {
  state->deck = {1, 33};
  // Sets the flag on every record, so that the flags name the same two creeps as the deck list.
  for (CreepRecord& creep : state->Units) creep.is_on_deck = creep.id == 1 || creep.id == 33;
  ASSERT_TRUE(open_boss("manhammer"));
  step();
  arena->send_new_unit(1);
  arena->send_new_unit(33);
  // The newest send comes first: creep 1 was sent first, so it is the second entry here, and it
  // has become creep 10.
  const std::vector<Unit*> sent = creeps_on(arena->player_lane());
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0]->unit_params.id, 33) << "each send is the lane's first child";
  EXPECT_EQ(sent[1]->unit_params.id, 10);
}

TEST_F(BossFightTest, ABossSkillFlashesTheField) {
  ASSERT_TRUE(open_boss("manhammer"));
  step();
  // Goes through the whole table, so a row whose name has no matching animation fails here.
  for (const arena::FlashRow& row : arena::kFlashes) {
    arena->player_flash(row.name);
    EXPECT_EQ(arena->flash_player()->current_animation(), row.name);
  }
}

// ---- A whole fight from the hub ----------------------------------------------------------------

struct FightResult {
  // Counts physics steps, not frames, so the same limit means the same game time at both speeds.
  int steps = 0;
  bool won = false;
  std::int64_t gold = 0;
  bool completed = false;
};

// Lets a failed check print the whole result, and both results side by side when the two runs
// differ.
std::ostream& operator<<(std::ostream& out, const FightResult& r) {
  return out << "steps " << r.steps << ", won " << r.won << ", gold " << r.gold << ", completed " << r.completed;
}

class HubFightTest : public ArenaTest {
 protected:
  // The intro's way in: the hub starts the boss, the fight joins the hub, auto-send sends the deck.
  // The hub keeps the time scale at 1, so the faster run takes two physics steps a frame.
  FightResult fight_from_hub(int steps_per_frame) {
    state->deck = {1, 2, 3, 12};
    // Levels are stored encrypted, and they are raised before the fight opens so that the creeps
    // it sends already have them.
    for (std::int64_t id : state->deck) state->Units.find(id)->level = encrypt(30);
    state->idle_auto = true;
    EXPECT_TRUE(open_boss("manhammer"));
    engine::NodeRef<BossChallenge> fight(arena);
    FightResult result;
    // The second fight starts with the gold of the first still in hand, so the result is the
    // difference and not the total.
    const std::int64_t gold = state->get_gold();
    // Ends as soon as the fight frees itself. The limit of 18000 steps, 300 seconds at 60 a
    // second, stops a fight that does not finish, which then shows as not won.
    while (fight && result.steps < 60 * 300) {
      // One frame whose length is a whole number of physics steps: with 2, the tree gets twice the
      // time in a single frame.
      services.step(1, engine::SceneTree::kPhysicsStep * steps_per_frame);
      result.steps += steps_per_frame;
    }
    result.won = in_hub<WonPrize>() != nullptr;
    result.gold = state->get_gold() - gold;
    result.completed = state->bosses.find("manhammer")->completed;
    return result;
  }
};

TEST_F(HubFightTest, TheFirstBossFallsToTheDeckAtOneAndAtTwoStepsAFrame) {
  const FightResult once = fight_from_hub(1);
  EXPECT_TRUE(once.won) << once;
  EXPECT_EQ(once.gold, 100000) << once;
  EXPECT_TRUE(once.completed);

  // Back to the hub with the boss not yet beaten, and the same fight twice as fast.
  game->main_menu();
  step();
  // The first run left the boss completed. Without this reset the second win would be a repeat
  // win, with a card instead of the 100000 gold, and the comparison would fail.
  state->bosses = default_boss_chain();
  const FightResult twice = fight_from_hub(2);
  // Only the outcome must match. The step counts are printed but not compared, since the two runs
  // may end on different steps.
  EXPECT_EQ(twice.won, once.won) << once << " / " << twice;
  EXPECT_EQ(twice.gold, once.gold) << once << " / " << twice;
  EXPECT_EQ(twice.completed, once.completed);
}

}  // namespace
}  // namespace game
