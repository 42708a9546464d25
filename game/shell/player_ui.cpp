/*
 * Builds the shell's lasting controls: the top bar with the balances, the bottom menu with its
 * badges, the options button and a hidden ban panel. The constructor creates them all and keeps
 * pointers to the parts that change later. Names, icons and caption keys of the menu come from
 * menu_entries(), whose order also fixes the positions and the button arrays. Once in the tree,
 * the captions follow the locale and the soul figure is rewritten on each frame.
 */
#include "game/shell/player_ui.h"

#include <string>

#include "engine/scene/timer.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_rect.h"
#include "game/shell/menu_entries.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/ui/screen_text.h"
#include "game/ui/shell_layout.h"
#include "game/ui/ui_build.h"
#include "game/ui/z_layers.h"

namespace game {
namespace {

namespace layout = shell_layout;
using ui_build::add_label;

// A group covers its whole parent and several of them lie on top of each other, so it must ignore
// the mouse; otherwise the topmost would take the taps meant for the controls below.
engine::Control* add_group(engine::Node& parent, std::string name) {
  auto* group = parent.add_child_new<engine::Control>(std::move(name));
  ui_build::fill(*group);
  group->mouse_filter = engine::MouseFilter::Ignore;
  return group;
}

// A balance: its icon with the amount beside it.
engine::Label* add_balance(engine::Control& top, std::string icon_name, std::string texture, layout::Box box,
                           std::string label_name) {
  auto* icon = ui_build::add<engine::TextureRect>(top, {box.x, box.y, 32, 32}, std::move(icon_name), std::move(texture));
  // The label is a child of the icon, so its position counts from the icon's corner. The box
  // covers both: a box 100 wide leaves 64 for the amount.
  auto* label = add_label(*icon, std::move(label_name), {36, 4, box.width - 36, 28});
  label->font_size = 18;
  return label;
}

// The entry's symbol in the middle of its button; the taps go to the button.
void add_menu_symbol(engine::Button& button, std::string_view icon) {
  const double size = layout::kMenuSymbolSize;
  // The 4 is the gap that build_menu() takes off each button's width, so the symbol is centred on
  // the real button. With a menu width of 80 and a symbol of 40, the margin is (80 - 4 - 40) / 2 =
  // 18 on both sides.
  auto* symbol = ui_build::add<engine::TextureRect>(
      button, {(layout::kMenuButtonWidth - 4 - size) / 2, (layout::kMenuButtonHeight - size) / 2, size, size}, "Symbol",
      std::string(icon));
  symbol->stretch = engine::TextureRect::Stretch::KeepAspectCentered;
  symbol->mouse_filter = engine::MouseFilter::Ignore;
}

}  // namespace

// Zero and negative counts hide the badge. The text is then left alone, so the hidden label still
// holds the last positive number.
void Badge::show_count(std::int64_t value) const {
  bool shown = value > 0;
  icon->visible = shown;
  count->visible = shown;
  if (shown) count->text = std::to_string(value);
}

PlayerUi::PlayerUi() : engine::Control("PlayerUi") {
  ui_build::fill(*this);
  mouse_filter = engine::MouseFilter::Ignore;
  canvas_layer = draw_layer::kUi;
  engine::Control* root = add_group(*this, "Control");
  build_top(*root);
  build_menu(*root);

  // The last argument is a zero-based index into menu_entries(). It isn't checked against the
  // names, so reordering the entries means changing these numbers too.
  box_badge_ = add_badge("Alert", "AlertLabel", 5);
  quest_badge_ = add_badge("QuestAlert", "QuestAlertLabel", 6);
  shop_badge_ = add_badge("ShopAlert", "ShopAlertLabel", 2);

  options_ = ui_build::add_button(*this, "Options", layout::kOptionsButton, "=");
  country_flag_notify_ = ui_build::add<engine::ColorRect>(*this, layout::kCountryFlagNotify, "CountryFlagNotify",
                                                          engine::Color::rgb8(230, 60, 60));
  country_flag_notify_->mouse_filter = engine::MouseFilter::Ignore;

  banned_ = ui_build::add_panel(*this, "BANNED", layout::kBannedPanel);
  banned_->visible = false;
  banned_->z_index = z_layer::kBlocker;
  auto* reason = captions_.bind("BANNED", add_label(*banned_, "Reason", {20, 20, layout::kBannedPanel.width - 40, 160}));
  reason->font_size = 28;
  reason->horizontal_alignment = engine::HAlign::Center;
  reason->vertical_alignment = engine::VAlign::Center;
  close_game_ = add_child_new<engine::Timer>("CloseGame", layout::kCloseGameDelay, true);
  // Real time and the Always mode keep this timer counting while the tree is paused, for example
  // by the options window.
  close_game_->set_real_time(true);
  close_game_->set_process_mode(engine::ProcessMode::Always);
}

void PlayerUi::build_top(engine::Control& root) {
  auto* top = ui_build::add<engine::ColorRect>(root, layout::kTopBar, "Top", engine::Color::rgb8(22, 24, 36, 220));
  gem_ = add_balance(*top, "Gem", "Sprites/UI/Shop/gem_1.png", layout::kGem, "GemDesc");
  // Laid out like add_balance(), but written out because that helper returns only the label, and
  // here the icon's mouse filter has to be changed as well.
  auto* soul_icon = ui_build::add<engine::TextureRect>(*top, {layout::kSoul.x, layout::kSoul.y, 32, 32}, "Soul",
                                                       "Sprites/UI/Misc/soul.png");
  soul_icon->mouse_filter = engine::MouseFilter::Ignore;
  soul_ = add_label(*top, "SoulDesc", {layout::kSoul.x + 36, layout::kSoul.y + 4, layout::kSoul.width - 36, 28});
  soul_->font_size = 18;
  gold_ = add_balance(*top, "Gold", "Sprites/UI/Shop/gold_1.png", layout::kGold, "GoldDesc");
  blood_ = add_balance(*top, "Blood", "Sprites/UI/Misc/blood.png", layout::kBlood, "BloodDesc");
}

void PlayerUi::build_menu(engine::Control& root) {
  auto* backing = root.add_child_new<engine::ColorRect>("MenuBackground", engine::Color::rgb8(22, 24, 36, 235));
  // Rise and height are the same value, so the strip ends exactly at the bottom edge.
  ui_build::place_from_bottom(*backing, 0, layout::kMenuStripRise, ui::kViewportWidth, layout::kMenuStripRise);
  auto* sprite = root.add_child_new<engine::ColorRect>("Sprite", engine::Color::rgb8(34, 36, 54));
  ui_build::place_from_bottom(*sprite, 0, layout::kSpriteRise, ui::kViewportWidth, layout::kSpriteRise);
  for (engine::Control* strip : {static_cast<engine::Control*>(backing), static_cast<engine::Control*>(sprite)}) {
    strip->mouse_filter = engine::MouseFilter::Ignore;
  }

  bottom_ = add_group(root, "Bottom");
  bottom_confirmation_ = add_group(root, "BottomConfirmation");
  descriptions_ = add_group(root, "Descriptions");
  const auto& entries = menu_entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    double x = layout::kMenuButtonWidth * static_cast<double>(i);
    // Shared by both button sets, so a confirmation button lies exactly over its menu button. With
    // a menu width of 80, entry 2 starts at 162 and is 76 wide, which leaves 2 free on each side.
    auto place = [&](engine::Control& control) {
      ui_build::place_from_bottom(control, x + 2, layout::kMenuButtonRise, layout::kMenuButtonWidth - 4,
                                  layout::kMenuButtonHeight);
    };
    // Stored under the entry's own index; menu_button() relies on this to get from a name to its
    // button.
    menu_buttons_[i] = bottom_->add_child_new<engine::Button>(std::string(entries[i].button));
    place(*menu_buttons_[i]);
    confirmation_buttons_[i] = bottom_confirmation_->add_child_new<engine::Button>(std::string(entries[i].confirmation_button));
    place(*confirmation_buttons_[i]);
    for (engine::Button* button : {menu_buttons_[i], confirmation_buttons_[i]}) add_menu_symbol(*button, entries[i].icon);
    auto* caption = captions_.bind(entries[i].caption_key, descriptions_->add_child_new<engine::Label>(std::string(entries[i].caption)));
    ui_build::place_from_bottom(*caption, x, layout::kCaptionRise, layout::kMenuButtonWidth, layout::kCaptionHeight);
    caption->mouse_filter = engine::MouseFilter::Ignore;
    caption->horizontal_alignment = engine::HAlign::Center;
    caption->font_size = 13;
  }
}

