#pragma once
// Where the pieces of the PVP screens sit in the portrait viewport, between the shell's top bar
// and its bottom menu, and how long their timers run. Boxes inside a panel or a row are measured
// from that piece's corner.

#include "game/ui/layout.h"

namespace game::pvp_layout {

using ui::Box;

// ---- Timers (seconds) -------------------------------------------------------------------------
inline constexpr double kDungeonLevelSeconds = 0.5;  // the own dungeon's level check
inline constexpr double kDungeonSaveSeconds = 10;    // the own dungeon's local save
inline constexpr double kVersusSeconds = 3;          // both sides shown before the fight opens
inline constexpr double kGiveUpSeconds = 3;          // the search's error shown before the hub opens
inline constexpr double kResultSeconds = 5;          // the result shown before the hub opens
inline constexpr double kHistoryRowSeconds = 0.05;   // between two history rows appearing
inline constexpr double kFadeSeconds = 0.4;          // the fade-in of a screen, a row or a flash

// Between the shell's top bar and its bottom menu, which stay in view and at hand over the search
// and the result.
inline constexpr Box kBetweenBars{0, 64, ui::kViewportWidth, 864};

// ---- PVP menu -----------------------------------------------------------------------------------
inline constexpr Box kMenuTitle{16, 76, 544, 48};
inline constexpr Box kMenuScoreHeader{56, 140, 240, 36};
inline constexpr Box kMenuScore{300, 140, 220, 36};
inline constexpr Box kMenuRecordHeader{56, 182, 240, 36};
inline constexpr Box kMenuRecord{300, 182, 220, 36};
inline constexpr double kMenuButtonX = 88, kMenuButtonTop = 250, kMenuButtonStep = 118;
inline constexpr Box kMenuButton{0, 0, 400, 100};
inline constexpr Box kMenuButtonPicture{12, 14, 72, 72};
inline constexpr Box kMenuButtonTitle{96, 0, 296, 100};

// ---- Own dungeon --------------------------------------------------------------------------------
inline constexpr Box kDungeonTitle{16, 72, 320, 40};
inline constexpr Box kDungeonLevel{16, 114, 240, 32};
inline constexpr Box kStoneIcon{380, 76, 32, 32};
inline constexpr Box kStoneBalance{418, 72, 142, 40};
inline constexpr Box kDecoration{272, 116, 56, 28};  // decoration n sits (n - 2) widths to the right
inline constexpr Box kFlash{0, 64, ui::kViewportWidth, 836};
inline constexpr double kTowerLeft = 16, kTowerTop = 152, kTowerColumnStep = 280, kTowerRowStep = 168;
inline constexpr Box kTowerPanel{0, 0, 264, 158};
inline constexpr Box kTowerTitle{10, 6, 130, 30};
inline constexpr Box kTowerLevel{150, 6, 104, 30};
inline constexpr double kElementLeft = 10, kElementTop = 42, kElementStep = 62;
inline constexpr Box kElementButton{0, 0, 56, 56};
inline constexpr Box kTowerCostIcon{10, 109, 28, 28};  // a dragon stone before the price
inline constexpr Box kTowerCost{42, 108, 80, 40};
inline constexpr Box kTowerLevelUp{124, 104, 130, 46};

inline constexpr Box kBossPanel{16, 492, 544, 400};
inline constexpr Box kBossName{80, 8, 384, 34};
inline constexpr Box kBossLevel{80, 42, 384, 28};
inline constexpr Box kBossFigureArea{172, 76, 200, 180};  // the figure at scale 5 fills it
inline constexpr Box kBossBack{10, 140, 64, 64};
inline constexpr Box kBossNext{470, 140, 64, 64};
inline constexpr Box kBossHealth{16, 262, 256, 28};
inline constexpr Box kBossAttack{280, 262, 256, 28};
inline constexpr Box kBossSkill{16, 294, 520, 28};
inline constexpr Box kBossCostIcon{16, 343, 28, 28};
inline constexpr Box kBossCost{48, 340, 88, 46};
inline constexpr Box kBossLevelUp{140, 338, 180, 50};
inline constexpr Box kBossStart{334, 338, 200, 50};

// ---- Search and versus --------------------------------------------------------------------------
inline constexpr Box kSearchStatus{16, 440, 544, 60};
inline constexpr Box kEnemyName{16, 84, 360, 36};
inline constexpr Box kEnemyScore{380, 84, 180, 36};
inline constexpr Box kEnemyStrip{16, 124, 544, 172};
inline constexpr Box kEnemyBoss{188, 300, 200, 150};
inline constexpr Box kVersusMark{16, 452, 544, 48};
inline constexpr Box kPlayerBoss{188, 502, 200, 150};
inline constexpr Box kPlayerStrip{16, 656, 544, 172};
inline constexpr Box kPlayerName{16, 836, 360, 36};
inline constexpr Box kPlayerScore{380, 836, 180, 36};
inline constexpr double kCardGap = 4;

// ---- Result -------------------------------------------------------------------------------------
inline constexpr Box kResultPanel{58, 280, 460, 380};
inline constexpr Box kResultHeader{20, 24, 420, 56};
inline constexpr Box kResultScoreTitle{20, 110, 420, 36};
inline constexpr Box kResultScore{20, 150, 420, 64};
inline constexpr Box kResultStoneIcon{150, 270, 40, 40};
inline constexpr Box kResultStones{196, 266, 200, 48};

// ---- Match history ------------------------------------------------------------------------------
inline constexpr Box kHistoryPanel{16, 120, 544, 740};
inline constexpr Box kHistoryTitle{16, 12, 420, 40};
inline constexpr Box kHistoryClose{476, 10, 56, 44};
inline constexpr Box kHistoryList{8, 64, 528, 666};
inline constexpr Box kHistoryRow{0, 0, 512, 86};
inline constexpr Box kRowBoss{6, 6, 74, 74};
inline constexpr Box kRowName{88, 6, 280, 32};
inline constexpr Box kRowDate{88, 44, 280, 30};
inline constexpr Box kRowScore{372, 6, 130, 32};
inline constexpr Box kRowMark{372, 44, 130, 34};

}  // namespace game::pvp_layout
