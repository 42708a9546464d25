/*
 * Builds the card's nodes once, then rewrites their text, textures and colour from the public
 * fields. `show_player` fills those fields from the global state and ends in `update`, which
 * copies them to the nodes. The rarity takes another path: `process` reads it and tints the frame.
 */
#include "game/modes/player_card.h"

#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/modes/hub_layout.h"
#include "game/state/global.h"
#include "game/state/utils.h"
#include "game/ui/ui_build.h"

namespace game {

namespace layout = hub_layout;

PlayerSectionGameMode::PlayerSectionGameMode() : engine::Control("PlayerSectionGameMode") {
  mouse_filter = engine::MouseFilter::Ignore;
  frame_ = ui_build::add<engine::ColorRect>(*this, layout::kCardFrame, "Red");
  frame_->mouse_filter = engine::MouseFilter::Ignore;
  // Covers the frame except for a 4 pixel rim (4 + 536 + 4 = 544), which is where the rarity
  // colour shows.
  auto* inner = ui_build::add<engine::ColorRect>(*this, layout::kCardInner, "Inner", engine::Color::rgb8(36, 38, 56));
  inner->mouse_filter = engine::MouseFilter::Ignore;
  shadow_ = ui_build::add<engine::TextureRect>(*this, layout::kCardShadow, "Shadow");
  shadow_->modulate = engine::Color{0, 0, 0, 0.6};
  picture_ = ui_build::add<engine::TextureRect>(*this, layout::kCardPicture, "Picture");
  for (engine::TextureRect* p : {shadow_, picture_}) {
    p->stretch = engine::TextureRect::Stretch::KeepAspectCentered;
    p->mouse_filter = engine::MouseFilter::Ignore;
  }
  name_ = ui_build::add_label(*this, "Name", layout::kCardName);
  name_->font_size = 26;
  level_ = ui_build::add_label(*this, "Level", layout::kCardLevel);
  level_->font_size = 20;
  update();
}

// `hide_name` is read here once, so it has to be set before the card joins the tree.
void PlayerSectionGameMode::ready() {
  if (hide_name) name_->visible = false;
}

void PlayerSectionGameMode::update() {
  name_->text = player_name;
  level_->text = std::to_string(level);
  picture_->texture = avatar_pic;
  shadow_->texture = avatar_pic;
}

void PlayerSectionGameMode::show_player(const Global& global) {
  player_name = global.player_name;
  // With no record for the selected commander, the level, picture and rarity keep their earlier
  // values while the name still changes.
  if (const CommanderRecord* commander = global.Avatars.find(global.avatar)) {
    level = Utils::decrypt(commander->level);
    avatar_pic = commander->texture;
    rarity = commander->type;
  }
  update();
}

void PlayerSectionGameMode::process(double) {
  // A rarity without a colour leaves the frame as it was.
  if (const engine::Color* colour = Utils::Colors.find(rarity)) frame_->color = *colour;
}

}  // namespace game
