#pragma once
// The arena's maps and timer lengths. The boss challenge winds the player's lane across the lower
// field and up to the boss; the PVP arena runs two lanes, the player's up the left to the opponent's
// dungeon at the top, the opponent's down the right to the player's dungeon at the bottom. A lane
// comes into its boss's reach only on its last stretch, where it meets the boss's zone.

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace game::arena {

struct Lane {
  std::vector<engine::Vector2> points;  // empty: the map has no such lane
};

// One arena map. Slot n is slots[n - 1]: 1 the opponent's boss (the boss of the challenge), 2-5 its
// towers along the player's lane; 6 the player's boss, 7-10 the player's towers along the opponent's
// lane. Each lane ends in the zone of the boss it attacks; the reveal zone is the band a lane crosses
// on the way, where an invisible creep shows.
struct ArenaMap {
  Lane player_lane;
  Lane opponent_lane;
  std::array<engine::Vector2, 10> slots;
  engine::Rect2 opponent_boss_zone;  // where the player's lane ends
  engine::Rect2 player_boss_zone;    // where the opponent's lane ends
  engine::Rect2 reveal_zone;
};

// The boss challenge: one long lane that winds through the lower field, out of the boss's reach, and
// turns up to the boss only for its last stretch. The boss map has no towers and no player's boss:
// its slots past the first and its player's zone stand off the lane.
ArenaMap boss_map();

// The PVP arena: the opponent's dungeon fills the top half, the player's the bottom half, and each
// half is the other turned about the field's centre, so both decks meet the same lane, towers and
// boss reach. The player's lane climbs the left edge past its own dungeon and the opponent's towers,
// then turns right to the opponent's boss; the opponent's lane does the same from the top right.
ArenaMap duel_map();

// The point of the other half that `p` stands for.
engine::Vector2 turned_about_centre(engine::Vector2 p);

// The PVP arena's halves: the opponent's dungeon above this line is drawn on its own ground.
inline constexpr double kDungeonsBorder = 444;

// The five backdrops by the fought boss's chain index: "1" for 0-4, "2" for 5-9, "4" for 10-14,
// "3" for 15-17.
struct BackdropRow {
  std::string_view name;
  std::size_t first_index;  // the lowest boss index it stands for
  engine::Color ground;
  engine::Color road;
};
inline constexpr std::array<BackdropRow, 4> kBackdrops{{
    {"1", 0, engine::Color::rgb8(70, 96, 60), engine::Color::rgb8(150, 120, 80)},
    {"2", 5, engine::Color::rgb8(60, 72, 100), engine::Color::rgb8(130, 130, 150)},
    {"4", 10, engine::Color::rgb8(96, 58, 48), engine::Color::rgb8(170, 110, 70)},
    {"3", 15, engine::Color::rgb8(44, 36, 60), engine::Color::rgb8(110, 90, 130)},
}};
// The PVP arena's ground (the player's half) and the opponent's half.
inline constexpr BackdropRow kDuelBackdrop{"Duel", 0, engine::Color::rgb8(56, 78, 96), engine::Color::rgb8(146, 124, 90)};
inline constexpr engine::Color kOpponentGround = engine::Color::rgb8(96, 60, 60);

// A dungeon's look by its level (2 to 5; level 1 shows none): decor pieces around its boss, drawn
// "Sprites/Maps/Decor/<kind>.png", placed relative to the boss's slot.
struct DecorPiece {
  std::string_view kind;
  engine::Vector2 offset;
};
struct DungeonDecor {
  int level;
  std::array<DecorPiece, 4> pieces;
};
inline constexpr std::array<DungeonDecor, 4> kDungeonDecor{{
    {2, {{{"rock", {-70, -10}}, {"rock", {70, -10}}, {"bush", {-110, 20}}, {"bush", {110, 20}}}}},
    {3, {{{"grave", {-70, -10}}, {"grave", {70, -10}}, {"rock", {-110, 20}}, {"rock", {110, 20}}}}},
    {4, {{{"bones", {-70, -10}}, {"bones", {70, -10}}, {"lava", {-110, 20}}, {"lava", {110, 20}}}}},
    {5, {{{"crystal", {-70, -10}}, {"crystal", {70, -10}}, {"bones", {-110, 20}}, {"bones", {110, 20}}}}},
}};

// The skill flashes a boss's skill plays over the field: a tint that fades.
struct FlashRow {
  std::string_view name;
  engine::Color tint;
  double seconds;
};
inline constexpr std::array<FlashRow, 5> kFlashes{{
    {"Default", engine::Color{1, 1, 1, 0.45}, 0.35},
    {"Thunder", engine::Color{0.75, 0.85, 1, 0.6}, 0.45},
    {"Flame", engine::Color{1, 0.45, 0.15, 0.55}, 0.5},
    {"Death", engine::Color{0.2, 0, 0.25, 0.65}, 0.6},
    {"Light", engine::Color{1, 0.97, 0.7, 0.6}, 0.45},
}};

inline constexpr double kRoadWidth = 38;

// Timer lengths, in seconds of game time.
// After an opponent's send its own table does not know; every other send waits as long as the
// player's send button of that creep would.
inline constexpr double kOpponentSpawnSeconds = 1.6;
inline constexpr double kExitSeconds = 3;             // the loss overlay, before the main menu
inline constexpr double kTransitionSeconds = 2.5;     // a decided PVP fight, before its result

}  // namespace game::arena
