#pragma once
// Boxes in the 576 x 1024 portrait viewport that every screen lays out in, and the panels that
// windows share. Heights grow downward from the top-left corner of the parent.

namespace game::ui {

struct Box {
  double x = 0, y = 0, width = 0, height = 0;
};

// A box measured from the corner of a row or column, placed where that row or column starts.
constexpr Box moved_by(Box box, double dx, double dy) { return {box.x + dx, box.y + dy, box.width, box.height}; }

inline constexpr double kViewportWidth = 576;
inline constexpr double kViewportHeight = 1024;

// The panel of a tall window in the middle of the screen, and of a short question.
inline constexpr Box kWindowPanel{48, 180, 480, 620};
inline constexpr Box kConfirmationPanel{88, 372, 400, 220};

}  // namespace game::ui
