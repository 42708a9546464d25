#pragma once
// Where the mode hub's pieces sit in the portrait viewport, between the shell's top bar and its
// bottom menu. Boxes inside an entry or the card are measured from that piece's corner.

#include "game/ui/layout.h"

namespace game::hub_layout {

using ui::Box;

inline constexpr Box kAlphaBanner{16, 70, 544, 26};

// The player card and the buttons beside it.
inline constexpr Box kCard{16, 100, 544, 112};
inline constexpr Box kCardFrame{0, 0, 544, 112};
inline constexpr Box kCardInner{4, 4, 536, 104};
inline constexpr Box kCardShadow{16, 12, 92, 92};
inline constexpr Box kCardPicture{10, 8, 92, 92};
inline constexpr Box kCardName{120, 14, 260, 40};
inline constexpr Box kCardLevel{120, 60, 200, 30};
inline constexpr Box kCommandersButton{392, 112, 160, 42};
inline constexpr Box kChangeNameButton{392, 158, 160, 42};

// One mode entry: a button across the width with its name, its figures and its notice.
inline constexpr Box kEndless{16, 224, 544, 104};
inline constexpr Box kBossChallenge{16, 338, 544, 128};
inline constexpr Box kDragonRaid{16, 476, 544, 104};
inline constexpr Box kPvp{16, 590, 544, 104};
inline constexpr Box kMystic{16, 704, 544, 64};
inline constexpr Box kEntryName{16, 8, 360, 36};
inline constexpr Box kEntryInfo{16, 48, 360, 28};
inline constexpr Box kEntryNotice{16, 76, 380, 24};
inline constexpr Box kEntryCount{400, 8, 130, 30};
inline constexpr Box kRaidFigure{440, 40, 80, 60};  // the dragon, under the count

// The leaderboard and collection buttons under the entries.
inline constexpr Box kRankButton{16, 778, 172, 50};
inline constexpr Box kRaidRankButton{202, 778, 172, 50};
inline constexpr Box kOverallButton{388, 778, 172, 50};

}  // namespace game::hub_layout
