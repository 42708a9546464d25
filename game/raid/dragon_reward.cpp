/*
 * Builds the reward window and pays its amounts. The raid creates it, calls set_values() and only
 * then adds it to the tree, where ready() fills the labels and credits Global. After four seconds
 * the timer asks the screen host for the main menu.
 */
#include "game/raid/dragon_reward.h"

#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "game/raid/raid_layout.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "game/ui/screen_host.h"
#include "game/ui/ui_build.h"
#include "game/ui/z_layers.h"

namespace game {
namespace {

// The four rows, in the order the window shows them.
constexpr std::array<std::string_view, 4> kRowKeys = {"DRAGON_REWARD_SOULS", "DRAGON_REWARD_GOLD",
                                                      "DRAGON_REWARD_STONES", "DRAGON_REWARD_GEMS"};

}  // namespace

DragonReward::DragonReward() : ui::Window("DragonReward", z_layer::kPrize, {58, 300, 460, 380}) {
  engine::Panel* panel = this->panel();
  auto* title = captions.bind("DRAGON_REWARD_TITLE", ui_build::add_label(*panel, "Title", {20, 20, 420, 40}));
  title->horizontal_alignment = engine::HAlign::Center;
  title->font_size = 28;
  for (std::size_t row = 0; row < kRowKeys.size(); ++row) {
    // Rows start at 90 and lie 64 apart, so the fourth is at 282 and ends at 322, inside the
    // panel's height of 380.
    const double y = 90 + 64.0 * static_cast<double>(row);
    captions.bind(kRowKeys[row], ui_build::add_label(*panel, "Row" + std::to_string(row), {40, y, 220, 40}));
    amounts_[row] = ui_build::add_label(*panel, "Amount" + std::to_string(row), {260, y, 160, 40}, "0");
    amounts_[row]->font_size = 26;
  }
  timer_ = add_child_new<engine::Timer>("Timer", raid::kRewardSeconds, true, true);
  timer_->timeout.connect(this, [this] {
    // Without a screen host the window just stays open.
    if (auto* shell = ui::screen_host(*tree())) shell->main_menu();
  });
}

// Only stores the amounts. A call after ready() would change neither the labels nor the payment.
void DragonReward::set_values(std::int64_t soul, std::int64_t gold, std::int64_t dragon_stone, std::int64_t gem) {
  soul_ = soul;
  gold_ = gold;
  dragon_stone_ = dragon_stone;
  gem_ = gem;
}

void DragonReward::ready() {
  Window::ready();
  // The order must match kRowKeys, since captions and amounts are paired by index alone.
  const std::array<std::int64_t, 4> shown = {soul_, gold_, dragon_stone_, gem_};
  for (std::size_t row = 0; row < shown.size(); ++row) amounts_[row]->text = Utils::format_number(Number(shown[row]));
  // ready() runs once per window, so the raid pays once however the window is reached.
  Global& g = global(*tree());
  g.receive_souls(soul_, false);
  g.receive_gold(gold_, false);
  g.receive_gems(gem_, false);
  g.receive_dragon_stone(dragon_stone_);
}

}  // namespace game
