#pragma once
// The look the creeps screens share: the dark background under a full screen, text on badges, and
// their captions.

#include <string>

#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "game/ui/layout.h"

namespace game {

inline constexpr engine::Color kScreenBackground = engine::Color::rgb8(26, 28, 42);
// Text standing on a light gold, silver or bronze badge (a rank star, a leaderboard medal): dark, so
// that it reads.
inline constexpr engine::Color kTextOnBadge{0.16, 0.11, 0.02, 1};

// A full-screen background behind everything else of the screen.
void add_screen_background(engine::Control& screen);

// A label that only shows: centred vertically, never taking the pointer.
engine::Label* add_caption(engine::Node& parent, std::string name, ui::Box box, int font_size = 16,
                           engine::HAlign align = engine::HAlign::Left);

}  // namespace game
