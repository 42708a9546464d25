// Each lane of both arena maps meets its boss only where it ends: a creep walked from the lane's
// start hits its boss once, at the lane's last stretch, and the lane stays out of that boss's reach
// until then. A zone takes only the creeps that attack its boss.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/node_ref.h"
#include "game/arena/arena_layout.h"
#include "game/battle/tower_looks.h"
#include "tests/game/arena/arena_fixture.h"

namespace game {
namespace {

// A creep's own radius: a zone or a range takes it once the two overlap.
constexpr double kCreepRadius = 20;
// How far before its end a lane may meet its zone, and how long it may run in its boss's reach.
constexpr double kLastStretch = 80;

struct LaneCase {
  const char* name;
  bool pvp;
  std::string_view team;  // the creep's team: the player's lane for "blue", the opponent's for "red"
};

std::ostream& operator<<(std::ostream& out, const LaneCase& c) { return out << c.name; }

const LaneCase kLanes[] = {
    {"boss challenge", false, Constants::BLUE},
    {"PVP, the player's lane", true, Constants::BLUE},
    {"PVP, the opponent's lane", true, Constants::RED},
};

class LaneEndTest : public ArenaTest, public ::testing::WithParamInterface<LaneCase> {
 protected:
  BossChallenge* open(const LaneCase& c) {
    if (!c.pvp) return open_boss("manhammer");
    return open_pvp({}, {});
  }
  engine::Path2D* lane(const LaneCase& c) const {
    return c.team == Constants::RED ? arena->opponent_lane() : arena->player_lane();
  }
  Tower* attacked_boss(const LaneCase& c) const {
    if (!c.pvp) return arena->boss();
    return boss_of_team(c.team);
  }
  // A creep that no shot fells, walked from the lane's start.
  Unit* walker(const LaneCase& c) {
    auto creep = std::make_unique<Unit>();
    creep->unit_params = *state->Units.find(1);
    creep->unit_params.stats.health = 1000000000000;
    creep->unit_params.stats.attack = 100;
    creep->team = std::string(c.team);
    return lane(c)->add_child(std::move(creep));
  }
};

TEST_P(LaneEndTest, ACreepHitsItsBossOnlyAtTheLanesEnd) {
  const LaneCase& c = GetParam();
  ASSERT_TRUE(open(c));
  // On the field before the first frame, so the PVP fight without sends is not drawn at once.
  engine::NodeRef<Unit> creep(walker(c));
  Tower* boss = attacked_boss(c);
  ASSERT_TRUE(boss);
  const Number health = boss->health;
  double reached = 0;
  for (int frame = 0; frame < 60 * 60 && creep; ++frame) {
    reached = creep->offset();
    step();
    if (boss->health != health) break;
  }
  const double length = lane(c)->length();
  EXPECT_FALSE(creep) << "the creep hit and left";
  EXPECT_LT(boss->health, health);
  EXPECT_GT(reached, length - kLastStretch) << "hit " << reached << " px along a lane of " << length;
}

TEST_P(LaneEndTest, TheLaneStaysOutOfItsBossesReachUntilItsLastStretch) {
  const LaneCase& c = GetParam();
  const arena::ArenaMap map = c.pvp ? arena::duel_map() : arena::boss_map();
  const std::vector<engine::Vector2>& points =
      c.team == Constants::RED ? map.opponent_lane.points : map.player_lane.points;
  const engine::Vector2 boss = c.team == Constants::RED ? map.slots[5] : map.slots[0];
  const engine::Path2D path("Lane", points);
  double first_in_reach = -1;
  for (double at = 0; at <= path.length() && first_in_reach < 0; at += 1) {
    const engine::Vector2 p = path.sample(at);
    if (std::hypot(p.x - boss.x, p.y - boss.y) < tower_look::kBossReach + kCreepRadius) first_in_reach = at;
  }
  EXPECT_GE(first_in_reach, 0) << "the lane ends inside the reach";
  EXPECT_GT(first_in_reach, path.length() - kLastStretch) << "in the boss's reach from " << first_in_reach << " of "
                                                          << path.length() << " px";
}

INSTANTIATE_TEST_SUITE_P(BothMaps, LaneEndTest, ::testing::ValuesIn(kLanes));

// A creep standing in the zone of its own side's boss: the player's creep in the player's zone,
// in both modes.
TEST_F(ArenaTest, AZoneTakesOnlyTheCreepsThatAttackItsBoss) {
  for (const bool pvp : {false, true}) {
    SCOPED_TRACE(pvp ? "PVP" : "boss challenge");
    ASSERT_TRUE(pvp ? open_pvp({}, {}) : open_boss("manhammer"));
    step();
    Tower* boss = pvp ? boss_of_team(Constants::BLUE) : arena->boss();
    const Number health = boss->health;
    const engine::Rect2 zone = (pvp ? arena::duel_map() : arena::boss_map()).player_boss_zone;
    const engine::Vector2 at = zone.position + zone.size / 2;
    auto* spot = arena->player_lane()->parent()->add_child_new<engine::Path2D>(
        "Spot", std::vector<engine::Vector2>{at, at + engine::Vector2{1, 0}});
    auto creep = std::make_unique<Unit>();
    creep->unit_params = *state->Units.find(1);
    engine::NodeRef<Unit> standing(spot->add_child(std::move(creep)));
    step(3);
    EXPECT_TRUE(standing) << "the creep is still on the field";
    EXPECT_EQ(boss->health, health);
    arena->queue_free();
    step();
  }
}

}  // namespace
}  // namespace game
