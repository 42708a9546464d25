/*
 * Shows one power-up with its value now and one level up, and on a press asks the run to raise it;
 * the fields must be filled in before the button joins the tree, as ready() reads them once.
 */
#include "game/mystic/mystic_power_up.h"

#include "engine/scene/scene_tree.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/mystic/mystic.h"
#include "game/mystic/mystic_layout.h"
#include "game/mystic/mystic_rules.h"
#include "game/state/utils.h"
#include "game/ui/screen_text.h"
#include "game/ui/ui_build.h"

namespace game {

MysticPowerUp::MysticPowerUp() : engine::Button("MysticPowerUp") {
  picture_ = ui_build::add<engine::TextureRect>(*this, mystic_layout::kChoiceIcon, "Icon");
  picture_->stretch = engine::TextureRect::Stretch::KeepAspectCentered;
  // Ignoring the mouse on the picture and the text lets a click on them reach the button.
  picture_->mouse_filter = engine::MouseFilter::Ignore;
  text_ = ui_build::add_label(*this, "Description", mystic_layout::kChoiceText);
  text_->autowrap = true;
  text_->font_size = 20;
  text_->vertical_alignment = engine::VAlign::Center;
  text_->mouse_filter = engine::MouseFilter::Ignore;
  // The tree resumes only when the run accepts the key, so a refused press leaves it paused.
  pressed.connect(this, [this] {
    engine::SceneTree* scene_tree = tree();
    Mystic* run = scene_tree->first_in_group<Mystic>("Mystic");
    if (run && run->increment_power_up(type)) scene_tree->set_paused(false);
  });
}

void MysticPowerUp::ready() {
  // A coefficient of 10 at level 2 with per cent gives "20%" and "30%".
  const std::array<std::string, 2> values = mystic::power_up_values(coef, user_percent, level);
  text_->text = ScreenText(tree()).tr_format(description, {values[0], values[1]});
  picture_->texture = icon;
  if (const engine::Color* tint = Utils::Colors.find(rarity)) text_->font_color = *tint;
}

}  // namespace game
