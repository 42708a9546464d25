// The raid screen run headless: hits on the dragon reach the score, the run ends once the timer is
// out and the field empty, the reward window pays its row once and the hub opens again.

#include <gtest/gtest.h>

#include "engine/2d/path2d.h"
#include "engine/scene/timer.h"
#include "engine/ui/label.h"
#include "game/state/utils.h"
#include "game/modes/game_modes.h"
#include "game/raid/dragon_raid.h"
#include "game/raid/dragon_reward.h"
#include "game/raid/raid_layout.h"
#include "tests/game/battle/battle_fixture.h"

namespace game {
namespace {

// Plays the raid screen at 60 steps a second and reads the results from the shared state. The raid
// sets itself up as open_raid adds it, without a step; creeps then walk the path and hit the
// dragon, whose health falls as the score rises, with the level following. Once time is out and
// the field is empty, the raid gets a reward window as its child, which pays and after a delay
// gives way to the hub. Changes to the creep records have to come before open_raid, as the first
// creep spawns at once.
class RaidRunTest : public BattleTest {
 protected:
  DragonRaid& open_raid() {
    state->game_state = std::string(Constants::GAME_MODE_SELECTION);
    auto raid = tree.scenes().instance_as<DragonRaid>(std::string(scene_path::kDragonRaid));
    EXPECT_TRUE(raid);
    DragonRaid* out = game->scenes()->add_child(std::move(raid));
    return *out;
  }

  DragonReward* reward_window(DragonRaid& raid) const {
    for (engine::Node* child : raid.children())
      if (auto* window = dynamic_cast<DragonReward*>(child)) return window;
    return nullptr;
  }

  // Runs until the reward window shows, at most `seconds` of game time.
  DragonReward* run_to_reward(DragonRaid& raid, double seconds) {
    // Returns null when the time is up before a window shows, so callers assert the result.
    for (int frame = 0; frame < seconds * 60 && !reward_window(raid); ++frame) step();
    return reward_window(raid);
  }