Badge PlayerUi::add_badge(std::string_view icon_name, std::string_view label_name, std::size_t entry) {
  // Puts the badge at the right end of the entry's column, 2 short of its edge. With a width of 80
  // and a badge of 20, entry 5 gives 6 * 80 - 20 - 2 = 458, so the badge ends at 478 and the
  // column at 480.
  double x = layout::kMenuButtonWidth * static_cast<double>(entry + 1) - layout::kBadgeSize - 2;
  Badge badge;
  auto* icon = add_child_new<engine::ColorRect>(std::string(icon_name), engine::Color::rgb8(220, 40, 40));
  ui_build::place_from_bottom(*icon, x, layout::kBadgeIconRise, layout::kBadgeSize, layout::kBadgeSize);
  icon->mouse_filter = engine::MouseFilter::Ignore;
  badge.icon = icon;
  badge.count = add_child_new<engine::Label>(std::string(label_name));
  ui_build::place_from_bottom(*badge.count, x, layout::kBadgeIconRise, layout::kBadgeSize, layout::kBadgeSize);
  badge.count->mouse_filter = engine::MouseFilter::Ignore;
  badge.count->horizontal_alignment = engine::HAlign::Center;
  badge.count->vertical_alignment = engine::VAlign::Center;
  badge.count->font_size = 14;
  badge.icon->visible = badge.count->visible = false;
  return badge;
}

// Looks for the menu button's name only, not the confirmation button's, and returns null for an
// unknown name, so callers have to check.
engine::Button* PlayerUi::menu_button(std::string_view name) const {
  const auto& entries = menu_entries();
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i].button == name) return menu_buttons_[i];
  return nullptr;
}

// Captions and the soul count need the tree, which the constructor doesn't have yet. Filling them
// here means the first frame already shows them.
void PlayerUi::ready() {
  captions_.apply(tree());
  write_soul();
}

void PlayerUi::process(double) {
  captions_.follow_locale(tree());
  write_soul();
}

// Reads the balance anew on each call, so code that changes the souls needn't notify this control.
void PlayerUi::write_soul() { soul_->text = std::to_string(global(*tree()).get_soul()); }

}  // namespace game
