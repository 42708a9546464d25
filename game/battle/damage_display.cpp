/*
 * Shows one number or word with an optional mark, then removes itself. The constructor builds the
 * label, the two hidden marks and the clip; `ready` turns the public fields into text and colour
 * and starts the clip. The fields are read only there, so a change made after the node has entered
 * the tree does not show.
 */
#include "game/battle/damage_display.h"

#include "engine/2d/sprite2d.h"
#include "engine/scene/animation_player.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/label.h"
#include "game/battle/battle_animations.h"
#include "game/ui/screen_text.h"
#include "game/state/constants.h"
#include "game/state/utils.h"

namespace game {
namespace {

constexpr double kRise = 40;  // pixels the number climbs over its animation
constexpr engine::Color kGreenYellow = engine::Color::rgb8(173, 255, 47);
constexpr engine::Color kGold = engine::Color::rgb8(255, 215, 0);
constexpr engine::Color kGrey = engine::Color::rgb8(150, 150, 150);
constexpr engine::Color kOlive = engine::Color::rgb8(128, 128, 0);
constexpr engine::Color kPlain = engine::Color::rgb8(255, 255, 255);

}  // namespace

DamageDisplay::DamageDisplay() : engine::Node2D("DamageDisplay") {
  auto* markers = add_child_new<engine::Node2D>("Markers");
  label_ = markers->add_child_new<engine::Label>("Damage");
  label_->font_size = 18;
  label_->set_position({-30, -90});
  label_->set_size({60, 22});
  label_->horizontal_alignment = engine::HAlign::Center;
  crit_ = markers->add_child_new<engine::Sprite2D>("Crit", "Sprites/UI/crit.png");
  poison_ = markers->add_child_new<engine::Sprite2D>("Poision", "Sprites/UI/poison.png");
  for (engine::Node2D* mark : {crit_, poison_}) {
    mark->hide();
    mark->position = {-40, -80};
    static_cast<engine::Sprite2D*>(mark)->size = {14, 14};
  }
  player_ = add_child(battle_player("AnimationPlayer", BattlePlayer::DamageNumber));
  // The same clip, with the climb and the fade drawn along it.
  const double length = clips_of(BattlePlayer::DamageNumber).front().length;
  // The clip moves and fades `Markers`, not this node, so the position given by the creator is
  // kept. Halfway through, the markers stand 20 pixels up with alpha 0.65; at the end, 40 pixels
  // up with alpha 0.3.
  player_->add_animation("default", engine::Animation{length, false, {}, [markers, length](double at) {
                                                         markers->position.y = -kRise * at / length;
                                                         markers->modulate.a = 1 - 0.7 * at / length;
                                                       }});
}

void DamageDisplay::ready() {
  const ScreenText text(tree());
  label_->font_color = kPlain;
  // The first match wins: a heal ignores the immune, critical and poison flags, and a dodge is
  // shown as a dodge even when `is_immune` is set.
  if (type == Constants::RECOVER) {
    label_->text = "+" + Utils::format_number(damage.truncated());
    label_->font_color = kGreenYellow;
    label_->visible = true;
  } else if (type == "dodge") {
    label_->text = text.tr(translation_key("DODGE"));
    label_->font_color = kGold;
    label_->visible = true;
  } else if (is_immune) {
    label_->text = text.tr(translation_key("IMMUNE"));
    label_->font_color = kGold;
  } else {
    label_->text = Utils::format_number(damage.truncated());
    // These three tests are not exclusive, and the last colour set stays. A critical poison hit
    // shows both marks with an olive number, and a critical hit of 0 keeps its mark but turns
    // grey.
    if (is_critical) {
      label_->font_color = kGold;
      crit_->show();
    }
    if (damage == 0) {
      label_->text = "0";
      label_->font_color = kGrey;
    }
    if (is_poison) {
      label_->font_color = kOlive;
      poison_->show();
    }
  }
  player_->animation_finished.connect(this, [this](const std::string& name) {
    if (name == "default") queue_free();
  });
  player_->play("default");
}

}  // namespace game