  bool hub_open() const {
    for (engine::Node* child : game->scenes()->children())
      if (dynamic_cast<GameModes*>(child) && !child->is_queued_for_deletion()) return true;
    return false;
  }
};

TEST_F(RaidRunTest, WithCreepThirtyThreeOnTheDeckThreeInFourAreCreepTen) {
  state->deck = {1, 2, 3, 4};
  // The rule goes by each record's is_on_deck flag: 33 gets in below without being in deck. With
  // the flags cleared the plain deck is used; with 33 flagged the deck's own creeps drop out.
  for (CreepRecord& record : state->Units) record.is_on_deck = false;
  EXPECT_EQ(raid::spawn_choices(*state), state->deck);
  state->Units.find(33)->is_on_deck = true;
  EXPECT_EQ(raid::spawn_choices(*state), (std::vector<std::int64_t>{10, 10, 10, 33}));
}

TEST_F(RaidRunTest, OpeningSetsTheRaidUpAndPutsTheDragonOnSlotOne) {
  // Leftovers of an earlier raid: the count goes on from 1 to 2, while the score of 777 must be
  // wiped.
  state->dragon_raid.times_played = 1;
  state->dragon_raid.dragon_score = 777;
  DragonRaid& raid = open_raid();
  EXPECT_EQ(state->game_state, Constants::DRAGON_RAID);
  EXPECT_EQ(state->last_screen, "DRAGON_BUTTON");
  EXPECT_EQ(state->dragon_raid.times_played, Number(2));
  EXPECT_EQ(state->dragon_raid.dragon_score, Number(0));
  EXPECT_EQ(state->dragon_raid.dragon_level, Number(1));
  ASSERT_TRUE(raid.dragon());
  EXPECT_EQ(raid.dragon()->tower_position, raid::kSlot1);
  EXPECT_EQ(raid.path()->child_count(), 1u);  // the first creep comes at once
  EXPECT_EQ(tree.nodes_in_group("dead_bodies_node").size(), 1u);
}

TEST_F(RaidRunTest, ARaidRunsToItsRewardPaysItsRowOnceAndReturnsToTheHub) {
  DragonRaid& raid = open_raid();
  const std::int64_t gems = state->get_gems(), stones = state->get_dragon_stone();
  // The extra 60 seconds are for creeps still on the path when the timer runs out, as the window
  // waits for an empty field.
  DragonReward* window = run_to_reward(raid, raid::kRaidSeconds + 60);
  ASSERT_TRUE(window);
  EXPECT_TRUE(tree.nodes_in_group("Creeps").empty());
  EXPECT_TRUE(state->dragon_raid_end);

  const Number score = state->dragon_raid.dragon_score;
  ASSERT_GT(score, Number(0));
  EXPECT_EQ(state->dragon_raid.high_score, score.truncated());
  ASSERT_TRUE(raid.dragon());
  // This holds as long as the dragon has not been refilled, since a refill sets health and
  // max_health to the same new value.
  EXPECT_EQ(raid.dragon()->max_health - raid.dragon()->health, score);  // health falls by what the score gains
  const raid::Reward reward = raid::raid_reward(score, state->dragon_reward_table);
  EXPECT_EQ(state->get_gems() - gems, reward.gem);
  EXPECT_EQ(state->get_dragon_stone() - stones, reward.dragon_stone);
  EXPECT_EQ(window->amount(3)->text, Utils::format_number(Number(reward.gem)));

  // Levels caught up with the score one step at a time, and stop with it.
  raid::DragonLevel expected;
  while (expected.step(score)) {}
  // With one rise a frame, the climb from level 1 takes one frame fewer than the level reached;
  // the rest is margin.
  step(expected.level + 2);
  EXPECT_EQ(state->dragon_raid.dragon_level, Number(expected.level));

  step(static_cast<int>(raid::kRewardSeconds * 60) + 5);
  EXPECT_EQ(state->get_gems() - gems, reward.gem);  // paid once
  EXPECT_TRUE(tree.nodes_in_group("dragon_raid").empty());
  EXPECT_TRUE(hub_open());
}

TEST_F(RaidRunTest, ARaidThatScoresNothingPaysNothingAndStillEnds) {
  // Without attack the hits add nothing, so the score stays 0, no reward row applies and the
  // window shows zeros. The raid must still end by its timer and the empty field.
  for (CreepRecord& record : state->Units) record.stats.attack = 0;
  DragonRaid& raid = open_raid();
  const std::int64_t gems = state->get_gems(), stones = state->get_dragon_stone();
  DragonReward* window = run_to_reward(raid, raid::kRaidSeconds + 60);
  ASSERT_TRUE(window);
  EXPECT_EQ(state->dragon_raid.dragon_score, Number(0));
  EXPECT_EQ(state->get_gems(), gems);
  EXPECT_EQ(state->get_dragon_stone(), stones);
  for (std::size_t row = 0; row < 4; ++row) EXPECT_EQ(window->amount(row)->text, "0");
  step(static_cast<int>(raid::kRewardSeconds * 60) + 5);
  EXPECT_TRUE(hub_open());
}

TEST_F(RaidRunTest, APoisonousHitAddsItsHalfOnceMoreAndEachTickOfItsStackUntilTheEnd) {
  for (CreepRecord& record : state->Units) record.stats.attack = 0;  // the spawn loop's creeps add nothing
  DragonRaid& raid = open_raid();
  step();
  auto made = std::make_unique<Unit>();
  made->unit_params = *state->Units.find(1);
  Unit* creep = raid.path()->add_child(std::move(made));
  creep->attack = 1000;
  creep->poison_attack = true;
  creep->tick_timeout = 2;
  // Placed 5 short of the path's end so that the hit falls within the next two frames.
  creep->set_offset(raid.path()->length() - 5);
  step(2);
  EXPECT_EQ(state->dragon_raid.dragon_score, Number(1500));  // D and its half D'
  // tick_timeout is 2, so 2 * 60 frames and 2 to spare hold one tick: 1500 + 500 = 2000.
  step(2 * 60 + 2);
  EXPECT_EQ(state->dragon_raid.dragon_score, Number(2000));  // one tick of 500
  ASSERT_TRUE(raid.dragon());
  EXPECT_EQ(raid.dragon()->max_health - raid.dragon()->health, state->dragon_raid.dragon_score);
  state->dragon_raid_end = true;  // as once the end has been processed
  // Long enough for another tick, which would make 2500 if the end flag did not stop it.
  step(2 * 60 + 2);
  EXPECT_EQ(state->dragon_raid.dragon_score, Number(2000));  // ticks after the end add nothing
}

TEST_F(RaidRunTest, ASpentDragonIsRefilledWithFiveTimesTenToTheFifteen) {
  DragonRaid& raid = open_raid();
  ASSERT_TRUE(raid.dragon());
  Tower& dragon = *raid.dragon();
  EXPECT_EQ(dragon.health, Number(5'000'000'000LL));
  // Takes the whole 5e9 of health at once; the refill is a million times that and raises
  // max_health with it.
  dragon.update_health(dragon.health);
  EXPECT_EQ(dragon.health, Number(5'000'000'000'000'000LL));
  EXPECT_EQ(dragon.max_health, dragon.health);
  EXPECT_EQ(dragon.base_dragon_damage, Number(350'000));
}

TEST_F(RaidRunTest, TheFlyingDragonPassesTwiceAndThenTheDragonShows) {
  DragonRaid& raid = open_raid();
  ASSERT_TRUE(raid.dragon());
  EXPECT_FALSE(raid.dragon()->visible);
  // One pass takes kFlySeconds, and the two extra frames carry the run past its end. fly counts
  // the finished passes; the dragon that takes the hits stays hidden until the second.
  step(static_cast<int>(raid::kFlySeconds * 60) + 2);
  EXPECT_EQ(raid.fly, 1);
  EXPECT_FALSE(raid.dragon()->visible);
  step(static_cast<int>(raid::kFlySeconds * 60) + 2);
  EXPECT_EQ(raid.fly, 2);
  EXPECT_TRUE(raid.dragon()->visible);
  EXPECT_FALSE(raid.get_node("FlyingDragon"));
}

}  // namespace
}  // namespace game
