#include "game/arena/arena_layout.h"

#include "game/battle/map_layout.h"
#include "game/battle/tower_looks.h"

namespace game::arena {
namespace {

// A boss's zone: a box across the lane's last `depth` pixels, which come from the left.
engine::Rect2 zone_before(engine::Vector2 end, double depth) { return {{end.x - depth, end.y - 15}, {depth, 30}}; }

// How far each map's lane runs inside its boss's reach before it meets the boss's zone. A boss shot
// takes a few frames to land, so this stretch decides what share of a deck's creeps the boss can
// stop: long enough that the boss fells some, short enough that a deck of the player's level gets
// through in numbers. The PVP arena's is shorter, as a PVP boss loses only the creep's attack per
// hit (the challenge's boss twice that) and the dungeon's towers stand along the lane as well.
constexpr double kBossStretch = 44;
constexpr double kDuelBossStretch = 40;
constexpr double kZoneReach = 30;  // the zone's depth along the lane

// A lane's last point: `stretch` pixels into the reach of the boss standing at `boss`, coming from
// the left on the boss's row.
constexpr engine::Vector2 lane_end(engine::Vector2 boss, double stretch) {
  return {boss.x - tower_look::kBossReach + stretch, boss.y};
}

// Out of every slot's way: the boss challenge has a single boss.
constexpr engine::Vector2 kUnused{-200, -200};

}  // namespace

engine::Vector2 turned_about_centre(engine::Vector2 p) {
  const engine::Vector2 centre = kPlayArea.position + kPlayArea.size / 2;
  return centre * 2 - p;
}

ArenaMap boss_map() {
  ArenaMap map;
  const engine::Vector2 boss{288, 200};
  map.player_lane.points = {{40, 812}, {40, 780}, {536, 780}, {536, 680}, {40, 680}, {40, 580}, {536, 580},
                            {536, 480}, {30, 480}, {30, boss.y}, lane_end(boss, kBossStretch)};
  map.slots.fill(kUnused);
  map.slots[0] = boss;
  map.opponent_boss_zone = zone_before(map.player_lane.points.back(), kZoneReach);
  map.player_boss_zone = {kUnused, {1, 1}};
  map.reveal_zone = {{0, 590}, {576, 20}};
  return map;
}

ArenaMap duel_map() {
  ArenaMap map;
  const engine::Vector2 boss{288, 190};
  map.player_lane.points = {{40, 812}, {40, boss.y}, lane_end(boss, kDuelBossStretch)};
  map.slots = {{boss, {110, 400}, {110, 300}, {160, 120}, {200, 400}}};
  for (std::size_t i = 0; i < 5; ++i) map.slots[i + 5] = turned_about_centre(map.slots[i]);
  for (engine::Vector2 p : map.player_lane.points) map.opponent_lane.points.push_back(turned_about_centre(p));
  map.opponent_boss_zone = zone_before(map.player_lane.points.back(), kZoneReach);
  const engine::Rect2 zone = map.opponent_boss_zone;
  map.player_boss_zone = {turned_about_centre(zone.position + zone.size), zone.size};
  map.reveal_zone = {{0, kDungeonsBorder - 10}, {576, 20}};
  return map;
}

}  // namespace game::arena
