#pragma once
// Where the boss challenge's pieces inside the hub sit, and how long the intro runs: the boss list
// window with its rows, the next boss on the hub's entry, and the intro overlay. Boxes inside a
// row are measured from the row's corner.
//
// Boss figures: the scales that the boss sizes call for (3.5, 2.5, 5 on the entry; 2.5 for a huge
// boss in a row) are scales of the boss art; each figure stands under a holder whose scale turns
// that art into the room the layout gives it.

#include "game/ui/layout.h"

namespace game::boss_layout {

using ui::Box;

// The list window between the shell's top bar and its bottom menu.
inline constexpr Box kListPanel{12, 72, 552, 848};
inline constexpr Box kListTitle{16, 12, 400, 40};
inline constexpr Box kListClose{424, 10, 112, 44};
inline constexpr Box kList{12, 64, 528, 772};
inline constexpr double kRowSeparation = 8;
inline constexpr double kSeparatorHeight = 6;

// One row of the list.
inline constexpr double kRowWidth = 520, kRowHeight = 168;
inline constexpr Box kRowBackground{0, 0, kRowWidth, kRowHeight};
inline constexpr double kRowFigureX = 72, kRowFigureY = 92;
inline constexpr double kRowFigureUnit = 0.25;   // the boss art's scale to the row
inline constexpr double kRowBossScale = 4;       // a boss that is not huge keeps this
inline constexpr double kRowHugeBossScale = 2.5;
inline constexpr double kRowShadowUnit = 0.9;
inline constexpr double kRowShadowScale = 1;
inline constexpr double kRowHugeShadowScale = 0.5;
inline constexpr Box kRowName{150, 8, 250, 32};
inline constexpr Box kRowLevel{150, 40, 150, 24};
inline constexpr Box kRowDailyCount{404, 8, 104, 30};
inline constexpr Box kRowHealthCaption{150, 68, 100, 22};
inline constexpr Box kRowHealth{250, 68, 150, 22};
inline constexpr Box kRowAttackCaption{150, 92, 100, 22};
inline constexpr Box kRowAttack{250, 92, 150, 22};
inline constexpr Box kRowSkillCaption{150, 116, 100, 22};
inline constexpr Box kRowSkill{250, 116, 170, 44};
inline constexpr Box kRowRewardCaption{404, 44, 104, 22};
inline constexpr Box kRowRewardBoxes[3] = {{404, 68, 32, 32}, {440, 68, 32, 32}, {476, 68, 32, 32}};
inline constexpr Box kRowRewardFigure{404, 102, 110, 20};
inline constexpr Box kRowRandomCard{404, 66, 110, 56};
inline constexpr Box kRowStart{416, 124, 96, 38};

// The next boss on the hub's boss challenge entry (measured from the entry's corner).
inline constexpr double kEntryFigureX = 470, kEntryFigureY = 64;
inline constexpr double kEntryFigureUnit = 0.18;
inline constexpr double kEntryBigScale = 3.5;
inline constexpr double kEntryHugeScale = 2.5;
inline constexpr double kEntrySmallScale = 5;
inline constexpr double kEntryShadowUnit = 0.8;

// The intro overlay: the boss in the middle, its name under it.
inline constexpr double kIntroFigureX = ui::kViewportWidth / 2, kIntroFigureY = 440;
inline constexpr double kIntroBossScale = 2.5;
inline constexpr double kIntroShadowScale = 2.5;
inline constexpr Box kIntroName{0, 640, ui::kViewportWidth, 56};
inline constexpr double kIntroSeconds = 2.5;      // from the start to the fight
inline constexpr double kIntroFadeSeconds = 0.6;  // the name fades in over this

}  // namespace game::boss_layout
