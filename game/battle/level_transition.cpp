/*
 * Runs the timed screen shown between stages. The constructor builds the parts of both the victory
 * and the retry form, with the defeat parts hidden; `ready` fills in the texts, switches to the
 * retry form if asked, and fixes where the walker starts and stops. Then two things run side by
 * side: `physics_process` moves the walker towards `mark_`, and the timer calls `finish`, which
 * does not wait for the walker. `finish` asks the host for the next map and removes the screen.
 */
#include "game/battle/level_transition.h"

#include <algorithm>
#include <string>

#include "engine/2d/animated_sprite2d.h"
#include "engine/scene/animation_player.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "game/battle/battle_animations.h"
#include "game/battle/fast_forward.h"
#include "game/battle/level_strip.h"
#include "game/creeps/creep_frames.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "game/ui/screen_host.h"
#include "game/ui/screen_text.h"
#include "game/ui/ui_build.h"

namespace game {
namespace {

constexpr double kTrackY = 560;
constexpr engine::Color kBackdrop = engine::Color::rgb8(18, 16, 28);
constexpr engine::Color kMarkColour = engine::Color::rgb8(120, 110, 90);
constexpr std::string_view kWalkerLook = "goblin";
constexpr double kDefeatFadeIn = 0.6;
// The strip pieces of the level left behind and of the level ahead, either side of the stage.
constexpr std::string_view kSectionPicture = "Sprites/UI/Misc/level_section.png";
constexpr double kSectionsY = 380, kSectionInset = 48;

// 37 gives 3. The level must not be negative, as the minus sign would be taken for the digit; the
// one caller passes 10 or more.
std::int64_t first_digit(std::int64_t level) { return std::to_string(level).front() - '0'; }

}  // namespace

LevelTransition::LevelTransition() : engine::Control("LevelTransition") {
  ui_build::fill(*this);
  ui_build::fill(*add_child_new<engine::ColorRect>("Background", kBackdrop));
  moving_to_level_ = ui_build::add_centred_label(*this, "MovingToLevel", {0, 260, 576, 40}, {.font_size = 28});
  level_ = ui_build::add_centred_label(*this, "Level", {0, 310, 576, 50}, {.font_size = 40});
  victory_ = ui_build::add_centred_label(*this, "Victory", {0, 200, 576, 40}, {.font_size = 30});
  victory_->font_color = engine::Color::rgb8(240, 210, 80);
  defeat_ = ui_build::add_centred_label(*this, "Defeat", {0, 200, 576, 40}, {.font_size = 30});
  defeat_->font_color = engine::Color::rgb8(220, 70, 60);
  defeat_->hide();
  for (double x : kMarks) ui_build::add<engine::ColorRect>(*this, {x - 6, kTrackY + 18, 12, 12}, "Mark", kMarkColour);
  boss_ = add_child_new<engine::AnimatedSprite2D>("Boss", tower_frames());
  boss_->position = {500, kTrackY - 10};
  boss_->play(kSceneBoss);
  walker_ = add_child_new<engine::AnimatedSprite2D>("Unit", creep_sprite_frames());
  static_cast<engine::AnimatedSprite2D*>(walker_)->play(kWalkerLook);
  walker_->position = {kMarks[0], kTrackY};
  death_ = add_child_new<engine::AnimatedSprite2D>("Death", transition_frames());
  death_->position = {kMarks[0], kTrackY};
  death_->hide();
  do_you_know_title_ = ui_build::add_centred_label(*this, "DoYouKnowTitle", {0, 660, 576, 34}, {.font_size = 24});
  do_you_know_desc_ = ui_build::add_centred_label(*this, "DoYouKnowDesc", {48, 700, 480, 120}, {.font_size = 18});
  do_you_know_desc_->autowrap = true;
  player_ = add_child_new<engine::AnimationPlayer>("AnimationPlayer");
  // The retry form's "default": the defeat title fades in.
  player_->add_animation("default", {kDefeatFadeIn, false, {}, [this](double at) { defeat_->modulate.a = at / kDefeatFadeIn; }});
  timer_ = add_child_new<engine::Timer>("Timer", kSeconds, true);
  timer_->timeout.connect(this, [this] { finish(); });
}

// Stage 3 gives index 1, x 210, which is stage 2's mark. Stages 1 and 2 both give index 0, x 132,
// so on stage 1 the walker already stands at its goal.
double LevelTransition::walker_start(std::int64_t stage) {
  const std::size_t mark = std::size_t(std::clamp<std::int64_t>(stage - 2, 0, 3));
  return kMarks[mark];
}

void LevelTransition::ready() {
  engine::SceneTree& scene_tree = *tree();
  Global& g = global(scene_tree);
  const ScreenText text(&scene_tree);
  moving_to_level_->text = text.tr("TRANSITION_MOVING_TO_LEVEL");
  g.clear_bullets();
  charge_for_transition(g);
  do_you_know_title_->text = "Do you know?";
  // Built on first use and kept for later screens. The entries are views, so the text behind them
  // must live as long as this list.
  static const std::vector<std::string_view> kTips(Utils::do_you_know_descriptions.begin(),
                                                   Utils::do_you_know_descriptions.end());
  if (const std::string_view* tip = g.get_random(kTips)) do_you_know_desc_->text = std::string(*tip);
  // Levels 10 to 19 pick entry 1, 20 to 29 entry 2, and level 100 is back at entry 1.
  if (g.currentLevel >= 10) boss_->play(g.boss_list[std::size_t(first_digit(g.currentLevel))]);
  timer_->start();
  level_->text = std::to_string(g.currentLevel) + " - " + std::to_string(g.current_sub_level);
  victory_->text = text.tr("VICTORY");
  defeat_->text = text.tr("DEFEAT");
  if (is_retrying) {
    moving_to_level_->text = text.tr("TRANSITION_RETRYING_LEVEL");
    defeat_->show();
    victory_->hide();
    // The death animation stands at the mark of `last_sub_level`, which can differ from the stage
    // the walker heads for.
    const std::size_t stage = std::size_t(std::clamp<std::int64_t>(g.last_sub_level, 1, 5));
    death_->position.x = kMarks[stage - 1];
    death_->show();
    death_->play("skel_die");
    player_->play("default");
  }
  add_level_sections(g.currentLevel);
  walker_->position.x = walker_start(g.current_sub_level);
  mark_ = kMarks[std::size_t(std::clamp<std::int64_t>(g.current_sub_level, 1, 5) - 1)];
}

void LevelTransition::add_level_sections(std::int64_t level) {
  const auto add = [&](std::int64_t shown, bool completed, double x) {
    // The fields are set before `add_child`, because the piece reads them in its own `ready`.
    // After the move the tree owns the piece.
    auto piece = std::make_unique<LeftLevelSection>();
    piece->background_texture = std::string(kSectionPicture);
    piece->level = shown;
    piece->is_completed = completed;
    piece->set_name(completed ? "LevelBefore" : "LevelAhead");
    ui_build::place(*piece, {x, kSectionsY, LeftLevelSection::kWidth, LeftLevelSection::kHeight});
    add_child(std::move(piece));
  };
  // Level 1 has no level before it, so the left place stays empty.
  if (level > 1) add(level - 1, true, kSectionInset);
  add(level + 1, false, ui::kViewportWidth - kSectionInset - LeftLevelSection::kWidth);
}

// Moves by a fixed amount per step and ignores the elapsed time. On stage 5 it goes from 360 to
// 429: 34 steps reach 428, and the 35th would give 430, so `min` holds it at 429.
void LevelTransition::physics_process(double) {
  // Whatever its steps, the walker stops at its mark, never beyond.
  if (walker_->position.x < mark_) walker_->position.x = std::min(mark_, walker_->position.x + kWalkPerStep);
}

void LevelTransition::finish() {
  // A repeated call must not ask for a second map.
  if (finished_) return;
  finished_ = true;
  // The shell is two levels up, above `Scenes`. If there is no such node or it is not a
  // `ScreenHost`, the cast gives null and the screen just removes itself.
  Node* shell = parent() ? parent()->parent() : nullptr;
  if (auto* host = dynamic_cast<ui::ScreenHost*>(shell)) host->new_map();
  queue_free();
}

}  // namespace game
