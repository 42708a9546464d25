/*
 * Shows one equipment slot of one creep and the owned items that fit it, and turns presses and
 * drops into changes to the shared player state. The constructor builds the controls;
 * open_for_creep then names the creep and the kind, and ready fills the list and loads the worn
 * item. From then on slot_item_ holds just an id, looked up again through slot_record for each
 * use, and physics_process repaints the panel from the records every tick. Recycle, reforge and
 * some take-offs first open a confirmation, whose answer comes back through destroy_equip,
 * reforge_equip or unequip. Methods that change the set of items or their figures rebuild the
 * tiles, while equip and take_off just refresh the worn marks.
 */
#include "game/equipment/equipments_window.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/texture_rect.h"
#include "game/creeps/coin_drop.h"
#include "game/creeps/level_per_pressed.h"
#include "game/equipment/collection_window.h"
#include "game/equipment/equip_slot.h"
#include "game/equipment/forge_offers.h"
#include "game/equipment/item_actions.h"
#include "game/equipment/item_prices.h"
#include "game/equipment/tile_grid.h"
#include "game/state/constants.h"
#include "game/state/global.h"
#include "game/state/number_format.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "game/state/worn_items.h"
#include "game/ui/back_request.h"
#include "game/ui/confirmation_window.h"
#include "game/ui/screen_text.h"
#include "game/ui/ui_build.h"
#include "game/ui/z_layers.h"

