#pragma once
// Where the shell's pieces sit in the portrait viewport and how long its timers run.
// Bottom-anchored pieces are given as their rise above the bottom edge.

#include "game/ui/layout.h"

namespace game::shell_layout {

using ui::Box;

// Top bar: the four balances and the options button. The souls show their plain number, so they
// have the widest place; every figure ends before the options button.
inline constexpr Box kTopBar{0, 0, ui::kViewportWidth, 64};
inline constexpr Box kGem{4, 12, 110, 40};
inline constexpr Box kSoul{116, 12, 164, 40};
inline constexpr Box kGold{282, 12, 116, 40};
inline constexpr Box kBlood{400, 12, 118, 40};
inline constexpr Box kOptionsButton{524, 10, 44, 44};
inline constexpr Box kCountryFlagNotify{556, 6, 14, 14};

// Bottom menu: seven equal buttons across the width.
inline constexpr int kMenuButtons = 7;
inline constexpr double kMenuButtonWidth = ui::kViewportWidth / kMenuButtons;
inline constexpr double kMenuButtonHeight = 64;
inline constexpr double kMenuButtonRise = 94;
inline constexpr double kMenuSymbolSize = 44;
inline constexpr double kBadgeIconRise = 78;
inline constexpr double kSpriteRise = 50;
inline constexpr double kCaptionRise = 30;
inline constexpr double kCaptionHeight = 24;
inline constexpr double kBadgeSize = 22;
inline constexpr double kMenuStripRise = 96;  // the strip drawn behind the menu

// Windows in the middle of the screen.
inline constexpr Box kBannedPanel{48, 360, 480, 200};
// The gift and message icons stand in the mode hub's free row above the menu, and show only on
// the hub: every other screen has its own controls there.
inline constexpr Box kGiftIcon{16, 836, 56, 56};
inline constexpr Box kMessageIcon{504, 836, 56, 56};
inline constexpr Box kMessageClose{468, 836, 32, 32};
inline constexpr Box kMessagePanelClose{170, 540, 140, 56};

// Timer lengths in seconds (the save, autosave, time-played and experience timers run on real
// time, so a fast-forwarded battle neither multiplies experience nor floods the back end).
inline constexpr double kSaveDelay = 3;
inline constexpr double kAutoSaveServerPeriod = 120;
inline constexpr double kTimePlayedPeriod = 1;  // one unit of time_played is one second
inline constexpr double kCommanderExperiencePeriod = 60;
inline constexpr double kFlashButtonDelay = 0.3;
inline constexpr double kCloseGameDelay = 3;

}  // namespace game::shell_layout
