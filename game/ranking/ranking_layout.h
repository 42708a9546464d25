#pragma once
// Where the leaderboards, their rows and the player details sit. Boxes are measured from the
// corner of the piece they belong to (the panel, a row, a card slot).

#include <array>
#include <string_view>

#include "game/ui/layout.h"

namespace game::ranking_layout {

using ui::Box;

// The leaderboard window.
inline constexpr Box kBoardPanel{16, 60, 544, 900};
inline constexpr Box kTitle{16, 12, 456, 36};
inline constexpr Box kHeading{16, 52, 456, 28};
inline constexpr Box kClose{480, 10, 52, 44};
inline constexpr Box kLoading{16, 150, 512, 40};
inline constexpr Box kMessage{32, 150, 480, 90};
inline constexpr Box kColumnHeader{8, 92, 528, 28};
inline constexpr Box kList{8, 124, 528, 764};

// The column header; the value column's caption is the board's own.
struct Column {
  std::string_view name;
  Box box;
  std::string_view key;   // its translated caption, or
  std::string_view text;  // a text that stands as it is
};
inline constexpr std::array<Column, 3> kColumns = {{
    {"Place", {8, 0, 48, 28}, {}, "#"},
    {"Player", {64, 0, 200, 28}, "RANK_PLAYER", {}},
    {"Reborn", {384, 0, 64, 28}, "REBORN", {}},
}};
inline constexpr Box kValueColumn{270, 0, 110, 28};

// One row of the list.
inline constexpr double kRowWidth = 528;
inline constexpr double kRowHeight = 68;
inline constexpr Box kRowBackground{0, 0, kRowWidth, kRowHeight - 4};
inline constexpr Box kMedal{8, 8, 48, 48};
inline constexpr Box kPosition{8, 16, 48, 32};
inline constexpr Box kName{64, 4, 200, 30};
inline constexpr Box kOnlineMark{64, 36, 140, 22};
inline constexpr Box kValue{270, 16, 110, 32};
inline constexpr Box kReborn{384, 16, 64, 32};
inline constexpr Box kDetailsButton{452, 10, 70, 44};

// The player details window: flag, name and commander card above the deck's four card slots, each
// a card with its four item tiles beside it (sword, shield, accessory, boots).
inline constexpr Box kDetailsPanel{16, 44, 544, 940};
inline constexpr Box kFlagBacking{16, 16, 76, 56};
inline constexpr Box kFlag{20, 20, 68, 48};
inline constexpr Box kPlayerName{104, 22, 360, 40};
inline constexpr Box kDetailsClose{480, 14, 52, 44};
inline constexpr Box kCommanderCard{0, 84, 544, 112};
inline constexpr std::array<Box, 4> kCardSlots = {{
    {8, 204, 528, 176}, {8, 384, 528, 176}, {8, 564, 528, 176}, {8, 744, 528, 176}}};
inline constexpr Box kSlotCard{0, 4, 128, 168};
// The tiles, measured from the card's corner (they are children of its "Equips" node).
inline constexpr std::array<Box, 4> kItemTiles = {{
    {136, 32, 88, 104}, {232, 32, 88, 104}, {328, 32, 88, 104}, {424, 32, 88, 104}}};

}  // namespace game::ranking_layout
