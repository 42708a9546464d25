#pragma once
// What draws over what. Canvas layers first: the screens, and the battlefields in them, draw in
// kWorld; the shell's HUD (top bar, bottom menu), a battle's own controls, the windows and what
// covers the whole screen for a moment draw in kUi, so that nothing walking on a battlefield shows
// over them whatever its z index. Then the z layers of the windows, lowest first, so that a window
// opened over another is drawn above it and takes the pointer first. A new window picks its row here.

namespace game::draw_layer {

inline constexpr int kWorld = 0;
inline constexpr int kUi = 1;

}  // namespace game::draw_layer

namespace game::z_layer {

// Inside one window: a sub-panel that opens over the window's own panel.
inline constexpr int kOverPanel = 1;
inline constexpr int kOverPanelTop = 2;

inline constexpr int kIdleReward = 3;
inline constexpr int kMessage = 4;
// The windows a menu or an icon opens: options, FAQ, the gift.
inline constexpr int kWindow = 5;
inline constexpr int kPromoCode = 6;
// The yes-or-no dialog of the economy screens (shop, equipment), over its screen's popups.
inline constexpr int kConfirmation = 7;
// What a screen shows over itself for a moment: the new-card popup, the prize screens.
inline constexpr int kPrize = 9;
// Lists and questions that the options window opens over itself.
inline constexpr int kOverOptions = 8;
// The sign-in forms and the leave-mode question.
inline constexpr int kForm = 10;
inline constexpr int kChangeName = 12;
// What blocks the whole screen: the ban notice, the splash.
inline constexpr int kBlocker = 20;

// The welcome screen's notices over its menu, in the order they can cover each other.
inline constexpr int kCheckingVersion = 1;
inline constexpr int kTermsDisclaimer = 2;
inline constexpr int kVersionBlocker = 3;
inline constexpr int kStartRefused = 4;  // server closed, account blocked
inline constexpr int kDataError = 5;

}  // namespace game::z_layer
