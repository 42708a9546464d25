/*
 * Draws one equipment tile and turns presses and drags on it into requests to other windows. The
 * constructor creates the child controls, whoever makes the tile fills its fields, ready copies
 * them into the children, and process re-applies the ones that change later. The tile does not
 * itself change what a creep wears: on_use, on_unequip and the drag data only pass the item id on,
 * the first two to hosts found through tree groups. OnlyEquip is the picture shown during a drag.
 */
#include "game/equipment/equip_slot.h"

#include <algorithm>
#include <array>

#include "engine/2d/particles2d.h"
#include "engine/scene/animation_player.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_rect.h"
#include "game/equipment/equip_slot_hosts.h"
#include "game/equipment/forge_offers.h"
#include "game/ui/screen_text.h"
#include "game/ui/ui_build.h"
#include "game/state/global.h"
#include "game/state/number_format.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "game/state/worn_items.h"

namespace game {

namespace {

using engine::Color;
using engine::Rect2;

// The position in this list is the rarity's index into the two name lists, the ground colours, the
// child arrays and Utils::Colors.values, so an entry can be moved or added only in all of them
// together.
constexpr std::array<std::string_view, 4> kRarities = {"common", "uncommon", "rare", "legendary"};
constexpr std::array<const char*, 4> kBackgroundNames = {"Background", "BackgroundUncommon", "BackgroundRare",
                                                         "BackgroundLegendary"};
constexpr std::array<const char*, 4> kLockedFrameNames = {"Common", "Uncommon", "Rare", "Legendary"};

// The tile's ground by rarity, in the hues the rarities wear everywhere (grey, blue, gold, orange)
// and far enough apart that a rare and a legendary item never read alike.
constexpr std::array<Color, 4> kRarityGrounds = {Color{0.3, 0.3, 0.33, 1}, Color{0.06, 0.3, 0.5, 1},
                                                 Color{0.45, 0.38, 0.02, 1}, Color{0.55, 0.2, 0.04, 1}};
// A worn item's frame, red, and the frame of the item this window's creep wears, orange: frames
// around the ground, so that a worn tile keeps its rarity's colour.
constexpr Color kWornFrame{0.9, 0.12, 0.12, 1};
constexpr Color kOwnerFrame{1, 0.6, 0.1, 1};
constexpr double kFrameWidth = 3;
constexpr Color kOwnerMarkColor{1, 0.55, 0, 1};       // orange
constexpr Color kWornMarkColor{0.65, 0.71, 1, 1};     // light blue
constexpr Color kDarkLook{0.15, 0.15, 0.2, 1};
constexpr Rect2 kPictureBox{{16, 14}, {56, 56}};

// Turns "rare" into 2, for example. An unknown or empty rarity gives 0 and so looks common, which
// keeps every array access in range.
std::size_t rarity_index(std::string_view rarity) {
  auto found = std::find(kRarities.begin(), kRarities.end(), rarity);
  return found == kRarities.end() ? 0 : static_cast<std::size_t>(found - kRarities.begin());
}

// Creates a child and places it. The parent owns the child; the returned pointer is only borrowed
// and is valid as long as the parent keeps it.
template <class T, class... A>
T* add_at(engine::Node& parent, Rect2 rect, A&&... args) {
  T* control = parent.add_child(std::make_unique<T>(std::forward<A>(args)...));
  control->set_rect(rect);
  return control;
}

// The transparent background leaves just the border visible, so the rarity colour shows through,
// and ignoring the mouse keeps the frame from taking presses meant for the tile.
engine::Panel* add_frame(engine::Node& parent, Rect2 rect, std::string name, Color colour) {
  auto* frame = add_at<engine::Panel>(parent, rect, std::move(name));
  frame->background = Color{0, 0, 0, 0};
  frame->border_color = colour;
  frame->border_width = kFrameWidth;
  frame->mouse_filter = engine::MouseFilter::Ignore;
  return frame;
}

}  // namespace

// Creates every child once, with those that depend on the item hidden or blank. The item's fields
// are not set yet at this point, so anything read from them has to wait for ready.
EquipSlot::EquipSlot() : engine::Control("EquipSlot") {
  add_to_group("equipments");
  custom_minimum_size = {kWidth, kHeight};
  drag_hold_time = kHoldToDrag;
  const Rect2 whole{{0, 0}, {kWidth, kHeight}};
  for (std::size_t i = 0; i < kRarities.size(); ++i) {
    backgrounds_[i] = add_at<engine::ColorRect>(*this, whole, kBackgroundNames[i], kRarityGrounds[i]);
    backgrounds_[i]->mouse_filter = engine::MouseFilter::Ignore;
    backgrounds_[i]->hide();
  }
  red_background_ = add_frame(*this, whole, "RedBackground", kWornFrame);
  owner_background_ = add_frame(*this, whole, "OwnerBackGround", kOwnerFrame);
  for (std::size_t i = 0; i < kRarities.size(); ++i) {
    // One empty-slot frame for each rarity, hidden until process finds hide_level set and shows
    // the one that matches.
    locked_frames_[i] = add_at<engine::TextureRect>(*this, whole, kLockedFrameNames[i],
                                                    "Sprites/UI/BlackSmith/slot_" + std::string(kRarities[i]) + ".png");
    locked_frames_[i]->hide();
  }
  picture_ = add_at<engine::TextureRect>(*this, kPictureBox, "Equipment");
  picture_->stretch = engine::TextureRect::Stretch::KeepAspectCentered;
  lock_ = add_at<engine::TextureRect>(*this, {{28, 26}, {32, 32}}, "Lock", "Sprites/UI/Misc/lock.png");
  level_label_ = ui_build::add_centred_label(*this, "LevelLabel", {2, 1, 60, 14}, {.font_size = 11});
  level_label_->horizontal_alignment = engine::HAlign::Left;
  base_stats_ = ui_build::add_centred_label(*this, "BaseStats", {0, 70, kWidth, 14}, {.font_size = 12});
  reforged_badge_ = add_at<engine::ColorRect>(*this, {{64, 1}, {23, 16}}, "Reforged", Color{0.45, 0.2, 0.6, 1});
  reforged_badge_->mouse_filter = engine::MouseFilter::Ignore;
  reforged_label_ = ui_build::add_centred_label(*reforged_badge_, "ReforgedLabel", {0, 0, 23, 16}, {.font_size = 11});
  equiped_ = add_at<engine::ColorRect>(*this, {{0, 86}, {kWidth, 18}}, "Equiped", Color{0.3, 0.05, 0.05, 0.9});
  equiped_->mouse_filter = engine::MouseFilter::Ignore;
  equiped_label_ = ui_build::add_centred_label(*equiped_, "Label", {0, 1, kWidth - 18, 16}, {.font_size = 10});
  equiped_label_->font_color = kWornMarkColor;
  auto* particles = add_child_new<engine::Particles2D>("Particles");
  particles->position = {kWidth / 2, 42};
  particles_ = particles;
  effect_slot_ = add_at<engine::Control>(*this, {{kWidth / 2, kHeight / 2}, {0, 0}}, "EffectSlot");
  effect_slot_->mouse_filter = engine::MouseFilter::Ignore;
  animation_ = add_child_new<engine::AnimationPlayer>("AnimationPlayer");
  // The callback ignores its argument and sets a fixed tint, so the picture turns dark at once
  // instead of fading.
  animation_->add_animation("dark", {0.3, false, {}, [this](double) { picture_->modulate = kDarkLook; }});

  // The whole tile is the use button; the take-off button sits on the worn mark.
  use_ = add_at<engine::TextureButton>(*this, whole, "EquipRune");
  // Fully transparent but not hidden, so the picture below stays visible while the button still
  // takes presses over the whole tile.
  use_->modulate = {1, 1, 1, 0};
  use_->pressed.connect(this, [this] { on_use(); });
  unequip_ = add_at<engine::Button>(*this, {{kWidth - 20, 84}, {20, 20}}, "Unequip", "-");
  unequip_->font_size = 12;
  unequip_->hide();
  unequip_->pressed.connect(this, [this] { on_unequip(); });
}

bool EquipSlot::is_blood_gem() const { return blood_gem(id) != nullptr; }

// The frame's visibility is the only record of the mark; ready clears it and update_data sets it.
bool EquipSlot::is_owner_marked() const { return owner_background_->visible; }

int EquipSlot::sparkle_count() const { return particles_->visible ? particles_->amount : 0; }

// Expects the creator to have filled the fields before the tile enters the tree, as
// CollectionWindow does.
void EquipSlot::ready() {
  const ScreenText texts(tree());
  equiped_label_->text = texts.tr("EQUIPPED");
  owner_background_->hide();
  // An item never obtained shows only its darkened picture, without level or strength.
  if (!collection) {
    animation_->play("dark");
    level_label_->hide();
    base_stats_->hide();
  }
  picture_->texture = texture;
  // Each reforge adds the base once more: a base of 100 reforged twice shows 300. Only the text is
  // multiplied here; base_stats itself keeps the bare base.
  base_stats_->text = format_number(Number(base_stats) * (Number(reforged) + Number(1)));
  particles_->modulate = Utils::Colors.values[rarity_index(rarity)];
  // One sparkle for every five full levels, by whole-number division: levels 0 to 4 give none and
  // level 23 gives 4, up to kMaxSparkles. The lower bound of 0 also catches a negative level.
  int sparkles = static_cast<int>(std::clamp<std::int64_t>(level / 5, 0, kMaxSparkles));
  particles_->visible = sparkles > 0;
  particles_->amount = sparkles;
  if (is_blood_gem()) {
    // Halves the picture about the same centre: a quarter of 56 is 14, so the box moves from {16,
    // 14} to {30, 28} and measures 28 by 28.
    picture_->set_rect({kPictureBox.position + kPictureBox.size / 4, kPictureBox.size / 2});
    level_label_->hide();
  }
  // Applies the field-driven state at once, so the tile is not drawn with the constructor's
  // defaults before the first regular call.
  process(0);
}

// Reads the fields afresh at each call, so other code can simply set equipped or reforged without
// telling the tile.
void EquipSlot::process(double) {
  reforged_badge_->visible = reforged > 0;
  reforged_label_->text = std::to_string(reforged);
  if (hide_level) {  // an empty slot: no level and no figure, which would read as an item of strength 0
    level_label_->hide();
    base_stats_->hide();
    lock_->show();
  } else {
    lock_->hide();
  }
  if (level == 0) level_label_->hide();
  equiped_->visible = equipped;
  red_background_->visible = equipped;
  // Only a worn item listed in the equipment window can be taken off from its tile, and only while worn.
  unequip_->visible = equipped && draggable && !rune_creation && collection;
  level_label_->text = "Lv." + std::to_string(level);
  if (hide_level) locked_frames_[rarity_index(rarity)]->show();
  show_rarity_background();
}

void EquipSlot::show_rarity_background() { backgrounds_[rarity_index(rarity)]->show(); }

// Called with the item that the window's creep wears. A tile with another id keeps its level and
// only loses the owner mark, so passing one id to all tiles moves the mark to the right one.
void EquipSlot::update_data(std::int64_t item_id, std::int64_t item_level) {
  bool mine = item_id == id;
  if (mine) level = item_level;
  owner_background_->visible = mine;
  equiped_label_->font_color = mine ? kOwnerMarkColor : kWornMarkColor;
}

void EquipSlot::set_texture_and_level_and_rarity(std::string picture, std::int64_t item_level,
                                                 std::string item_rarity, std::int64_t item_reforged,
                                                 std::int64_t base) {
  texture = std::move(picture);
  picture_->texture = texture;
  level = item_level;
  rarity = std::move(item_rarity);
  reforged = item_reforged;
  // Stores the product in base_stats itself, unlike ready: base 120 with one reforge is kept as
  // 240, and the text then needs no further factor.
  base_stats = (Number(base) * (Number(item_reforged) + Number(1))).whole();
  base_stats_->text = format_number(Number(base_stats));
  base_stats_->visible = collection;
  hide_level = false;
  backgrounds_[0]->hide();
  // Deletion is queued, so the child list does not change under this loop; the old glow may still
  // exist beside the new one until the queue is worked off.
  for (Node* glow : effect_slot_->children()) glow->queue_free();
  auto* glow = effect_slot_->add_child_new<engine::TextureRect>("Effects", "Sprites/UI/Misc/glow_" + rarity + ".png");
  // The effect slot is a point at the tile's centre, so running from -0.3 to +0.3 of each side
  // gives a centred glow covering 60 per cent of the width and height.
  glow->set_rect({{-kWidth * 0.3, -kHeight * 0.3}, {kWidth * 0.6, kHeight * 0.6}});
}

// Sends a press to the drop area during rune creation and to the equipment window otherwise. The
// group lookup may find nothing or a node of another type; the cast then gives null and no request
// is made.
void EquipSlot::on_use() {
  Global* state = find_global(tree());
  if (!state || state->game_state == "view_collection") return;
  if (rune_creation) {
    if (auto* area = dynamic_cast<DropEquipHost*>(tree()->first_node_in_group("drop_equip_area"))) {
      if (Utils* helpers = find_utils(tree())) helpers->play_effect("InventoryEquip");
      area->drop_equip(id);
    }
    return;
  }
  if (Utils* helpers = find_utils(tree())) helpers->play_effect("InventoryEquip");
  if (auto* window = dynamic_cast<EquipWindowHost*>(tree()->first_node_in_group("equip_window")))
    window->equip_from_tile(id);
}

// Finds which creep wears the item and leaves the decision to the window. An empty slot never
// equals an id, so if no creep wears the item the window is asked with an empty holder.
void EquipSlot::on_unequip() {
  Global* state = find_global(tree());
  auto* window = dynamic_cast<EquipWindowHost*>(tree()->first_node_in_group("equip_window"));
  if (!state || !window) return;
  // The creep whose window is open when it wears the item, else the first creep that does.
  std::string_view kind = equipment_type_of_id(id);
  std::optional<std::int64_t> holder;
  if (CreepRecord* own = state->Units.find(window->window_creep()); own && *creep_slot(*own, kind) == id) {
    holder = own->id;
  } else {
    for (CreepRecord& creep : state->Units)
      if (std::optional<std::int64_t>* slot = creep_slot(creep, kind); slot && *slot == id) {
        holder = creep.id;
        break;
      }
  }
  window->ask_unequip(id, holder);
}

// An empty result means no drag. is_draging is set only after all the checks have passed, and
// drag_end clears it. An item in use cannot be dragged into rune creation.
engine::Variant EquipSlot::get_drag_data(engine::Vector2) {
  Global* state = find_global(tree());
  if (!state || !draggable || (equipped && rune_creation)) return {};
  state->is_draging = true;
  auto preview = std::make_unique<OnlyEquip>(texture, id);
  Rect2 box = preview->rect();
  // Shifts the preview by half its size, to {-32, -32} for a 64 by 64 picture, so that its centre
  // and not its corner lies at the origin.
  preview->set_rect({box.size * -0.5, box.size});
  set_drag_preview(std::move(preview));
  return engine::Variant(id);
}

// Tiles are only a source of drags; nothing can be dropped on one.
bool EquipSlot::can_drop_data(engine::Vector2, const engine::Variant&) { return false; }

// However the drag ended, it is over: the recycle area and the drop highlights go away.
void EquipSlot::drag_end(bool) {
  if (Global* state = find_global(tree())) state->is_draging = false;
}

// The body has to read the member texture, because the parameter picture has already been moved
// from by then.
OnlyEquip::OnlyEquip(std::string picture, std::int64_t item_id)
    : engine::Control("OnlyEquip"), texture(std::move(picture)), id(item_id) {
  // Blood gems get half the side of other items, in line with their smaller picture on the tile.
  double side = blood_gem(id) ? 32 : 64;
  set_rect({{0, 0}, {side, side}});
  auto* sprite = add_child_new<engine::TextureRect>("Sprite", texture);
  sprite->set_rect({{0, 0}, {side, side}});
  sprite->stretch = engine::TextureRect::Stretch::KeepAspectCentered;
}

}  // namespace game
