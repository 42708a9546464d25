/*
 * Draws one picker row and reports its presses, leaving all changes of state to the window that
 * listens. The constructor builds the parts, ready() fills in the texts that need the id or the
 * tree, and draw_row() sets everything that can change later. Selection comes from the row's own
 * `is_selected`, which the window must update before a redraw, while ownership and gems are read
 * from the tree's data each time.
 */
#include "game/colour_picker/color_item.h"

#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/colour_picker/card_colours.h"
#include "game/colours/colour_picker_rules.h"
#include "game/data/chromas_data.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/ui/screen_text.h"
#include "game/ui/ui_build.h"

namespace game {
namespace {

namespace layout {
constexpr ui::Box kWhole{0, 0, ColorItem::kWidth, ColorItem::kHeight};
constexpr ui::Box kNumber{14, 24, 64, 36};
constexpr ui::Box kMainSwatch{84, 14, 56, 56};
constexpr ui::Box kSecondSwatch{150, 14, 56, 56};
constexpr ui::Box kSelectedMark{222, 30, 24, 24};
constexpr ui::Box kTry{320, 10, 160, 40};
constexpr ui::Box kTryDesc{320, 54, 160, 22};
// Overlaps Try's place on purpose of layout: Try shows only on an unselected row and this group
// only on a selected one, so the two are not seen together.
constexpr ui::Box kBuyGroup{290, 14, 196, 56};
constexpr ui::Box kBuy{0, 0, 112, 56};
constexpr ui::Box kGemIcon{120, 14, 28, 28};
constexpr ui::Box kPrice{150, 14, 46, 28};
}  // namespace layout

// The two colours trade places with selection: white back with a black number when selected, black
// back with a white number otherwise.
constexpr engine::Color kSelectedBack{1, 1, 1, 1};
constexpr engine::Color kBack{0, 0, 0, 1};
constexpr engine::Color kPriceColor{0.1, 0.1, 0.12, 1};
constexpr engine::Color kShortColor{0.9, 0.1, 0.1, 1};

// A text that palette_color cannot read gives a fully transparent swatch, not an error.
engine::Color swatch(const std::string& hex) { return palette_color(hex).value_or(engine::Color{0, 0, 0, 0}); }

}  // namespace

ColorItem::ColorItem() : engine::Control("ColorItem") {
  add_to_group("color_item");
  custom_minimum_size = {kWidth, kHeight};
  back_ = ui_build::add<engine::ColorRect>(*this, layout::kWhole, "Back", kBack);
  back_->mouse_filter = engine::MouseFilter::Ignore;
  number_ = ui_build::add_label(*this, "Number", layout::kNumber);
  number_->font_size = 24;
  main_swatch_ = ui_build::add<engine::ColorRect>(*this, layout::kMainSwatch, "Main");
  second_swatch_ = ui_build::add<engine::ColorRect>(*this, layout::kSecondSwatch, "Second");
  // The row's plain parts ignore the mouse, so they do not take presses meant for the controls.
  for (engine::Control* part : {static_cast<engine::Control*>(number_), static_cast<engine::Control*>(main_swatch_),
                                static_cast<engine::Control*>(second_swatch_)})
    part->mouse_filter = engine::MouseFilter::Ignore;
  selected_mark_ = ui_build::add<engine::ColorRect>(*this, layout::kSelectedMark, "Selected", engine::Color{0.2, 0.75, 0.3, 1});
  try_ = ui_build::add_button(*this, "Try", layout::kTry);
  // `id` is read when the button is pressed, not when it is connected, so the value the picker
  // sets after construction is the one sent.
  try_->pressed.connect(this, [this] { try_pressed.emit(id); });
  try_desc_ = ui_build::add_label(*this, "TryDesc", layout::kTryDesc);
  try_desc_->font_size = 14;
  try_desc_->horizontal_alignment = engine::HAlign::Center;
  buy_group_ = ui_build::add<engine::Control>(*this, layout::kBuyGroup, "BuyGroup");
  buy_group_->mouse_filter = engine::MouseFilter::Ignore;
  buy_ = ui_build::add_button(*buy_group_, "Buy", layout::kBuy);
  buy_->pressed.connect(this, [this] { buy_pressed.emit(id); });
  ui_build::add<engine::TextureRect>(*buy_group_, layout::kGemIcon, "GemIcon", "Sprites/UI/Misc/shop_btn_icon_gem.png")
      ->mouse_filter = engine::MouseFilter::Ignore;
  price_ = ui_build::add_label(*buy_group_, "Price", layout::kPrice, std::to_string(kColourPrice));
  price_->font_size = 20;
}

void ColorItem::ready() {
  number_->text = "#" + std::to_string(id);
  // Translations need the tree, which the constructor does not have yet.
  const ScreenText text(tree());
  try_->text = text.tr("DEFAULT_TRY");
  try_desc_->text = text.tr("COLOR_TRY");
  buy_->text = text.tr("DEFAULT_BUY");
  draw_row();
}

void ColorItem::draw_row() {
  main_swatch_->color = swatch(main);
  second_swatch_->color = swatch(second);
  back_->color = is_selected ? kSelectedBack : kBack;
  number_->font_color = is_selected ? kBack : kSelectedBack;
  try_->visible = try_desc_->visible = !is_selected;
  try_->disabled = is_selected;
  selected_mark_->visible = is_selected;
  // A creep or colour missing from the player's state counts as not owned.
  bool owned = false;
  if (const ChromasData* chromas = find_chromas_data(tree())) {
    const ChromaMap& map = chromas->get_data();
    if (auto creep = map.find(creep_id); creep != map.end())
      if (auto colour = creep->second.find(id); colour != creep->second.end()) owned = colour->second.own;
  }
  // An owned colour that is selected shows neither Try nor Buy, only the mark.
  buy_group_->visible = is_selected && !owned;
  const Global* state = find_global(tree());
  // Exactly the price is enough: with 210 gems Buy is enabled, with 209 it is disabled and the
  // price turns red. Without a Global nothing can be paid.
  const bool can_pay = state && state->get_gems() >= kColourPrice;
  buy_->disabled = !can_pay;
  price_->font_color = can_pay ? kPriceColor : kShortColor;
  // Runs for each row drawn, so a redraw of the whole list refreshes the same creep's cards once
  // per row, with the same result each time. A row outside a tree skips it.
  if (const engine::SceneTree* scene_tree = tree()) show_own_colours_on_cards(*scene_tree, creep_id);
}

// Holds only until the next draw_row(), which works out both flags again. The window keeps it in
// force by refusing Try and Buy once it is closing.
void ColorItem::lock() {
  try_->disabled = true;
  buy_->disabled = true;
}

}  // namespace game
