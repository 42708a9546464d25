/*
 * Draws the parts that PVP screens share: boss figures, level-up prices and the fade-in. A figure
 * is made once with add_boss_figure; show_boss then sizes it for a boss, gives it the picture and
 * makes it visible, and can be called again for another boss. The helpers keep no state of their
 * own, so the nodes passed in carry all of it.
 */
#include "game/pvp/pvp_look.h"

#include <algorithm>

#include "engine/scene/animation_player.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/pvp/pvp_layout.h"
#include "game/state/bosses.h"
#include "game/state/number_format.h"
#include "game/ui/ui_build.h"

namespace game::pvp {

namespace {
const engine::Color kCostShort = engine::Color::rgb8(230, 60, 50);  // a price the balance does not cover
const engine::Color kCostMet = engine::Color::rgb8(255, 255, 255);
}  // namespace

void show_boss(engine::TextureRect& figure, const ui::Box& area, std::string_view key, const BossScales& scales) {
  // A key without stats gets an empty size, which falls through to the `other` scale.
  const BossStats* stats = normal_boss_stats().find(key);
  const std::string_view size = stats ? stats->size : std::string_view{};
  const double scale = size == "huge" ? scales.huge : size == "big" ? scales.big : scales.other;
  // Dividing by the largest scale keeps the figure inside its area: with scales 2.8, 3.5 and 3.5 a
  // huge boss gets 0.8, so a 200 by 150 area holds a 160 by 120 figure, moved 20 right and 15 down
  // to stay centred.
  const double share = scale / std::max({scales.huge, scales.big, scales.other});
  const double width = area.width * share, height = area.height * share;
  ui_build::place(figure, {area.x + (area.width - width) / 2, area.y + (area.height - height) / 2, width, height});
  // The file is named after its boss too, so that two bosses never share one picture name.
  figure.texture = "Sprites/Boss/" + std::string(key) + "/" + std::string(key) + "_idle.png";
  figure.visible = true;
}

engine::TextureRect* add_boss_figure(engine::Control& parent, std::string name, const ui::Box& area) {
  auto* figure = ui_build::add<engine::TextureRect>(parent, area, std::move(name));
  figure->stretch = engine::TextureRect::Stretch::KeepAspectCentered;
  figure->mouse_filter = engine::MouseFilter::Ignore;
  return figure;
}

void show_price(engine::Label& cost, engine::Button& level_up, std::int64_t price, std::int64_t dragon_stones) {
  // A balance equal to the price is enough: 50 stones cover a price of 50.
  const bool short_of_stones = dragon_stones < price;
  cost.text = format_number(Number(price));
  cost.font_color = short_of_stones ? kCostShort : kCostMet;
  level_up.disabled = short_of_stones;
}

engine::AnimationPlayer* add_fade(engine::Control& target, std::initializer_list<std::string_view> names) {
  auto* player = target.add_child_new<engine::AnimationPlayer>("AnimationPlayer");
  for (std::string_view name : names) {
    engine::Animation fade;
    fade.length = pvp_layout::kFadeSeconds;
    // Alpha rises evenly, to 0.5 after 0.2 of the 0.4 seconds, and min holds it at 1 should a
    // later time come in.
    fade.on_update = [&target](double at) { target.modulate.a = std::min(1.0, at / pvp_layout::kFadeSeconds); };
    player->add_animation(std::string(name), std::move(fade));
  }
  return player;
}

}  // namespace game::pvp
