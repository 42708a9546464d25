/*
 * Builds a row of three icon and label pairs, and rewrites the label texts or their shared colour
 * on request. The labels are children of the control, which keeps plain pointers to them for the
 * later updates.
 */
#include "game/state/resources_labels.h"

#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/state/utils.h"
#include "game/ui/ui_build.h"

namespace game {
namespace {

// The label begins 4 pixels after the 32 pixel icon. For x = 140 the icon covers 140 to 172 and
// the label 176 to 276, just short of the next icon at 280, so a wider label needs a wider column
// step.
engine::Label* add_amount(engine::Control& parent, double x, std::string icon_name, std::string texture,
                          std::string label_name) {
  auto* icon = ui_build::add<engine::TextureRect>(parent, {x, 0, 32, 32}, std::move(icon_name), std::move(texture));
  icon->mouse_filter = engine::MouseFilter::Ignore;
  auto* label = ui_build::add_label(parent, std::move(label_name), {x + 36, 4, 100, 28});
  label->font_size = 18;
  return label;
}

}  // namespace

Resources::Resources() : engine::Control("Resources") {
  mouse_filter = engine::MouseFilter::Ignore;
  gold_ = add_amount(*this, 0, "GoldIcon", "Sprites/UI/Shop/gold_1.png", "Gold");
  souls_ = add_amount(*this, 140, "SoulIcon", "Sprites/UI/Misc/soul.png", "Souls");
  blood_ = add_amount(*this, 280, "BloodIcon", "Sprites/UI/Misc/blood.png", "Blood");
}

void Resources::update_labels(Number gold, Number soul, Number blood) {
  gold_->text = Utils::format_number(gold);
  souls_->text = Utils::format_number(soul);
  blood_->text = Utils::format_number(blood);
}

void Resources::change_color(engine::Color color) {
  for (engine::Label* label : {gold_, souls_, blood_}) label->font_color = color;
}

}  // namespace game