namespace game {

namespace {

using engine::Color;

// Layout of the window, in the panel's coordinates.
namespace layout {
constexpr ui::Box kPanel{16, 40, 544, 944};
constexpr ui::Box kTitle{20, 10, 420, 32};
constexpr ui::Box kClose{480, 8, 52, 40};
constexpr ui::Box kSlot{20, 56, 150, 150};
constexpr ui::Box kSlotFill{0, 0, 150, 150};
constexpr ui::Box kSlotGlow{10, 10, 130, 130};
constexpr ui::Box kSlotPicture{35, 30, 80, 80};
// The same box as kRecycleArea, so the recycle target lies exactly over the figures. The last
// element row starts at 84 + 3 * 30 = 174 and ends at 196, inside the height of 208.
constexpr ui::Box kStats{184, 52, 344, 208};
// Inside the stats box: the name, the level with its reforged badge, then rows of caption, figure
// and bonus, the main stat's first and an element's below it.
constexpr ui::Box kName{0, 0, 344, 24};
constexpr ui::Box kLevel{0, 28, 80, 20};
constexpr ui::Box kReforgedBadge{90, 28, 40, 20};
constexpr ui::Box kReforgedLabel{0, 0, 40, 20};
struct StatRow {
  ui::Box caption, value, plus;
};
constexpr StatRow stat_row(double top) { return {{0, top, 130, 22}, {140, top, 100, 22}, {240, top, 104, 22}}; }
constexpr double kMainStatTop = 56;
constexpr double kElementTop = 84, kElementStep = 30;
// Starts below the name and level, which stay readable when the slot is empty, and reaches the
// bottom of the stats box (52 + 156 = 208).
constexpr ui::Box kStatsCover{0, 52, 344, 156};
constexpr ui::Box kRecycleArea{184, 52, 344, 208};
constexpr ui::Box kRecycleCaption{0, 90, 344, 28};
constexpr double kRowTop = 272;
constexpr ui::Box kRemove{20, kRowTop, 120, 44};
constexpr ui::Box kLevelUp{150, kRowTop, 150, 44};
// The price sits 46 below the row's top and ends at 272 + 46 + 20 = 338, which leaves 10 before
// the second row at 348. Moving kRowTop alone would close that gap.
constexpr ui::Box kLevelUpPrice{150, kRowTop + 46, 150, 20};
constexpr ui::Box kLevelStep{310, kRowTop + 2, 70, 40};
constexpr ui::Box kReforge{390, kRowTop, 134, 44};
constexpr ui::Box kReforgePrice{390, kRowTop + 46, 134, 20};
constexpr double kSecondRowTop = 348;
constexpr ui::Box kRecycle{20, kSecondRowTop, 120, 40};
constexpr ui::Box kCollection{150, kSecondRowTop, 150, 40};
constexpr ui::Box kFilters{310, kSecondRowTop, 216, 40};
// Four buttons and three gaps take 4 * 50 + 3 * 5 = 215 of the 216 that kFilters allows, so a
// fifth rarity would need a wider box.
constexpr double kFilterWidth = 50, kFilterHeight = 40, kFilterGap = 5;
constexpr ui::Box kList{16, 404, 512, 524};
constexpr double kTileGap = 10;
// Five tiles of EquipSlot::kWidth with four gaps take 5 * 88 + 4 * 10 = 480, within the list's
// width of 512; a sixth would not fit.
constexpr std::size_t kTilesPerRow = 5;
}  // namespace layout

// The order sets the place of each filter button. The strings also serve as node names, as part of
// the texture paths and as the value compared with an item's rarity, so they must match the
// records exactly.
constexpr std::array<std::string_view, 4> kRarities = {"common", "uncommon", "rare", "legendary"};
// Row i here captions figure i of the defences array in refresh_panel, so both must keep the order
// fire, water, light, dark.
constexpr std::array<std::string_view, 4> kElementCaptions = {translation_key("EQUIP_FIRE"), translation_key("EQUIP_WATER"),
                                                              translation_key("EQUIP_LIGHT"), translation_key("EQUIP_DARK")};

struct KindTexts {
  std::string_view kind, title, stat;
};
constexpr std::array<KindTexts, 4> kKindTexts = {{
    {"sword", translation_key("CREEP_SWORD"), translation_key("DEFAULT_ATTACK")},
    {"shield", translation_key("CREEP_SHIELD"), translation_key("DEFAULT_DEFENSE")},
    {"boots", translation_key("CREEP_BOOTS"), translation_key("DEFAULT_SPEED")},
    {"accessory", translation_key("CREEP_ACCESSORY"), translation_key("DEFAULT_HEALTH")},
}};
// An unknown kind falls back to the first row, the sword texts, so the caller always gets a valid
// reference.
const KindTexts& texts_of(std::string_view kind) {
  for (const KindTexts& texts : kKindTexts)
    if (texts.kind == kind) return texts;
  return kKindTexts[0];
}

constexpr Color kPriceColor{0.87, 0.72, 0.53, 1};  // burlywood
constexpr Color kShortColor{1, 0.2, 0.2, 1};
constexpr Color kFigureColor{0.09, 0.7, 0.46, 1};
constexpr Color kFlashColor{1, 0.89, 0.77, 1};  // bisque
// Common items and any rarity not listed here share the last colour.
Color name_color(std::string_view rarity) {
  if (rarity == "uncommon") return {0.68, 0.85, 0.9, 1};  // light blue
  if (rarity == "rare") return {1, 0.84, 0, 1};           // gold
  if (rarity == "legendary") return {1, 0.5, 0.31, 1};    // coral
  return {0.75, 0.75, 0.75, 1};                           // silver
}

engine::Label* add_label(engine::Node& parent, const char* name, ui::Box box, int font_size = 16) {
  engine::Label* label = ui_build::add_label(parent, name, box);
  label->font_size = font_size;
  return label;
}

// A gold price: the gold icon, then the figure beside it; the icon is the label's child, so it shows
// and hides with the price.
engine::Label* add_gold_price(engine::Node& parent, const char* name, ui::Box box) {
  // The text moves right by 44 and the icon hangs to its left at -18 - 4 = -22. For a box at x 150
  // the text starts at 194 and the icon spans 172 to 190.
  constexpr double kIcon = 18, kIndent = 44, kGap = 4;
  engine::Label* label = add_label(parent, name, {box.x + kIndent, box.y, box.width - kIndent, box.height}, 14);
  auto* icon = ui_build::add<engine::TextureRect>(*label, {-kIcon - kGap, (box.height - kIcon) / 2, kIcon, kIcon},
                                                  "GoldIcon");
  icon->texture = "Sprites/UI/Shop/gold_1.png";
  icon->stretch = engine::TextureRect::Stretch::KeepAspectCentered;
  icon->mouse_filter = engine::MouseFilter::Ignore;
  return label;
}

// A drop target that takes any drag and hands its data over as an id.
void accept_every_drop(engine::Control& target, std::function<void(std::int64_t)> take) {
  // Whether a drop makes sense is left to the taker. Data that is not an integer arrives as id 0,
  // and both takers look the id up among the owned items before they act on it.
  engine::Control::DragForwarding forwarding;
  forwarding.can_drop_data = [](engine::Vector2, const engine::Variant&) { return true; };
  forwarding.drop_data = [take = std::move(take)](engine::Vector2, const engine::Variant& data) {
    take(data.is_int() ? data.as_int() : 0);
  };
  target.set_drag_forwarding(std::move(forwarding));
}

// A rarity filter button, enlarged to 1.2 around its centre while it is the filter.
ui::Box filter_box(std::size_t index, bool chosen) {
  // Button 1 has its centre at 1 * 55 + 25 = 80. Unchosen it is {55, 0, 50, 40}; chosen it is {50,
  // -4, 60, 48}. The growth of 5 on each side equals the gap, so the enlarged button touches its
  // neighbours without covering them.
  double grow = chosen ? 1.2 : 1.0;
  double centre_x = static_cast<double>(index) * (layout::kFilterWidth + layout::kFilterGap) + layout::kFilterWidth / 2;
  double width = layout::kFilterWidth * grow, height = layout::kFilterHeight * grow;
  return {centre_x - width / 2, layout::kFilterHeight / 2 - height / 2, width, height};
}

std::string figure(Number value) { return format_number(value); }
std::string plus_figure(Number value) { return "+ " + format_number(value); }

}  // namespace

// Runs before the window is in a tree, so the build steps may use state() only inside callbacks
// that fire later. The title and main stat caption depend on the kind and wait for ready.
EquipmentsWindow::EquipmentsWindow() : ui::Window("EquipmentsWindow", z_layer::kWindow, layout::kPanel) {
  add_to_group("equip_window");
  engine::Panel& panel = *this->panel();
  title_ = add_label(panel, "Title", layout::kTitle, 24);
  auto* close_button = ui_build::add_button(panel, "Close", layout::kClose, "X");
  close_button->pressed.connect(this, [this] { close(); });
  build_slot(panel);
  build_stats(panel);
  build_recycle_area(panel);
  build_actions(panel);
  build_inventory(panel);
  level_up_timer_ = add_child_new<engine::Timer>("LevelUpTimer", kLevelUpFirstWait, true);
  level_up_timer_->set_real_time(true);
  // Counts the waits that ran out; level_up_once passes the count on when it asks for the length
  // of the next wait.
  level_up_timer_->timeout.connect(this, [this] { ++finished_waits_; });
  color_timer_ = add_child_new<engine::Timer>("ColorTimer", kFlashSeconds, true);
  // Ends the flash that level_up_once starts by painting the figures back.
  color_timer_->timeout.connect(this, [this] { paint_figures(kFigureColor); });
}

// The worn item's slot, where a tile dropped puts that item on.
void EquipmentsWindow::build_slot(engine::Panel& panel) {
  equiped_slot_ = ui_build::add<engine::Control>(panel, layout::kSlot, "EquipedSlot");
  slot_frame_ = ui_build::add<engine::TextureRect>(*equiped_slot_, layout::kSlotFill, "Frame");
  slot_glow_ = ui_build::add<engine::TextureRect>(*equiped_slot_, layout::kSlotGlow, "Glow");
  slot_picture_ = ui_build::add<engine::TextureRect>(*equiped_slot_, layout::kSlotPicture, "Equipment");
  slot_picture_->stretch = engine::TextureRect::Stretch::KeepAspectCentered;
  slot_highlight_ =
      ui_build::add<engine::ColorRect>(*equiped_slot_, layout::kSlotFill, "Highlight", Color{0.3, 1, 0.4, 0.3});
  slot_highlight_->mouse_filter = engine::MouseFilter::Ignore;
  slot_highlight_->hide();
  accept_every_drop(*equiped_slot_, [this](std::int64_t id) {
    // Cleared before equip, whose refresh_panel then already hides the drop highlights instead of
    // leaving them until the next tick.
    state().is_draging = false;
    equip(id, true);
    play("InventoryEquip");
  });
}

// The worn item's name, level and figures: its main stat and one row per element.
void EquipmentsWindow::build_stats(engine::Panel& panel) {
  auto* stats = ui_build::add<engine::Control>(panel, layout::kStats, "Stats");
  name_ = add_label(*stats, "Name", layout::kName, 18);
  level_ = add_label(*stats, "Level", layout::kLevel);
  reforged_badge_ = ui_build::add<engine::ColorRect>(*stats, layout::kReforgedBadge, "Reforged", Color{0.45, 0.2, 0.6, 1});
  reforged_label_ = add_label(*reforged_badge_, "ReforgedLabel", layout::kReforgedLabel);
  reforged_label_->horizontal_alignment = engine::HAlign::Center;
  const layout::StatRow main = layout::stat_row(layout::kMainStatTop);
  stat_caption_ = add_label(*stats, "StatCaption", main.caption);
  main_stat_ = add_label(*stats, "MainStat", main.value);
  main_stat_plus_ = add_label(*stats, "MainStatPlus", main.plus);
  main_stat_plus_->font_color = kFigureColor;
  for (std::size_t i = 0; i < kElementCaptions.size(); ++i) {
    const layout::StatRow row = layout::stat_row(layout::kElementTop + layout::kElementStep * static_cast<double>(i));
    // Bound by translation key, while the value labels beside it are kept in arrays because
    // refresh_panel rewrites them.
    captions.bind(kElementCaptions[i], add_label(*stats, "ElementCaption", row.caption));
    element_values_[i] = add_label(*stats, "ElementValue", row.value);
    element_plus_[i] = add_label(*stats, "ElementPlus", row.plus);
    element_plus_[i]->font_color = kFigureColor;
  }
  stats_cover_ =
      ui_build::add<engine::ColorRect>(*stats, layout::kStatsCover, "StatsCover", Color{0.1, 0.1, 0.14, 0.92});
  stats_cover_->mouse_filter = engine::MouseFilter::Ignore;
}

// Over the figures while a tile is dragged: a tile dropped here is recycled.
void EquipmentsWindow::build_recycle_area(engine::Panel& panel) {
  recycle_area_ =
      ui_build::add<engine::ColorRect>(panel, layout::kRecycleArea, "RecycleArea", Color{0.6, 0.12, 0.1, 0.85});
  captions.bind("EQUIP_RECYCLE", add_label(*recycle_area_, "Caption", layout::kRecycleCaption, 20))
      ->horizontal_alignment = engine::HAlign::Center;
  recycle_area_->hide();
  accept_every_drop(*recycle_area_, [this](std::int64_t id) {
    state().is_draging = false;
    pre_destroy_equip(id);
  });
}

// The two rows of actions on the worn item: off, level up (held, it repeats), reforge; recycle and
// the collection.
void EquipmentsWindow::build_actions(engine::Panel& panel) {
  remove_ = captions.bind("EQUIP_UNEQUIP", ui_build::add_button(panel, "Remove", layout::kRemove));
  remove_->pressed.connect(this, [this] { take_off(true); });
  level_up_ = ui_build::add_button(panel, "LevelUp", layout::kLevelUp);
  // The first level comes at once if no wait is running. A press during a running wait only sets
  // holding_, and physics_process levels up when that wait ends, provided the button is still
  // held.
  level_up_->button_down.connect(this, [this] {
    holding_ = true;
    play("EquipLevelUp");
    if (level_up_timer_->is_stopped()) level_up_once();
  });
  level_up_->button_up.connect(this, [this] { holding_ = false; });
  level_up_price_ = add_gold_price(panel, "LevelUpPrice", layout::kLevelUpPrice);
  ui_build::add<LevelPerPressed>(panel, layout::kLevelStep);
  reforge_ = captions.bind("EQUIP_REFORGE", ui_build::add_button(panel, "Reforge", layout::kReforge));
  reforge_->pressed.connect(this, [this] {
    if (EquipmentRecord* item = slot_record()) ask_reforge(*item);
  });
  reforge_price_ = add_gold_price(panel, "ReforgePrice", layout::kReforgePrice);
  recycle_ = captions.bind("EQUIP_RECYCLE", ui_build::add_button(panel, "Recycle", layout::kRecycle));
  recycle_->pressed.connect(this, [this] {
    // A record from slot_record implies that slot_item_ is set, so it can be dereferenced here.
    if (slot_record()) pre_destroy_equip(*slot_item_);
  });
  auto* collection = captions.bind("EQUIP_COLLECTION", ui_build::add_button(panel, "Collection", layout::kCollection));
  collection->pressed.connect(this, [this] { open_collection(); });
}

// The rarity filters and the scrolled list of owned items.
void EquipmentsWindow::build_inventory(engine::Panel& panel) {
  filters_ = ui_build::add<engine::Control>(panel, layout::kFilters, "Filter");
  for (std::size_t i = 0; i < kRarities.size(); ++i) {
    std::string rarity(kRarities[i]);
    // The node is named after its rarity because set_filter finds the button again by that name.
    auto* button = ui_build::add<engine::TextureButton>(*filters_, filter_box(i, false), rarity);
    button->texture_normal = "Sprites/UI/Misc/equipment_slot_" + rarity + ".png";
    button->pressed.connect(this, [this, rarity] { set_filter(rarity); });
  }
  scroll_ = ui_build::add<engine::ScrollContainer>(panel, layout::kList, "ScrollContainer");
  rows_ = ui_build::add<engine::VBoxContainer>(*scroll_, {0, 0, layout::kList.width, 0}, "List");
  rows_->separation = layout::kTileGap;
}

// Needs the window to be in the tree, since the global state is reached through it.
Global& EquipmentsWindow::state() const { return global(*tree()); }

void EquipmentsWindow::play(std::string_view effect) const {
  // Without the helper node the effect is skipped silently, so callers need no check.
  if (Utils* helpers = find_utils(tree())) helpers->play_effect(effect);
}

// Null both for an empty slot and for an id the player no longer owns. Callers look the record up
// anew instead of keeping the pointer, because recycling can remove it between two uses.
EquipmentRecord* EquipmentsWindow::slot_record() const { return slot_item_ ? owned_item(state(), *slot_item_) : nullptr; }

void EquipmentsWindow::ready() {
  Global& global_state = state();
  // Each opening starts again at one level per press, whatever step was chosen before.
  global_state.level_per_pressed = 1;
  const KindTexts& kind = texts_of(window_type);
  captions.bind(kind.title, title_);
  captions.bind(kind.stat, stat_caption_);
  Window::ready();
  ui::close_on_back(*this, [this] { close(); });
  // Must come before equip below: the tiles connect to update_info while the list is built, and
  // equip emits it to mark the worn item's tile.
  build_list();
  // A missing creep, an empty slot, an item not owned or one of another kind all leave the window
  // on its empty panel.
  CreepRecord* creep = global_state.Units.find(card_index);
  if (std::optional<std::int64_t>* slot = creep ? creep_slot(*creep, window_type) : nullptr; slot && *slot) {
    if (EquipmentRecord* item = owned_item(global_state, **slot); item && item->type == window_type) equip(item->id, false);
  }
  // Needed for the case where nothing was equipped above; equip has already refreshed the panel
  // otherwise.
  refresh_panel();
}

void EquipmentsWindow::physics_process(double) {
  // Polled each tick, so gold, levels or a drag changed elsewhere show up without a signal. It
  // runs before the hold check because it clears holding_ when the next level is out of reach.
  refresh_panel();
  EquipmentRecord* item = slot_record();
  if (holding_ && item && level_up_timer_->is_stopped() && !at_level_cap(*item) &&
      state().do_player_have_enough_gold(level_up_price(*item, state().level_per_pressed))) {
    level_up_once();
  }
}

void EquipmentsWindow::build_list() {
  for (engine::Node* row : rows_->children()) row->queue_free();
  ui_build::place(*rows_, {0, 0, layout::kList.width, 0});
  // The pointers refer straight into available_equips and are used only within this call, during
  // which the collection must not change.
  std::vector<const EquipmentRecord*> items;
  for (const EquipmentRecord& item : state().available_equips)
    if (item.type == window_type && (!filter_ || item.rarity == *filter_)) items.push_back(&item);
  // Strongest base stat first. The stable sort keeps items of equal base in their stored order, so
  // they do not swap places between rebuilds.
  std::stable_sort(items.begin(), items.end(), [](const EquipmentRecord* a, const EquipmentRecord* b) {
    return a->statuses.base > b->statuses.base;
  });
  TileGrid grid(*rows_, layout::kTilesPerRow, layout::kTileGap);
  for (const EquipmentRecord* item : items) {
    // Each tile listens for the id now in the slot, so equip can update the tiles without
    // rebuilding the list.
    EquipSlot& tile = grid.add(owned_item_tile(*item));
    update_info.connect(&tile, [&tile](std::int64_t id, std::int64_t level) { tile.update_data(id, level); });
  }
}

// The worn marks follow the records, which follow every creep's slots.
void EquipmentsWindow::refresh_tile_marks() {
  for (engine::Node* row : rows_->children())
    for (engine::Node* node : row->children())
      if (auto* tile = dynamic_cast<EquipSlot*>(node))
        if (const EquipmentRecord* item = owned_item(state(), tile->id)) tile->equipped = item->equipped;
}

void EquipmentsWindow::equip(std::int64_t item_id, bool update_global) {
  // Checked before anything is taken off, so an unknown id or an item of another kind leaves the
  // current one in place.
  EquipmentRecord* item = owned_item(state(), item_id);
  if (!item || item->type != window_type) return;
  // This also empties the creep's slot in the player state when slot_item_ is set. With
  // update_global false nothing writes it back, so pass false only while slot_item_ is empty, as
  // ready does; take_off then returns at once.
  take_off(false);
  update_info.emit(item->id, decrypt(item->level));
  slot_item_ = item->id;
  // The only place that uncovers the figures: refresh_panel leaves the cover alone when there is
  // an item, so a filled slot has to come through here.
  stats_cover_->hide();
  if (update_global) equip_item(state(), card_index, window_type, item->id);
  refresh_tile_marks();
  refresh_panel();
}

void EquipmentsWindow::take_off(bool play_sound) {
  // With nothing in the slot, neither the player state nor the cover is touched and no sound
  // plays.
  if (!slot_item_) return;
  take_off_item(state(), card_index, window_type);
  slot_item_.reset();
  stats_cover_->show();
  refresh_tile_marks();
  // Equip passes false because the item is only being replaced; a held level-up also keeps this
  // quiet.
  if (play_sound && !holding_) play("InventoryEquip");
}

void EquipmentsWindow::refresh_panel() {
  Global& global_state = state();
  // Applied before the early return for an empty slot, so both drop targets appear during a drag
  // even when nothing is worn.
  bool dragging = global_state.is_draging;
  recycle_area_->visible = dragging;
  slot_highlight_->visible = dragging;
  EquipmentRecord* item = slot_record();
  if (!item) return show_empty_panel();

  const ScreenText texts(tree());
  std::int64_t item_level = decrypt(item->level), reforged = decrypt(item->reforged);
  name_->text = item->name;
  name_->font_color = name_color(item->rarity);
  level_->text = "Lv." + std::to_string(item_level);
  reforged_badge_->visible = reforged > 0;
  reforged_label_->text = std::to_string(reforged);
  // The large figure is the base with its reforges; what the levels add goes into the plus figure,
  // which is hidden at level 1.
  main_stat_->text = figure(Global::calculate_reforged(item->statuses.base, reforged));
  main_stat_plus_->visible = item_level > 1;
  main_stat_plus_->text = plus_figure(Global::calculate_plus_base_stats(*item));
  const std::array<std::int64_t, 4> defences = {item->statuses.fire_def, item->statuses.water_def,
                                                item->statuses.light_def, item->statuses.dark_def};
  for (std::size_t i = 0; i < defences.size(); ++i) {
    element_values_[i]->text = std::to_string(defences[i]);
    // An element the item does not defend against shows 0 with no bonus beside it, at any level.
    element_plus_[i]->visible = defences[i] != 0 && item_level > 1;
    element_plus_[i]->text = plus_figure(Global::calculate_defense_equipment(*item, defences[i]).truncated());
  }
  // A rarity without an entry in the table gives an empty texture rather than a null access.
  const TextureEntry* frame = Global::equipment_textures.find(item->rarity);
  slot_frame_->texture = frame ? std::string(frame->texture) : "";
  slot_picture_->texture = item->texture;
  slot_glow_->texture = "Sprites/UI/Misc/glow_" + item->rarity + ".png";

  // The price covers the whole step chosen in level_per_pressed, not a single level, so a larger
  // step can disable the button while a smaller one is still affordable.
  Number price = level_up_price(*item, global_state.level_per_pressed);
  bool affordable = global_state.do_player_have_enough_gold(price);
  bool capped = at_level_cap(*item);
  level_up_price_->visible = !capped;  // no price over "Max"
  level_up_price_->text = figure(price);
  level_up_price_->font_color = affordable ? kPriceColor : kShortColor;
  level_up_->disabled = !affordable || capped;
  level_up_->text = capped ? "Max" : texts.tr("CREEP_LV_UP");
  // Ends a held press when gold runs out or the cap is reached. Otherwise levelling would resume
  // by itself as soon as enough gold came in with the button still down.
  if (level_up_->disabled) holding_ = false;

  bool reforgeable = can_reforge(*item);
  Number reforge_cost = reforge_price(*item);
  bool reforge_affordable = global_state.do_player_have_enough_gold(reforge_cost);
  reforge_price_->visible = reforgeable;
  reforge_price_->text = figure(reforge_cost);
  reforge_price_->font_color = reforge_affordable ? kPriceColor : kShortColor;
  reforge_->disabled = !reforgeable || !reforge_affordable;
  remove_->disabled = false;
  recycle_->disabled = false;
}

// Also reached when slot_item_ is set but its record is gone, so it resets every figure and button
// instead of relying on take_off having run.
void EquipmentsWindow::show_empty_panel() {
  name_->text = "-";
  name_->font_color = kPriceColor;
  level_->text = "-";
  reforged_badge_->hide();
  main_stat_->text = "-";
  main_stat_plus_->hide();
  for (std::size_t i = 0; i < 4; ++i) {
    element_values_[i]->text = "-";
    element_plus_[i]->hide();
  }
  const TextureEntry* frame = Global::equipment_textures.find("default");
  slot_frame_->texture = frame ? std::string(frame->texture) : "";
  slot_picture_->texture.clear();
  slot_glow_->texture.clear();
  level_up_price_->hide();
  reforge_price_->hide();
  level_up_->disabled = true;
  level_up_->text = ScreenText(tree()).tr("CREEP_LV_UP");
  reforge_->disabled = true;
  remove_->disabled = true;
  stats_cover_->show();
  holding_ = false;
  recycle_->disabled = !state().is_draging;
}

void EquipmentsWindow::level_up_once() {
  EquipmentRecord* item = slot_record();
  // Levelling can be refused even after the caller's checks; the hold then ends, so
  // physics_process does not try again each tick.
  if (!item || !level_up_item(state(), *item, state().level_per_pressed)) {
    holding_ = false;
    return;
  }
  // Puts the same item on again, which sends the new level to the tiles and refreshes the figures
  // and prices. The flash comes after it and recolours the labels.
  equip(item->id, true);
  paint_figures(kFlashColor);
  color_timer_->start();
  // The wait starts only after a successful level. While it runs, neither a new press nor
  // physics_process levels again.
  level_up_timer_->start(level_up_hold_wait(finished_waits_, kLevelUpFirstWait));
}

void EquipmentsWindow::paint_figures(engine::Color color) {
  for (engine::Label* label : {level_, main_stat_plus_}) label->font_color = color;
  for (engine::Label* label : element_plus_) label->font_color = color;
}

void EquipmentsWindow::set_filter(const std::string& rarity) {
  // Pressing the active filter clears it: with "rare" chosen, a second press on "rare" lists every
  // rarity again and shrinks its button to normal size.
  filter_ = filter_ == rarity ? std::nullopt : std::optional<std::string>(rarity);
  for (std::size_t i = 0; i < kRarities.size(); ++i)
    ui_build::place(*filters_->get_node<engine::Control>(std::string(kRarities[i])), filter_box(i, filter_ == kRarities[i]));
  build_list();
}

void EquipmentsWindow::open_collection() {
  auto collection = std::make_unique<CollectionWindow>();
  collection->type = window_type;
  add_child(std::move(collection));
}

void EquipmentsWindow::destroy_equip(std::int64_t item_id) {
  // The rarity is returned because the coin drop needs it after the item is recycled. No value
  // means that nothing was recycled, and the window stays as it was.
  std::optional<std::string> rarity = recycle_item(state(), item_id);
  if (!rarity) return;
  // The creep's slot would otherwise still hold the recycled id. The check is on the id, since the
  // record can no longer be relied on here.
  if (slot_item_ == item_id) {
    take_off_item(state(), card_index, window_type);
    slot_item_.reset();
    stats_cover_->show();
  }
  std::vector<int> coin = Global::create_drop_rate(25);
  // Only a drawn 1 opens the pop-up; any other value, or no draw at all, just rebuilds the list.
  if (const int* drawn = state().get_random(coin); drawn && *drawn == 1) open_coin_drop(*rarity);
  build_list();
}

void EquipmentsWindow::reforge_equip() {
  EquipmentRecord* item = slot_record();
  // Acts on whatever is in the slot when the answer arrives, as the question carries no item id.
  // If the slot is empty or the reforge is refused, nothing changes.
  if (!item || !reforge_item(state(), *item)) return;
  build_list();
}

void EquipmentsWindow::unequip(std::int64_t item_id, std::optional<std::int64_t> creep_id) {
  std::string_view kind = equipment_type_of_id(item_id);
  // The holder can be a creep other than the one this window edits. Without a holder no slot is
  // cleared, but the worn marks are still worked out again.
  if (creep_id) take_off_item(state(), *creep_id, kind);
  mark_worn_items(state().Units, state().available_equips);
  CreepRecord* own = state().Units.find(card_index);
  // The slot is read only if the kinds match, and an empty slot compares unequal to the id. An
  // item taken off another creep therefore leaves this window's slot alone.
  bool still_worn_here = own && kind == window_type && *creep_slot(*own, kind) == item_id;
  if (slot_item_ == item_id && !still_worn_here) slot_item_.reset();
  build_list();
  // The list was just rebuilt, so the new tiles must be told again which item is in the slot.
  if (EquipmentRecord* item = slot_record())
    update_info.emit(item->id, decrypt(item->level));
  else
    stats_cover_->show();
}

void EquipmentsWindow::pre_destroy_equip(std::int64_t item_id) {
  const EquipmentRecord* item = owned_item(state(), item_id);
  if (!item) return;
  ConfirmationProps props;
  props.type = "destroy";
  props.item_name = item->name;
  props.item_texture = item->texture;
  props.equipment_id = item_id;
  // The pay follows the player's current level, not the item, so each item shows the same sum at a
  // given level. The figure is for the question's text; the answer hands back only the id.
  props.gold = recycle_pay(state().currentLevel).whole();
  open_confirmation(*this, std::move(props));
}

void EquipmentsWindow::ask_reforge(const EquipmentRecord& item) {
  ConfirmationProps props;
  props.type = "reforge";
  props.item_name = item.name;
  props.item_texture = item.texture;
  open_confirmation(*this, std::move(props));
}

void EquipmentsWindow::ask_unequip(std::int64_t item_id, std::optional<std::int64_t> holder) {
  ConfirmationProps props;
  props.type = std::string(Constants::UNEQUIP);
  props.equipment_id = item_id;
  props.unit_to_remove_equip = holder;
  // Without a known holder the name and picture stay empty, and the question opens without the
  // creep's stage.
  if (const CreepRecord* creep = holder ? state().Units.find(*holder) : nullptr) {
    props.unequip_unit_name = creep->name;
    if (const EquipmentRecord* row = catalogue_row(state(), equipment_type_of_id(item_id), item_id))
      props.item_texture = row->texture;
  }
  open_confirmation(*this, std::move(props));
}

// The pop-up shows the coin won and adds it as it opens.
void EquipmentsWindow::open_coin_drop(const std::string& rarity) {
  auto drop = std::make_unique<CoinDrop>();
  drop->coin_rarity = rarity;
  add_child(std::move(drop));
}

void EquipmentsWindow::open_for_creep(std::int64_t creep_id, std::string_view kind) {
  // Only stores the two values, which ready reads to choose captions, list and slot; call it
  // before the window joins the tree.
  card_index = creep_id;
  window_type = std::string(kind);
}

void EquipmentsWindow::close() {
  // The window stays alive for a while after queue_free, so a second close, say the back request
  // after the button, would otherwise repeat the sound and the label update.
  if (is_queued_for_deletion()) return;
  play("Close Window");
  // The creep screen beneath redraws its labels, since the item and its levels may have changed
  // here. Under any other parent this step is skipped.
  if (auto* screen = dynamic_cast<CreepInfoHost*>(parent())) screen->update_all_labels(card_index);
  queue_free();
}

}  // namespace game
