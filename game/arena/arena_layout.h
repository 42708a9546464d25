#pragma once
// The arena's map and timer lengths. The boss challenge winds the player's lane across the whole
// field up to the boss; the PVP arena runs two lanes side by side: the player's up the left to the
// opponent's dungeon at the top, the opponent's down the right to the player's dungeon at the
// bottom. Both maps share the ten tower slots (1 and 6 the bosses, 2-5 and 7-10 the towers), the
// three zones and the backdrops.

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace game::arena {

struct Lane {
  std::vector<engine::Vector2> points;  // empty: the map has no such lane
};

struct ArenaMap {
  Lane player_lane;
  Lane opponent_lane;
};

// The boss challenge: one long lane, the boss at its end.
inline const ArenaMap kBossMap{
    {{{60, 812}, {60, 690}, {516, 690}, {516, 540}, {60, 540}, {60, 410}, {288, 410}, {288, 340}}},
    {},
};

// The PVP arena: the opponent's dungeon fills the top half, the player's the bottom half. The
// player's lane climbs the left edge and winds down through the opponent's towers to its boss; the
// opponent's lane comes down the right edge and winds up through the player's towers to the
// player's boss.
inline const ArenaMap kDuelMap{
    {{{40, 812}, {40, 130}, {180, 130}, {180, 390}, {288, 390}, {288, 340}}},
    {{{536, 76}, {536, 770}, {396, 770}, {396, 490}, {288, 490}, {288, 560}}},
};

// Slot n is kSlots[n - 1]: 1 the opponent's boss (the boss of the challenge), 2-5 its towers along
// the player's lane; 6 the player's boss, 7-10 the player's towers along the opponent's lane. A
// boss stands low enough for its health bar to clear the top bar, and high enough to clear the deck.
inline constexpr std::array<engine::Vector2, 10> kSlots{{
    {288, 210}, {110, 180}, {110, 300}, {110, 420}, {380, 400},
    {288, 690}, {466, 720}, {466, 600}, {466, 480}, {196, 480},
}};

// Where the player's lane ends at the opponent's boss, where the opponent's lane ends at the
// player's, and the band both lanes cross on the way, where an invisible creep shows.
inline constexpr engine::Rect2 kOpponentBossZone{{238, 345}, {100, 30}};
inline constexpr engine::Rect2 kPlayerBossZone{{238, 515}, {100, 30}};
inline constexpr engine::Rect2 kRevealZone{{0, 440}, {576, 20}};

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
inline constexpr double kOpponentSpawnSeconds = 1.6;  // between two of the opponent's creeps
inline constexpr double kExitSeconds = 3;             // the loss overlay, before the main menu
inline constexpr double kTransitionSeconds = 2.5;     // a decided PVP fight, before its result

}  // namespace game::arena
