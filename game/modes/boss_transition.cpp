/*
 * Plays a boss's intro and then opens the fight. play_intro shows the overlay, prepares the sprite
 * or the shadow form and starts both the timer and the name's fade; when the timer runs out,
 * open_fight hides the overlay and adds the fight beside it under the same parent. The overlay's
 * visibility doubles as the sign that an intro is running, and fight_ refers to the opened fight,
 * so busy covers both phases.
 */
#include "game/modes/boss_transition.h"

#include "engine/2d/animated_sprite2d.h"
#include "engine/scene/animation_player.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "game/battle/battle_animations.h"
#include "game/battle/bosses_berserker_form.h"
#include "game/modes/boss_layout.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "game/ui/screen_factory.h"
#include "game/ui/ui_build.h"
#include "game/ui/z_layers.h"

namespace game {

namespace layout = boss_layout;

BossTransition::BossTransition() : engine::Control("BossTransition") {
  ui_build::fill(*this);
  canvas_layer = draw_layer::kUi;
  z_index = z_layer::kPrize;
  visible = false;
  auto* black = add_child_new<engine::ColorRect>("Black", engine::Color{0, 0, 0, 1});
  ui_build::fill(*black);
  boss_ = add_child_new<engine::AnimatedSprite2D>("Boss", tower_frames());
  shadow_ = add_child_new<BossesBerserkerForm>();
  boss_->position = shadow_->position = {layout::kIntroFigureX, layout::kIntroFigureY};
  boss_->scale = {layout::kIntroBossScale, layout::kIntroBossScale};
  shadow_->scale = {layout::kIntroShadowScale, layout::kIntroShadowScale};
  name_ = ui_build::add_label(*this, "Name", layout::kIntroName);
  name_->horizontal_alignment = engine::HAlign::Center;
  name_->font_size = 40;
  name_->font_color = engine::Color::rgb8(240, 210, 80);
  timer_ = add_child_new<engine::Timer>("Timer", layout::kIntroSeconds, true);
  timer_->timeout.connect(this, [this] { open_fight(); });
  player_ = add_child_new<engine::AnimationPlayer>();
  // The position runs from 0 to 0.6 seconds, so 0.3 gives an alpha of 0.5 and the end gives 1,
  // well before the 2.5 second timer runs out.
  player_->add_animation("start", {layout::kIntroFadeSeconds, false, {},
                                   [this](double at) { name_->modulate.a = at / layout::kIntroFadeSeconds; }});
}

void BossTransition::start() { utils(*tree()).play_effect("BossShow"); }

void BossTransition::play_intro(std::string_view key, std::string title, bool is_shadow) {
  visible = true;
  start();
  boss_->visible = !is_shadow;
  shadow_->visible = is_shadow;
  if (is_shadow) {
    shadow_->sprite = std::string(key);
    shadow_->load_sprites();
  } else {
    boss_->play(key);
  }
  name_->text = std::move(title);
  name_->modulate.a = 0;
  timer_->start();
  player_->play("start");
}

bool BossTransition::busy() const { return visible || fight_; }

void BossTransition::open_fight() {
  // A hidden overlay means no intro is running, so a timeout then opens nothing; the parent is
  // needed to take the fight.
  if (!visible || !parent()) return;
  visible = false;
  std::unique_ptr<engine::Node> fight = instance_screen(*tree(), scene_path::kBossChallenge);
  // Taken before the move below, which hands the fight's ownership to the parent and leaves the
  // local pointer empty.
  fight_ = fight.get();
  parent()->add_child(std::move(fight));
}

}  // namespace game
