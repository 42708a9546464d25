#include "game/equipment/equipment_confirmations.h"

#include <memory>

#include "engine/2d/animated_sprite2d.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/creeps/creep_frames.h"
#include "game/equipment/equipments_window.h"
#include "game/state/constants.h"
#include "game/state/number_format.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "game/ui/confirmation_window.h"
#include "game/ui/screen_text.h"
#include "game/ui/ui_build.h"

namespace game {
namespace {

namespace layout {
constexpr ui::Box kEnlargedPicture{160, 24, 160, 160};
// The take-off question: its title across the top, then the creep on a stage of its own beside the
// item, each clear of the others.
constexpr ui::Box kUnequipTitle{32, 20, 384, 56};
constexpr ui::Box kCreepStage{24, 88, 232, 256};
constexpr ui::Box kPictureBesideCreep{288, 152, 128, 128};
constexpr double kCreepScale = 6, kMinotaurScale = 3;  // the minotaur's frames are twice as large
// The stage draws the creep at its own scale, fitted to the stage's room; the stage clips what
// larger frames would bring past its edges.
constexpr double kStageFit = 0.5;
}  // namespace layout

EquipmentsWindow* equipment_owner(ConfirmationWindow& dialog) { return dynamic_cast<EquipmentsWindow*>(dialog.owner()); }

void play(ConfirmationWindow& dialog, std::string_view effect) {
  if (Utils* helpers = find_utils(dialog.tree())) helpers->play_effect(effect);
}

void show_enlarged_item(ConfirmationWindow& dialog) {
  ui_build::place(dialog.picture(), layout::kEnlargedPicture);
  dialog.picture().texture = dialog.props.item_texture;
}

void open_destroy(ConfirmationWindow& dialog) {
  show_enlarged_item(dialog);
  dialog.description().text = ScreenText(dialog.tree())
                                  .tr_format("EQUIP_RECYCLE_MESSAGE", {dialog.props.item_name, format_number(dialog.props.gold)});
}

// The window recycles, and pays, only an item the player still owns.
void confirm_destroy(ConfirmationWindow& dialog) {
  play(dialog, "RecycleEquip");
  dialog.close();
  if (EquipmentsWindow* window = equipment_owner(dialog)) window->destroy_equip(dialog.props.equipment_id);
}

void open_reforge(ConfirmationWindow& dialog) {
  show_enlarged_item(dialog);
  dialog.description().text = ScreenText(dialog.tree()).tr_format("CONFIRMATION_REFORGE", {dialog.props.item_name});
}

void confirm_reforge(ConfirmationWindow& dialog) {
  dialog.close();
  if (EquipmentsWindow* window = equipment_owner(dialog)) window->reforge_equip();
  play(dialog, "Reforge");
}

// The creep that wears the item, by its animation, beside the item's picture.
void open_unequip(ConfirmationWindow& dialog) {
  ui_build::place(dialog.description(), layout::kUnequipTitle);
  dialog.description().text = ScreenText(dialog.tree()).tr("EQUIP_UNEQUIP_TITLE");
  ui_build::place(dialog.picture(), layout::kPictureBesideCreep);
  dialog.picture().texture = dialog.props.item_texture;
  const std::string key = Utils::trim_and_lower(dialog.props.unequip_unit_name);
  if (key.empty()) return;
  auto* stage = ui_build::add<engine::Control>(dialog.view(), layout::kCreepStage, "CreepStage");
  stage->mouse_filter = engine::MouseFilter::Ignore;
  stage->clip_contents = true;
  auto* fit = stage->add_child_new<engine::Node2D>("Fit");
  fit->position = {layout::kCreepStage.width / 2, layout::kCreepStage.height / 2};
  fit->scale = {layout::kStageFit, layout::kStageFit};
  auto* creep = fit->add_child_new<engine::AnimatedSprite2D>("Unit", creep_sprite_frames());
  const double scale = key == "minotaur" ? layout::kMinotaurScale : layout::kCreepScale;
  creep->scale = {scale, scale};
  creep->play(key);
}

void confirm_unequip(ConfirmationWindow& dialog) {
  if (EquipmentsWindow* window = equipment_owner(dialog))
    window->unequip(dialog.props.equipment_id, dialog.props.unit_to_remove_equip);
  dialog.close();
}

}  // namespace

void add_equipment_confirmation_modes(ConfirmationModes& modes) {
  modes.add({"destroy", open_destroy, confirm_destroy});
  modes.add({"reforge", open_reforge, confirm_reforge});
  modes.add({Constants::UNEQUIP, open_unequip, confirm_unequip});
}

}  // namespace game
