#include "game/battle/level_strip.h"

#include <algorithm>
#include <string>

#include "engine/scene/scene_tree.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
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

std::size_t stage_index(std::int64_t stage) { return std::size_t(std::clamp<std::int64_t>(stage, 1, 5) - 1); }

}  // namespace

double CurrentLevelSection::marker_x(std::int64_t level, std::int64_t stage) {
  return (level % 2 == 0 ? kEvenMarks : kOddMarks)[stage_index(stage)];
}

CurrentLevelSection::CurrentLevelSection() : engine::Control("CurrentLevelSection") {
  mouse_filter = engine::MouseFilter::Ignore;
  auto* background = add_child_new<engine::ColorRect>("Background", kStrip);
  ui_build::fill(*background);
  background->mouse_filter = engine::MouseFilter::Ignore;
  add_side("RightDots", "RightDotsContainer", kEvenMarks);
  add_side("LeftDots", "LeftDotsContainer", kOddMarks);
  ui_build::add<engine::ColorRect>(*this, {kEvenMarks[4] - 10, 4, 20, 26}, "LeftBossIcon", kBossColour);
  ui_build::add<engine::ColorRect>(*this, {kOddMarks[4] - 10, 4, 20, 26}, "RightBossIcon", kBossColour);
  indicator_ = ui_build::add<engine::ColorRect>(*this, {0, kHeight - 6, 24, 6}, "CurrentLevelIndicator",
                                                engine::Color{1, 1, 1, 1});
  main_level_ = ui_build::add_label(*this, "MainLevel", {250, 4, 100, 26});
  main_level_->horizontal_alignment = engine::HAlign::Center;
  main_level_->font_size = 20;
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
  const bool even = level % 2 == 0;
  get_node<engine::Control>("RightDots")->visible = even;
  get_node<engine::Control>("LeftBossIcon")->visible = even;
  get_node<engine::Control>("LeftDots")->visible = !even;
  get_node<engine::Control>("RightBossIcon")->visible = !even;
  auto* dots = get_node<engine::Control>(even ? "RightDots/RightDotsContainer" : "LeftDots/LeftDotsContainer");
  for (std::size_t i = 0; i < 4; ++i) dots->get_node<engine::Control>(kDotNames[i])->visible = stage >= std::int64_t(i) + 2;
  indicator_->set_position({marker_x(level, stage) - 12, kHeight - 6});
}

}  // namespace game
