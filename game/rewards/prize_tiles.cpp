/*
 * Builds the two tiles of the prize screen, one for items and one for resources. Each constructor
 * lays out the empty pictures and labels, and `ready()` then copies the tile's fields into them.
 * The fields must therefore be set before the tile enters the tree; a later change doesn't reach
 * the labels by itself.
 */
#include "game/rewards/prize_tiles.h"

#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/state/utils.h"
#include "game/ui/screen_text.h"
#include "game/ui/ui_build.h"

namespace game {
namespace {

constexpr ui::Box kTile{0, 0, EquipPrize::kSize.x, EquipPrize::kSize.y};
constexpr ui::Box kPicture{20, 4, 80, 80};
constexpr ui::Box kName{0, 88, 120, 22};
// An item's name wraps on up to three lines under a smaller picture, so a long one stays in its tile.
constexpr ui::Box kItemPicture{32, 2, 56, 56};
constexpr ui::Box kItemName{0, 60, 120, 50};
// Holds either the payment for a duplicate or the "new" mark. The payment's two lines of 18 fill
// its height of 36.
constexpr ui::Box kBelowName{0, 112, 120, 36};

}  // namespace

std::string_view resource_picture(std::string_view type) {
  if (type == "soul") return "Sprites/UI/Misc/soul.png";
  if (type == "blood") return "Sprites/UI/Misc/blood.png";
  // Gold is the fallback, so any other type gets its picture as well.
  return "Sprites/UI/Shop/gold_1.png";
}

EquipPrize::EquipPrize() : engine::Control("EquipPrize") {
  ui_build::place(*this, kTile);
  mouse_filter = engine::MouseFilter::Ignore;
  picture_ = ui_build::add<engine::TextureRect>(*this, kItemPicture, "Picture");
  picture_->stretch = engine::TextureRect::Stretch::KeepAspectCentered;
  name_ = ui_build::add_centred_label(*this, "Name", kItemName, {.font_size = 13, .middle = true});
  name_->autowrap = true;
  duplicate_ = ui_build::add<engine::Control>(*this, kBelowName, "Duplicate");
  duplicate_->visible = false;
  gold_ = ui_build::add_centred_label(*duplicate_, "Gold", {0, 0, 120, 18}, {.middle = true});
  gold_->font_color = *Utils::Colors.find("rare");
  soul_ = ui_build::add_centred_label(*duplicate_, "Soul", {0, 18, 120, 18}, {.middle = true});
  soul_->font_color = *Utils::Colors.find("uncommon");
  new_mark_ = ui_build::add_centred_label(*this, "New", kBelowName, {.middle = true});
  new_mark_->font_color = *Utils::Colors.find("uncommon");
  new_mark_->visible = false;
}

void EquipPrize::ready() {
  picture_->texture = texture;
  name_->text = equip_name;
  // The two controls share one area, so exactly one may be visible; `own` decides which.
  duplicate_->visible = own;
  new_mark_->visible = !own;
  gold_->text = "+" + Utils::format_number(gold);
  soul_->text = "+" + Utils::format_number(soul);
  // The translation is looked up through the tree, so this text has to wait until the tile has
  // joined it.
  new_mark_->text = ScreenText(tree()).tr("DEFAULT_NEW");
}

Resource::Resource() : engine::Control("Resource") {
  ui_build::place(*this, kTile);
  mouse_filter = engine::MouseFilter::Ignore;
  picture_ = ui_build::add<engine::TextureRect>(*this, kPicture, "AnimatedSprite");
  picture_->stretch = engine::TextureRect::Stretch::KeepAspectCentered;
  amount_ = ui_build::add_centred_label(*this, "Amount", kName, {.middle = true});
  amount_->font_size = 20;
}

void Resource::ready() {
  picture_->texture = std::string(resource_picture(type));
  amount_->text = Utils::format_number(amount);
}

}  // namespace game
