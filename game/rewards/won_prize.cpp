/*
 * Builds the prize screen with its optional parts hidden, then fills it in, pays the prize and
 * starts the countdown when the screen is ready. The constructor touches no game state, because
 * `props` is set between construction and entering the tree. The Close button and the timer both
 * end in close(), which picks the next screen from the game state and frees this one. The three
 * potion arrays share one slot order with the amounts and paid flags that ready() gets.
 */
#include "game/rewards/won_prize.h"

#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/rewards/won_bg.h"
#include "game/state/constants.h"
#include "game/state/global.h"
#include "game/state/resources_labels.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "game/ui/screen_host.h"
#include "game/ui/screen_text.h"
#include "game/ui/ui_build.h"
#include "game/ui/z_layers.h"

namespace game {
namespace {

// The potion pictures by slot: health, speed, defense, attack, time glass.
constexpr std::array<std::string_view, 5> kPotionIcons = {
    "Sprites/UI/Potions/health_potion.png", "Sprites/UI/Potions/speed_potion.png",
    "Sprites/UI/Potions/defense_potion.png", "Sprites/UI/Potions/attack_potion.png",
    "Sprites/UI/Potions/time_glass_potion.png"};

namespace layout {
constexpr ui::Box kShadow{0, 210, ui::kViewportWidth, 30};
constexpr ui::Box kBox{208, 250, 160, 160};
constexpr ui::Box kDescription{24, 420, 528, 36};
constexpr ui::Box kResources{78, 480, 420, 32};
constexpr ui::Box kPotionsTitle{24, 540, 528, 30};
constexpr double kPotionTop = 580, kPotionLeft = 48, kPotionStep = 100;
constexpr ui::Box kClose{188, 720, 200, 64};
}  // namespace layout

}  // namespace

WonPrize::WonPrize() : engine::Control("WonPrize") {
  ui_build::fill(*this);
  canvas_layer = draw_layer::kUi;
  z_index = z_layer::kPrize;
  backdrop_ = add_child_new<engine::ColorRect>("Black", engine::Color{0, 0, 0, 0.85});
  ui_build::fill(*backdrop_);
  background_ = add_child_new<WonBg>();
  shadow_ = ui_build::add_label(*this, "Shadow", layout::kShadow);
  shadow_->horizontal_alignment = engine::HAlign::Center;
  // The result of `find` is dereferenced at once, so "legendary" has to stay a key of
  // Utils::Colors.
  shadow_->font_color = *Utils::Colors.find("legendary");
  shadow_->visible = false;
  box_ = ui_build::add<engine::TextureRect>(*this, layout::kBox, "Chest");
  box_->stretch = engine::TextureRect::Stretch::KeepAspectCentered;
  description_ = ui_build::add_label(*this, "Description", layout::kDescription);
  description_->horizontal_alignment = engine::HAlign::Center;
  resources_ = ui_build::add<Resources>(*this, layout::kResources);
  potions_title_ = ui_build::add_label(*this, "PotionsTitle", layout::kPotionsTitle);
  potions_title_->horizontal_alignment = engine::HAlign::Center;
  potions_title_->visible = false;
  for (std::size_t slot = 0; slot < potions_.size(); ++slot) {
    // The slots start at x = 48, 148, 248, 348 and 448. With a width of 80 that leaves gaps of 20,
    // and the last slot ends at 528.
    const double x = layout::kPotionLeft + layout::kPotionStep * static_cast<double>(slot);
    potions_[slot] = ui_build::add<engine::Control>(*this, {x, layout::kPotionTop, 80, 100}, "Potion" + std::to_string(slot + 1));
    potions_[slot]->visible = false;
    potion_icons_[slot] = ui_build::add<engine::TextureRect>(*potions_[slot], {8, 0, 64, 64}, "Icon", std::string(kPotionIcons[slot]));
    potion_icons_[slot]->modulate.a = 0.4;  // faint until the potion is paid
    potion_amounts_[slot] = ui_build::add_label(*potions_[slot], "Amount", {0, 68, 80, 28});
    potion_amounts_[slot]->horizontal_alignment = engine::HAlign::Center;
  }
  close_ = ui_build::add_button(*this, "Close", layout::kClose, "OK");
  close_->pressed.connect(this, [this] { close(); });
  timer_ = add_child_new<engine::Timer>("Timer", kCloseSeconds, true);
  // Keeps the countdown in real seconds, whatever the time scale is.
  timer_->set_real_time(true);
  timer_->timeout.connect(this, [this] { close(); });
}

void WonPrize::ready() {
  engine::SceneTree& scene_tree = *tree();
  Global& state = global(scene_tree);
  const ScreenText text(&scene_tree);
  shadow_->text = text.tr("WON_SHADOW");
  shadow_->visible = props.is_shadow;
  // The shorter wait has to be set before the timer starts further down.
  if (state.reborn.is_active) timer_->set_wait_time(kRebirthCloseSeconds);
  potions_title_->text = text.tr("DESC_CONSUMABLES");
  state.clear_bullets();
  scene_tree.set_time_scale(1);
  if (!state.reborn.is_active) utils(scene_tree).play_effect("Victory");
  box_->texture = std::string(props.chest_texture.texture);
  // The chest's name becomes a translation key: a name "rare" would give "DEFAULT_RARE", and its
  // text is put in front of the general chest text.
  const std::string box_name = "DEFAULT_" + upper_case(std::string(props.chest_texture.name));
  description_->text = text.tr(box_name) + " " + text.tr("DEFAULT_LUCKY_CHEST");
  timer_->start();
  // Replaces the "YOU_WIN" that WonBg wrote on entering the tree, which happens before this
  // ready().
  background_->title()->text = text.tr("COMPLETED");
  resources_->update_labels(props.gold, props.soul, props.blood);
  const std::array<std::int64_t, 5> amounts = potion_amounts(props);
  const std::array<bool, 5> paid = pay_victory_prize(state, props);
  for (std::size_t slot = 0; slot < potions_.size(); ++slot) {
    // An unpaid slot stays hidden. The potions title appears with the first paid slot, so with
    // none paid the whole row is absent.
    if (!paid[slot]) continue;
    potions_[slot]->visible = true;
    potions_title_->visible = true;
    potion_icons_[slot]->modulate.a = 1;
    potion_amounts_[slot]->text = "+" + std::to_string(amounts[slot]);
  }
}

void WonPrize::close() {
  // The button and the timer can both fire before the queued free takes effect. The flag makes a
  // second call do nothing, which keeps the shell from switching screens twice.
  if (closing_) return;
  closing_ = true;
  close_->disabled = true;
  engine::SceneTree& scene_tree = *tree();
  Global& state = global(scene_tree);
  // Without a shell the switch is skipped, but the screen still frees itself. The same holds in a
  // state other than the two tested below.
  ui::ScreenHost* shell = ui::screen_host(scene_tree);
  if (state.game_state == Constants::IDLE) {
    state.get_chest_flag = false;
    if (shell) shell->new_map();
  } else if (state.game_state == Constants::BOSS_CHALLANGE) {
    if (shell) shell->main_menu();
  }
  queue_free();
}

}  // namespace game
