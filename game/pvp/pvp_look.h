#pragma once
// What the PVP screens draw alike: a boss figure sized by the boss's size class, the fade-in
// they open with, and the colours of their figures.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "game/ui/layout.h"

namespace engine {
class AnimationPlayer;
class Button;
class Label;
class Control;
class TextureRect;
}  // namespace engine

namespace game::pvp {

// A screen's scale for each size class of a boss ("huge", "big", any other).
struct BossScales {
  double huge = 1, big = 1, other = 1;
};

// The figure shows the boss of `key` in `area`, filling it at the largest of the screen's
// scales and smaller in proportion for the others.
void show_boss(engine::TextureRect& figure, const ui::Box& area, std::string_view key, const BossScales& scales);
engine::TextureRect* add_boss_figure(engine::Control& parent, std::string name, const ui::Box& area);

// A player whose clips of these names each fade `target` in from transparent.
engine::AnimationPlayer* add_fade(engine::Control& target, std::initializer_list<std::string_view> names);

// A level-up's price: red with its button disabled while the dragon stones fall short of it.
void show_price(engine::Label& cost, engine::Button& level_up, std::int64_t price, std::int64_t dragon_stones);

inline constexpr double kDimmed = 0.4;     // an element marker not chosen
inline constexpr double kHalfShown = 0.5;  // a paging button that does nothing now

inline constexpr std::string_view kDragonStonePicture = "Sprites/UI/Misc/dragon_stone.png";

}  // namespace game::pvp
