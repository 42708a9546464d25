/*
 * Builds two strip widgets that show campaign progress. The constructors lay out the child nodes
 * under fixed names; `ready` then looks them up by those names, fills in the level number and
 * chooses what stays visible, so a renamed child must be renamed in both places.
 * `CurrentLevelSection` takes its level and stage from `Global`, `LeftLevelSection` from its
 * public fields. Both read these values once, in `ready`, so a later change does not show.
 */
#include "game/battle/level_strip.h"

#include <algorithm>
#include <string>

#include "engine/scene/animation_player.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/ui/ui_build.h"

namespace game {
namespace {

constexpr const char* kDotNames[] = {"dot_one", "dot_two", "dot_three", "dot_four"};
constexpr double kDot = 12;
constexpr engine::Color kStrip{0, 0, 0, 0.45};
constexpr engine::Color kDotColour = engine::Color::rgb8(240, 210, 80);
constexpr engine::Color kBossColour = engine::Color::rgb8(200, 60, 60);
constexpr int kLevelFont = 20, kLevelFontPopped = 30;
constexpr double kLevelPop = 0.5;

// Turns a stage counted from 1 into an index into the five marks. The clamp keeps that index in
// bounds: stage 0 gives 0 and stage 9 gives 4.
std::size_t stage_index(std::int64_t stage) { return std::size_t(std::clamp<std::int64_t>(stage, 1, 5) - 1); }

}  // namespace

// Even levels run from right to left: stage 2 stands at x 410 on level 4 but at 191 on level 3.
double CurrentLevelSection::marker_x(std::int64_t level, std::int64_t stage) {
  return (level % 2 == 0 ? kEvenMarks : kOddMarks)[stage_index(stage)];
}

CurrentLevelSection::CurrentLevelSection() : engine::Control("CurrentLevelSection") {
  mouse_filter = engine::MouseFilter::Ignore;
  auto* background = add_child_new<engine::ColorRect>("Background", kStrip);
  ui_build::fill(*background);
  background->mouse_filter = engine::MouseFilter::Ignore;
  // Both directions are built here and `ready` shows one of them. The boss icon takes the fifth
  // mark, which `add_side` leaves without a dot; even levels end on the left, so theirs is the
  // left icon.
  add_side("RightDots", "RightDotsContainer", kEvenMarks);
  add_side("LeftDots", "LeftDotsContainer", kOddMarks);
  ui_build::add<engine::ColorRect>(*this, {kEvenMarks[4] - 10, 4, 20, 26}, "LeftBossIcon", kBossColour);
  ui_build::add<engine::ColorRect>(*this, {kOddMarks[4] - 10, 4, 20, 26}, "RightBossIcon", kBossColour);
  indicator_ = ui_build::add<engine::ColorRect>(*this, {0, kHeight - 6, 24, 6}, "CurrentLevelIndicator",
                                                engine::Color{1, 1, 1, 1});
  main_level_ = ui_build::add_label(*this, "MainLevel", {250, 4, 100, 26});
  main_level_->horizontal_alignment = engine::HAlign::Center;
  main_level_->font_size = kLevelFont;
  level_animation_ = main_level_->add_child_new<engine::AnimationPlayer>("AnimationPlayer");
  // "default": the level number pops up large and settles.
  level_animation_->add_animation("default", {kLevelPop, false, {}, [this](double at) {
                                    // `left` falls from 1 to 0, so at 0.25 s the size is 20 +
                                    // int(10 * 0.5) = 25, and at the end it is 20 again.
                                    const double left = 1 - at / kLevelPop;
                                    main_level_->font_size = kLevelFont + int((kLevelFontPopped - kLevelFont) * left);
                                  }});
}

// The dots between the marks of one direction, stage 1's side first.
engine::Control* CurrentLevelSection::add_side(const char* dots, const char* container,
                                               const std::array<double, 5>& marks) {
  auto* side = ui_build::add<engine::Control>(*this, {0, 0, 576, kHeight}, dots);
  auto* holder = ui_build::add<engine::Control>(*side, {0, 0, 576, kHeight}, container);
  for (std::size_t i = 0; i < 4; ++i)
    ui_build::add<engine::ColorRect>(*holder, {marks[i] - kDot / 2, 11, kDot, kDot}, kDotNames[i], kDotColour)->hide();
  return side;
}

void CurrentLevelSection::ready() {
  const Global& g = global(*tree());
  const std::int64_t level = g.currentLevel, stage = g.current_sub_level;
  main_level_->text = std::to_string(level);
  level_animation_->play("default");
  const bool even = level % 2 == 0;
  get_node<engine::Control>("RightDots")->visible = even;
  get_node<engine::Control>("LeftBossIcon")->visible = even;
  get_node<engine::Control>("LeftDots")->visible = !even;
  get_node<engine::Control>("RightBossIcon")->visible = !even;
  auto* dots = get_node<engine::Control>(even ? "RightDots/RightDotsContainer" : "LeftDots/LeftDotsContainer");
  // A dot shows once its stage is done: at stage 3 the first two pass (3 >= 2, 3 >= 3) and the
  // third does not (3 >= 4). Stage 1 shows none, stage 5 all four.
  for (std::size_t i = 0; i < 4; ++i) dots->get_node<engine::Control>(kDotNames[i])->visible = stage >= std::int64_t(i) + 2;
  // Half of the indicator's width of 24 is taken off, so that its centre stands on the mark.
  indicator_->set_position({marker_x(level, stage) - 12, kHeight - 6});
}

LeftLevelSection::LeftLevelSection() : engine::Control("LeftLevelSection") {
  mouse_filter = engine::MouseFilter::Ignore;
  auto* background = ui_build::add<engine::TextureRect>(*this, {0, 0, kWidth, kHeight}, "Background");
  background->mouse_filter = engine::MouseFilter::Ignore;
  ui_build::add<engine::ColorRect>(*this, {kWidth - 26, 6, 20, 26}, "BossIcon", kBossColour);
  auto* dots = ui_build::add<engine::Control>(*this, {0, kHeight - 18, kWidth, 14}, "Dots");
  for (std::size_t i = 0; i < 4; ++i)
    ui_build::add<engine::ColorRect>(*dots, {14 + double(i) * 26, 0, kDot, kDot}, kDotNames[i], kDotColour);
  main_level_ = ui_build::add_centred_label(*this, "MainLevel", {0, 4, kWidth, 26}, {.font_size = kLevelFont});
}

void LeftLevelSection::ready() {
  main_level_->text = std::to_string(level);
  get_node<engine::TextureRect>("Background")->texture = background_texture;
  // A level still ahead stops here and keeps its picture, its boss icon and undimmed dots.
  if (!is_completed) return;
  get_node<engine::Control>("BossIcon")->hide();
  get_node<engine::Control>("Background")->hide();
  get_node<engine::Control>("Dots")->modulate.a = 0.5;
}

}  // namespace game
