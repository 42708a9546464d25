/*
 * Runs the screen for one creep at a time: stats, worn items, levelling, ranking, colour and
 * skill. The constructor builds the nodes; ready() needs the scene tree and fills them from the
 * shared Global state. update_all_labels() is the central refresh: it takes an id, redraws the
 * panels and makes that creep current through current_card_index, which the buttons then act on.
 * physics_process() keeps the level-up price current and repeats a held level-up. Purchases change
 * the record first, then refresh the panels and the cards.
 */
#include "game/creeps/creep_info.h"

#include <algorithm>

#include "engine/2d/animated_sprite2d.h"
#include "engine/core/log.h"
#include "engine/scene/animation_player.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/texture_rect.h"
#include "game/colours/colour_swap.h"
#include "game/creeps/card_rows.h"
#include "game/creeps/creep_figures.h"
#include "game/creeps/creep_frames.h"
#include "game/creeps/creep_info_layout.h"
#include "game/creeps/creep_rules.h"
#include "game/creeps/effects.h"
#include "game/creeps/level_per_pressed.h"
#include "game/creeps/level_up_effects.h"
#include "game/creeps/screen_look.h"
#include "game/creeps/skill_container.h"
#include "game/data/chromas_data.h"
#include "game/state/constants.h"
#include "game/state/faq.h"
#include "game/state/global.h"
#include "game/state/number_format.h"
#include "game/state/save.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "game/ui/ui_build.h"
#include "game/ui/z_layers.h"

namespace game {

namespace {

namespace layout = creep_info_layout;

// The four figures: the label names, the row caption and the totem that boosts the total.
struct StatRow {
  // The name is a prefix for the node names: "Attack" gives AttackDesc, AttackValue,
  // AttackValueFromLv and AttackValueFromEquip.
  const char* name;
  const char* caption;
};
// The order is shared with stats_ and with the row array in show_figures(); a change here has to
// be made there too.
constexpr std::array<StatRow, 4> kStatRows = {{
    {"Attack", "DEFAULT_ATTACK"},
    {"Defense", "DEFAULT_DEFENSE"},
    {"Health", "DEFAULT_HEALTH"},
    {"Speed", "DEFAULT_SPEED"},
}};

// Totems by colour: the icon under `Totems` and the tint of the total it boosts (alpha first in the
// scene's hex, here as rgb8 with alpha last).
struct TotemRow {
  const char* colour;
  const char* icon;
  const char* picture;
  engine::Color tint;
};
// The position matters: entry i tints the total of stat row i, so red goes with attack, cyan with
// defense and green with health. Speed, the fourth row, has no totem.
const std::array<TotemRow, 3> kTotemRows = {{
    {"red", "Red", "Sprites/Totens/Red/red_totem1.png", engine::Color::rgb8(0xff, 0x00, 0x00, 0x8f)},
    {"cyan", "Cyan", "Sprites/Totens/Cyan/cyan_totem1.png", engine::Color::rgb8(0xff, 0x00, 0x8f, 0x8f)},
    {"green", "Green", "Sprites/Totens/Green/gree_totem1.png", engine::Color::rgb8(0x14, 0xff, 0x00, 0x8f)},
}};

// Both arrays run in the order of CreepFigures::elemental, since the figures are copied over by
// index.
constexpr std::array<const char*, 4> kElementalNames = {"FireValue", "WaterValue", "DarkValue", "LightValue"};
constexpr std::array<const char*, 4> kElementalTags = {"fire", "water", "dark", "light"};

std::string element_tag_picture(std::string_view element) {
  return "Sprites/UI/Misc/" + std::string(element) + "_tag.png";
}

// The slots: button name, kind, caption, the creep's field and the kind's catalogue.
struct SlotRow {
  const char* button;
  const char* kind;
  const char* caption;
  // Pointers to members let one loop serve the four slots: `creep.*field` gives the worn id and
  // `state.*catalogue` the table to look it up in.
  std::optional<std::int64_t> CreepRecord::*field;
  EquipmentTable Global::*catalogue;
};
// slots_ is filled in this order, and show_slots() pairs the two by index.
constexpr std::array<SlotRow, 4> kSlotRows = {{
    {"Equipments", "sword", "CREEP_SWORD", &CreepRecord::sword, &Global::sword_equipments},
    {"EquipmentsShield", "shield", "CREEP_SHIELD", &CreepRecord::shield, &Global::shield_equipments},
    {"EquipmentsBoots", "boots", "CREEP_BOOTS", &CreepRecord::boots, &Global::boots_equipments},
    {"EquipmentsAccessory", "accessory", "CREEP_ACCESSORY", &CreepRecord::accessory, &Global::accessory_equipments},
}};

// Null means an unknown kind; open_equipment_window() uses this to turn such a call away.
const SlotRow* slot_row(std::string_view kind) {
  for (const SlotRow& row : kSlotRows)
    if (row.kind == kind) return &row;
  return nullptr;
}

// Marks a price the player cannot meet, for souls and for rank-up cards alike.
constexpr engine::Color kShortColour = engine::Color::rgb8(230, 60, 60);
constexpr engine::Color kTextColour{1, 1, 1, 1};

engine::TextureRect* add_picture(engine::Node& parent, std::string name, ui::Box box, std::string path) {
  auto* picture = ui_build::add<engine::TextureRect>(parent, box, std::move(name), std::move(path));
  // Several pictures lie on top of buttons, such as the slot icons and the soul sprite; ignoring
  // the mouse lets the press reach the button below.
  picture->mouse_filter = engine::MouseFilter::Ignore;
  return picture;
}

// The result points into the player's item list, so it must not be kept across a change to that
// list.
const EquipmentRecord* owned_item(const Global& state, std::int64_t id) {
  for (const EquipmentRecord& item : state.available_equips)
    if (item.id == id) return &item;
  return nullptr;
}

bool owns_item_of_kind(const Global& state, std::string_view kind) {
  return std::any_of(state.available_equips.begin(), state.available_equips.end(),
                     [kind](const EquipmentRecord& item) { return item.type == kind; });
}

}  // namespace

CreepInfo::CreepInfo() : engine::Control("CreepInfo") {
  ui_build::fill(*this);
  add_to_group("creepinfo");
  add_screen_background(*this);
  build_header();
  build_preview();
  build_stats();
  build_slots();
  build_upgrades();
  build_card_list();

  // This timer does not start by itself: held_level_up() starts it after a purchase, and its end
  // allows the next one.
  level_up_repeat_ = add_child_new<engine::Timer>("LevelUpTimer", kLevelUpRepeatSeconds, true);
  level_up_repeat_->timeout.connect(this, [this] { level_up_timer_ = false; });
  // Unlike the level-up timer, this one repeats and starts on its own, so saving goes on for as
  // long as the screen is open.
  auto* autosave_timer = add_child_new<engine::Timer>("AutoSave", kAutoSaveSeconds, false, true);
  autosave_timer->set_real_time(true);
  autosave_timer->timeout.connect(this, [this] { autosave(); });

  std::vector<FAQ::Entry> help = {{"CREEP_FAQ_LEVEL_TITLE", "CREEP_FAQ_LEVEL"},
                                  {"CREEP_FAQ_RANK_TITLE", "CREEP_FAQ_RANK"},
                                  {"CREEP_FAQ_EQUIP_TITLE", "CREEP_FAQ_EQUIP"}};
  // The help button wired up in build_header() reads faq_ when pressed, so it may be set this late
  // in the constructor.
  faq_ = add_child(std::make_unique<FAQ>(std::move(help)));
  faq_->visible = false;
}

void CreepInfo::build_header() {
  name_ = add_caption(*this, "Name", layout::kName, 24, engine::HAlign::Center);
  element_tag_ = add_picture(*this, "ElementTag", layout::kElementTag, {});
  reborn_ = ui_build::add<engine::Control>(*this, layout::kReborn, "Reborn");
  reborn_->mouse_filter = engine::MouseFilter::Ignore;
  add_picture(*reborn_, "Icon", {0, 0, layout::kReborn.height, layout::kReborn.height}, "Sprites/UI/Misc/reborn.png");
  // The icon is a square as wide as the row is high, so the count starts 4 past that width.
  reborn_count_ = add_caption(*reborn_, "Value", {layout::kReborn.height + 4, 0, 60, layout::kReborn.height});
  change_ = captions_.bind("CREEP_COLOR", ui_build::add_button(*this, "Change", layout::kChange));
  change_->pressed.connect(this, [this] { open_color_window(); });
  auto* help = ui_build::add_button(*this, "CallOpenFAQ", layout::kHelp, "?");
  help->pressed.connect(this, [this] { faq_->visible = true; });
}

void CreepInfo::build_preview() {
  auto* panel = ui_build::add_panel(*this, "PreviewPanel", layout::kPreviewPanel);
  panel->mouse_filter = engine::MouseFilter::Ignore;
  // The sprite sits inside a holder so that open_skill() can lift the creep to another layer while
  // physics_process() keeps setting the sprite's own position and scale.
  preview_holder_ = panel->add_child_new<engine::Node2D>("Preview");
  preview_holder_->scale = {layout::kPreviewScale, layout::kPreviewScale};
  sprite_ = preview_holder_->add_child_new<engine::AnimatedSprite2D>("Sprite", creep_sprite_frames());
  change_unit_ = add_child_new<engine::AnimationPlayer>("AnimationPlayer");
  engine::Animation fade_in;
  fade_in.length = layout::kChangeUnitSeconds;
  // The opacity rises from 0.2 to 1 and is 0.6 halfway through.
  fade_in.on_update = [this](double at) { sprite_->modulate.a = 0.2 + 0.8 * at / layout::kChangeUnitSeconds; };
  // The key at the end sets full opacity exactly, whatever time the last update fell on.
  fade_in.keys.push_back({layout::kChangeUnitSeconds, [this] { sprite_->modulate.a = 1; }});
  change_unit_->add_animation("change_unit", std::move(fade_in));
  place_holder_ = panel->add_child_new<engine::Node2D>("PlaceHolder");
  place_holder_->position = layout::kBurstAt;
  place_holder_->z_index = 1;
  rank_sprite_ = add_picture(*panel, "RankSprite", layout::kRankBadge, "Sprites/UI/Deck/rank_star.png");
  // The number uses the same box as the star, which puts it on top of the badge.
  rank_value_ = add_caption(*panel, "RankValue", layout::kRankBadge, 16, engine::HAlign::Center);
  rank_value_->font_color = kTextOnBadge;
  skill_icon_ = ui_build::add<engine::Control>(*panel, layout::kSkillIcon, "SkillIcon");
  skill_button_ = ui_build::add<engine::TextureButton>(*skill_icon_, {0, 0, layout::kSkillIcon.width, layout::kSkillIcon.height}, "Icon");
  skill_button_->pressed.connect(this, [this] { open_skill(); });
  auto* upper = ui_build::add<engine::Control>(*panel, layout::kUpperInfo, "UpperInfo");
  upper->mouse_filter = engine::MouseFilter::Ignore;
  respawn_ = add_caption(*upper, "RespawnDesc", layout::kRespawn, 15);
  wave_ = upper->add_child_new<engine::AnimatedSprite2D>("Wave", creep_sprite_frames());
  wave_->position = layout::kWaveSprite;
  wave_->scale = {layout::kWaveScale, layout::kWaveScale};
  wave_desc_ = add_caption(*upper, "WaveDesc", layout::kWaveDesc, 15);
}

void CreepInfo::build_stats() {
  auto* panel = ui_build::add_panel(*this, "Stats", layout::kStatsPanel);
  panel->mouse_filter = engine::MouseFilter::Ignore;
  values_sum_ = ui_build::add<engine::Control>(*panel, layout::kValuesSum, "ValuesSum");
  values_sum_->mouse_filter = engine::MouseFilter::Ignore;
  for (std::size_t i = 0; i < kStatRows.size(); ++i) {
    const double y = layout::kStatTop + layout::kStatRowHeight * static_cast<double>(i);
    const std::string name = kStatRows[i].name;
    captions_.bind(kStatRows[i].caption, add_caption(*panel, name + "Desc", ui::moved_by(layout::kStatCaption, 0, y), 14));
    stats_[i].base = add_caption(*panel, name + "Value", ui::moved_by(layout::kStatBase, 0, y), layout::kStatFontSize);
    stats_[i].from_level =
        add_caption(*panel, name + "ValueFromLv", ui::moved_by(layout::kStatFromLevel, 0, y), layout::kStatPartFontSize);
    stats_[i].from_level->font_color = engine::Color::rgb8(120, 220, 120);
    stats_[i].from_item =
        add_caption(*panel, name + "ValueFromEquip", ui::moved_by(layout::kStatFromItem, 0, y), layout::kStatPartFontSize);
    stats_[i].from_item->font_color = engine::Color::rgb8(110, 170, 255);
    // The totals are children of values_sum_, so the panel's y is made relative to that box: a row
    // at 90 in a box placed at 40 goes to 50. This keeps them level with the other figures of
    // their row.
    stats_[i].total = add_caption(*values_sum_, name, {0, y - layout::kValuesSum.y, layout::kValuesSum.width, 30},
                                  layout::kStatFontSize, engine::HAlign::Right);
  }
  totems_ = ui_build::add<engine::Control>(*panel, layout::kTotems, "Totems");
  totems_->mouse_filter = engine::MouseFilter::Ignore;
  // The icons are 26 wide and stand 30 apart, at x 0, 30 and 60.
  for (std::size_t i = 0; i < kTotemRows.size(); ++i)
    totem_icons_[i] = add_picture(*totems_, kTotemRows[i].icon, {30.0 * static_cast<double>(i), 0, 26, 26}, kTotemRows[i].picture);
  auto* toggle = ui_build::add_button(*panel, "ToggleValueSum", layout::kToggleValueSum, "+/-");
  toggle->pressed.connect(this, [this] {
    // The figures are refreshed before the totals are shown or hidden. This also replays the
    // preview's fade, as any refresh does.
    update_all_labels(current_card_index);
    values_sum_->visible = !values_sum_->visible;
    // Copied from the totals instead of toggled separately, so the two cannot drift apart.
    totems_->visible = values_sum_->visible;
  });

  auto* elemental = ui_build::add<engine::Control>(*panel, layout::kElemental, "ElementalDeffense");
  elemental->mouse_filter = engine::MouseFilter::Ignore;
  for (std::size_t i = 0; i < elemental_.size(); ++i) {
    const double x = layout::kElementalStep * static_cast<double>(i);
    add_picture(*elemental, std::string(kElementalTags[i]) + "Tag", ui::moved_by(layout::kElementalTag, x, 0),
                element_tag_picture(kElementalTags[i]));
    elemental_[i] = add_caption(*elemental, kElementalNames[i], ui::moved_by(layout::kElementalFigure, x, 0),
                                layout::kElementalFontSize);
  }

  auto* progress = ui_build::add<engine::Control>(*panel, layout::kProgressRow, "Progress");
  progress->mouse_filter = engine::MouseFilter::Ignore;
  add_caption(*progress, "LevelDesc", {0, 0, 30, 30}, 14)->text = "Lv.";
  level_value_ = add_caption(*progress, "LevelValue", {30, 0, 70, 30}, 16);
  add_picture(*progress, "SoulIcon", {104, 3, 24, 24}, "Sprites/UI/Misc/soul.png");
  soul_value_ = add_caption(*progress, "SoulValue", {132, 0, 90, 30}, 15);
  add_picture(*progress, "CardIcon", {226, 3, 20, 24}, "Sprites/UI/Deck/card_common.png");
  cards_needed_value_ = add_caption(*progress, "CardsNeededValue", {250, 0, 60, 30}, 15);
}

void CreepInfo::build_slots() {
  for (std::size_t i = 0; i < kSlotRows.size(); ++i) {
    const SlotRow& row = kSlotRows[i];
    ui::Box box{layout::kSlotsX + layout::kSlotStep * static_cast<double>(i), layout::kSlotsY, layout::kSlotWidth,
                layout::kSlotHeight};
    // The null fields are filled in below, in the order the nodes are made; the slot is stored
    // only after that.
    Slot slot{row.kind, ui_build::add_button(*this, row.button, box), nullptr, nullptr, nullptr, nullptr, nullptr};
    // Slots start locked; physics_process() opens one when the player has an item of its kind.
    slot.button->disabled = true;
    slot.glow = slot.button->add_child_new<Effects>();
    slot.glow->position = {layout::kSlotWidth / 2, layout::kSlotIconCentreY};
    slot.glow->size_scale = 0.5;
    slot.icon = add_picture(*slot.button, "Icon", layout::kSlotIcon, {});
    slot.level = add_caption(*slot.button, "Lv", layout::kSlotLevel, 13);
    slot.reforged = ui_build::add<engine::Control>(*slot.button, layout::kSlotReforged, "Reforged");
    slot.reforged->mouse_filter = engine::MouseFilter::Ignore;
    slot.reforged_count = add_caption(*slot.reforged, "Qty", {0, 0, layout::kSlotReforged.width, layout::kSlotReforged.height},
                                   13, engine::HAlign::Right);
    slot.reforged_count->font_color = engine::Color::rgb8(255, 200, 80);
    captions_.bind(row.caption, add_caption(*slot.button, "Desc", layout::kSlotCaption, 13, engine::HAlign::Center));
    std::string kind = row.kind;
    // The callback holds its own copy of the kind, so it does not depend on this loop's variables.
    slot.button->pressed.connect(this, [this, kind] { open_equipment_window(kind); });
    // The vector stores a copy of the struct, so a pointer set on `slot` after this line would be
    // lost. The nodes themselves belong to their parents.
    slots_.push_back(slot);
  }
}

void CreepInfo::build_upgrades() {
  auto* panel = ui_build::add_panel(*this, "Upgrade", layout::kUpgradePanel);
  panel->mouse_filter = engine::MouseFilter::Ignore;
  captions_.bind("CREEP_LV_UP", add_caption(*panel, "LvUp", layout::kLevelUpCaption, 14));
  level_up_button_ = ui_build::add_button(*this, "LevelUp", layout::kLevelUpButton);
  // Down and up are handled separately, not as one press, because holding the button keeps buying
  // levels.
  level_up_button_->button_down.connect(this, [this] { press_level_up(); });
  level_up_button_->button_up.connect(this, [this] { button_level_up_pressed_ = false; });
  auto* needs = ui_build::add<engine::Control>(*level_up_button_, {0, 0, layout::kLevelUpButton.width, layout::kLevelUpButton.height},
                                               "LevelUpNeeds");
  needs->mouse_filter = engine::MouseFilter::Ignore;
  add_picture(*needs, "SoulSprite", {10, 14, 28, 28}, "Sprites/UI/Misc/soul.png");
  soul_needed_ = add_caption(*needs, "SoulNeeded", {42, 0, layout::kLevelUpButton.width - 48, layout::kLevelUpButton.height}, 17);
  add_picture(*needs, "GoldSprite", {10, 14, 28, 28}, "Sprites/UI/Shop/gold_1.png")->visible = false;
  add_caption(*needs, "GoldNeeded", {42, 0, 80, layout::kLevelUpButton.height}, 17)->visible = false;
  ui_build::add<LevelPerPressed>(*this, layout::kLevelStep);

  captions_.bind("CREEP_RANK_UP", add_caption(*panel, "RankUpDesc", layout::kRankUpCaption, 14));
  // The caption above and this button share one text key, so they read the same in every language.
  rank_up_button_ = captions_.bind("CREEP_RANK_UP", ui_build::add_button(*this, "RankUp", layout::kRankUpButton));
  rank_up_button_->pressed.connect(this, [this] { rank_up(); });
  captions_.bind("CREEP_CARDS_NEEDED", add_caption(*panel, "RankUpNeededDesc", layout::kRankUpNeededCaption, 13));
  rank_up_needed_ = add_caption(*panel, "RankUpNeeded", layout::kRankUpNeeded, 18);
}

void CreepInfo::build_card_list() {
  auto* list_control = ui_build::add<engine::Control>(*this, layout::kCardList, "CreepListControl");
  list_control->mouse_filter = engine::MouseFilter::Ignore;
  card_scroll_ = ui_build::add<engine::ScrollContainer>(*list_control, {0, 0, layout::kCardList.width, layout::kCardList.height},
                                                        "Scroll");
  card_list_ = card_scroll_->add_child(make_card_list("Cards"));
}

// Returns null for a kind without a slot, so callers have to check the result.
engine::Button* CreepInfo::slot_button(std::string_view kind) const {
  for (const Slot& slot : slots_)
    if (slot.kind == kind) return slot.button;
  return nullptr;
}

// Valid only while the screen is in the scene tree, which is why the constructor does not use it.
Global& CreepInfo::state() const { return global(*tree()); }

void CreepInfo::play(std::string_view effect) const {
  // Without the helpers the sound is skipped and the action goes on.
  if (const Utils* helpers = find_utils(tree())) helpers->play_effect(effect);
}

void CreepInfo::ready() {
  Global& s = state();
  // The step is shared state and may hold a larger value from before; each visit starts by buying
  // one level at a time.
  s.level_per_pressed = 1;
  // Puts the shared time scale back to normal in case the previous screen left it changed.
  tree()->set_time_scale(1);
  show_totems_and_reborn();
  play("WindowOpen");
  captions_.apply(tree());

  std::vector<std::unique_ptr<Card>> cards;
  std::int64_t placement = 0;
  std::vector<CreepRecord*> order = creep_screen_order(s.Units);
  for (const CreepRecord* creep : order) {
    std::unique_ptr<Card> card = make_card(*creep);
    // Placement numbers run from 0 in the screen's own order, the same order the rows are filled
    // in.
    card->placement = placement++;
    cards.push_back(std::move(card));
  }
  lay_out_cards(*card_list_, std::move(cards));

  // The first deck creep; with no deck creep (a damaged save) the first listed one.
  const CreepRecord* first = nullptr;
  for (const CreepRecord* creep : order)
    if (creep->is_on_deck) {
      first = creep;
      break;
    }
  if (!first && !order.empty()) first = order.front();
  // An empty creep table ends here: nothing is selected and the labels stay blank.
  if (!first) return;
  // The selection is stored in the shared state as well; the screen's own current_card_index is
  // set by update_all_labels().
  s.selected_card_index = first->id;
  update_all_labels(first->id);
}

void CreepInfo::show_totems_and_reborn() {
  const Global& s = state();
  for (std::size_t i = 0; i < kTotemRows.size(); ++i) {
    const TotemState* totem = s.totems.find(kTotemRows[i].colour);
    const bool active = totem && totem->quantity > 0;
    totem_icons_[i]->visible = active;
    // The plain colour is set as well as the tint, so an inactive totem leaves no tint on its
    // total.
    stats_[i].total->font_color = active ? kTotemRows[i].tint : kTextColour;
  }
  reborn_->visible = s.reborn.quantity > 0;
  reborn_count_->text = std::to_string(s.reborn.quantity);
}

void CreepInfo::update_all_labels(std::int64_t id) {
  const CreepRecord* creep = state().Units.find(id);
  // An unknown id changes nothing, so the creep shown before stays current.
  if (!creep) return;
  // Stopped first so that choosing another creep during a fade starts it again from the beginning.
  change_unit_->stop();
  change_unit_->play("change_unit");
  current_color(id);
  // Points at the record in the creep table, not at a copy, so it follows later changes to that
  // creep.
  unit_ = creep;
  card_name_ = creep->name;
  const std::string key = creep_key(creep->name);

  // Visibility is set for both cases, because the icon of the creep shown before would otherwise
  // remain on one without a skill.
  skill_icon_->visible = creep->has_skill();
  if (creep->has_skill()) {
    for (const SkillIcon& icon : state().skill_icons)
      if (icon.key == key) skill_button_->texture_normal = icon.path;
  }
  element_tag_->visible = creep->has_element();
  if (creep->has_element()) element_tag_->texture = element_tag_picture(creep->element);

  name_->text = creep->name;
  respawn_->text = Number(creep->respawn_time).text() + "s";
  wave_desc_->text = "x" + std::to_string(creep->wave_total);
  wave_->play(key);
  sprite_->play(key);
  // Ten per current level: level 7 shows 70. The price on the button is worked out separately in
  // physics_process().
  soul_value_->text = format_number(Number(10) * Number(decrypt(creep->level)));
  cards_needed_value_->text = std::to_string(creep->cards_needed_level_up);
  level_value_->text = std::to_string(decrypt(creep->level));
  show_figures(*creep);
  show_slots(*creep);
  // From here on, levelling, ranking, colour changes and the windows act on this creep.
  current_card_index = id;
  show_rank(*creep);
}

void CreepInfo::show_figures(const CreepRecord& creep) {
  const CreepFigures figures = creep_figures(state(), creep);
  // Same order as kStatRows, so each set of figures lands on its own labels.
  const std::array<const StatFigures*, 4> rows = {&figures.attack, &figures.defense, &figures.health, &figures.speed};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    stats_[i].base->text = rows[i]->base;
    stats_[i].from_level->text = rows[i]->from_level;
    // Empty text means the part does not apply, and its label is hidden.
    stats_[i].from_level->visible = !rows[i]->from_level.empty();
    stats_[i].from_item->text = rows[i]->from_item;
    stats_[i].from_item->visible = !rows[i]->from_item.empty();
    stats_[i].total->text = rows[i]->total;
  }
  for (std::size_t i = 0; i < elemental_.size(); ++i) elemental_[i]->text = figures.elemental[i];
}

void CreepInfo::show_slots(const CreepRecord& creep) {
  const Global& s = state();
  for (std::size_t i = 0; i < kSlotRows.size(); ++i) {
    Slot& slot = slots_[i];
    const std::optional<std::int64_t>& worn = creep.*kSlotRows[i].field;
    const EquipmentRecord* entry = worn ? (s.*kSlotRows[i].catalogue).find(*worn) : nullptr;
    // Worn, catalogued and owned are three separate questions. The glow needs a worn id and takes
    // its rarity from the catalogue; the icon, level and reforge count need the player's own item.
    // A worn id the player does not own shows a glow and no icon.
    const EquipmentRecord* owned = worn ? owned_item(s, *worn) : nullptr;
    slot.glow->visible = worn.has_value();
    if (entry) slot.glow->rarity = entry->rarity;
    slot.icon->visible = owned != nullptr;
    slot.level->visible = owned != nullptr;
    const std::int64_t reforged = owned ? decrypt(owned->reforged) : 0;
    slot.reforged->visible = reforged > 0;
    // Placed after the visibility changes, so an empty slot still hides what the creep before it
    // showed.
    if (!owned) continue;
    slot.icon->texture = owned->texture;
    slot.level->text = "Lv. " + std::to_string(decrypt(owned->level));
    slot.reforged_count->text = std::to_string(reforged);
  }
}

void CreepInfo::show_rank(const CreepRecord& creep) {
  rank_up_card_needed_ = rank_up_cards_needed(creep.rarity);
  rank_up_needed_->text = std::to_string(rank_up_card_needed_);
  // The button and the colour of the number come from one answer, so they cannot disagree.
  const bool enough = can_rank_up(creep);
  rank_up_button_->disabled = !enough;
  rank_up_needed_->font_color = enough ? kTextColour : kShortColour;
  const std::int64_t rank = decrypt(creep.rank);
  // Rank 0 shows neither the star nor its number.
  rank_sprite_->visible = rank != 0;
  rank_value_->visible = rank != 0;
  rank_value_->text = std::to_string(rank);
}

void CreepInfo::current_color(std::int64_t id) {
  // Cleared first, because the sprite is shared between creeps: one with no colour entry would
  // otherwise keep the colours of the creep before it.
  reset_color_swap(sprite_->color_swap);
  const ChromasData* chromas = find_chromas_data(tree());
  if (!chromas) return;
  auto states = chromas->get_data().find(id);
  if (states != chromas->get_data().end()) apply_shown_color(sprite_->color_swap, id, states->second);
}

// Recolours the sprite alone and records nothing; the next update_all_labels() sets the colour
// from the stored data again.
void CreepInfo::change_color(std::int64_t color_id) { apply_color_swap(sprite_->color_swap, current_card_index, color_id); }

void CreepInfo::physics_process(double) {
  Global& s = state();
  // This loop only unlocks: a slot opened once stays open while the screen lives, even if the last
  // item of its kind goes.
  for (Slot& slot : slots_)
    if (owns_item_of_kind(s, slot.kind)) slot.button->disabled = false;
  CreepRecord* creep = s.Units.find(current_card_index);
  if (!creep) {
    level_up_button_->disabled = true;
    return;
  }
  // Worked out again at each step, so the place follows the current creep without a separate call.
  const layout::PreviewPlace place = layout::preview_place(*creep);
  sprite_->position = place.position;
  sprite_->scale = {place.scale, place.scale};

  // The price depends on the level and on how many levels one press buys. Both can change between
  // steps, and so can the player's souls, so it is not cached.
  needed_soul_ = level_up_cost(decrypt(creep->level), s.level_per_pressed);
  soul_needed_->text = format_number(needed_soul_);
  const bool affordable = s.do_player_have_enough_souls(needed_soul_);
  level_up_button_->disabled = !affordable;
  soul_needed_->font_color = affordable ? kTextColour : kShortColour;
  if (!affordable) {
    // Running out of souls ends the hold. Without this, buying would resume by itself as soon as
    // more souls came in.
    button_level_up_pressed_ = false;
    return;
  }
  // A press that comes while the timer runs is picked up here once the timer ends, provided the
  // button is still down.
  if (button_level_up_pressed_ && !level_up_timer_) held_level_up();
}

// The sound plays for each press, whether or not a level is bought. While the timer from an
// earlier purchase runs, nothing is bought here; that keeps quick tapping from beating the pace of
// holding.
void CreepInfo::press_level_up() {
  button_level_up_pressed_ = true;
  play("Level Up");
  // The press itself buys the first step at once; holding on repeats at the timer's pace.
  if (!level_up_timer_) held_level_up();
}

void CreepInfo::held_level_up() {
  if (!level_up()) {
    // A failed purchase ends the hold and leaves the timer alone, so a new press can try again at
    // once.
    button_level_up_pressed_ = false;
    return;
  }
  // Blocks further purchases until the timer's callback clears it, so it must be set together with
  // the start of the timer.
  level_up_timer_ = true;
  level_up_repeat_->start();
}

bool CreepInfo::level_up() {
  Global& s = state();
  CreepRecord* creep = s.Units.find(current_card_index);
  // The purchase comes first and the redraw depends on it: if it is refused, the labels, burst and
  // cards are left as they are.
  if (!creep || !buy_creep_levels(s, find_quests(tree()), *creep, s.level_per_pressed)) return false;
  update_all_labels(creep->id);
  add_burst(false);
  refresh_cards();
  return true;
}

bool CreepInfo::rank_up() {
  CreepRecord* creep = state().Units.find(current_card_index);
  // The namespace is spelled out because the method of the same name hides the free function; a
  // plain call would find this method instead.
  if (!creep || !game::rank_up(*creep)) return false;
  update_all_labels(creep->id);
  refresh_cards();
  add_burst(true);
  play("Rank Up");
  return true;
}

void CreepInfo::refresh_cards() const {
  const Global& s = state();
  // The group covers the whole tree, so cards outside this screen's list are brought up to date as
  // well.
  for (engine::Node* node : tree()->nodes_in_group("card")) {
    // Nodes in the group that are not cards give null and are skipped, and so are cards whose id
    // is not in the table.
    auto* card = dynamic_cast<Card*>(node);
    const CreepRecord* creep = card ? s.Units.find(card->get_id()) : nullptr;
    if (!creep) continue;
    card->set_level(creep->level);
    card->set_quantity(creep->quantity);
    card->set_rank(creep->rank);
  }
}

void CreepInfo::add_burst(bool rank) {
  auto burst = std::make_unique<LevelUpEffects>();
  // Chosen before the burst joins the tree, so it starts with the right kind. Every call adds a
  // new one, and bursts may overlap when a level-up is held.
  burst->rank_up = rank;
  place_holder_->add_child(std::move(burst));
}

void CreepInfo::open_equipment_window(std::string_view kind) {
  if (!slot_row(kind)) return;
  play("InventoryEquip");
  // Undoes the lift that open_skill() gives the preview, so the creep does not stand in front of
  // the equipment window.
  preview_holder_->canvas_layer = draw_layer::kWorld;
  preview_holder_->z_index = 0;
  open_creep_window(scene_path::kEquipmentsWindow, kind);
}

void CreepInfo::open_color_window() { open_creep_window(scene_path::kColorChangeWindow, ""); }

void CreepInfo::open_creep_window(std::string_view path, std::string_view kind) {
  // Windows are tied to a creep, so none opens while the current id is unknown.
  if (!state().Units.find(current_card_index)) return;
  std::unique_ptr<engine::Node> window = tree()->scenes().instance(path);
  // This is a second view of the object that `window` owns. An unregistered path and a node of the
  // wrong type both give null; the error is logged and the node, if there is one, is freed on
  // return.
  auto* creep_window = dynamic_cast<CreepWindow*>(window.get());
  if (!creep_window) {
    engine::log_error("no creep window registered at " + std::string(path));
    return;
  }
  // The creep and the kind are handed over before the window joins the tree, so it has them when
  // it starts.
  creep_window->open_for_creep(current_card_index, kind);
  add_child(std::move(window));
}

void CreepInfo::open_skill() {
  const CreepRecord* creep = state().Units.find(current_card_index);
  // has_skill() is checked before `skills` is read, since a creep without one has no name or
  // description to show.
  if (!creep || !creep->has_skill()) return;
  play("Skill");
  auto popup = std::make_unique<SkillContainer>();
  popup->title = creep->skills->name;
  popup->description = creep->skills->description;
  // Reuses the picture update_all_labels() put on the button, so the icon is not looked up a
  // second time.
  popup->skill_icon = skill_button_->texture_normal;
  // The creep stays in view over the popup's backdrop.
  preview_holder_->canvas_layer = draw_layer::kUi;
  preview_holder_->z_index = z_layer::kWindow + 1;
  add_child(std::move(popup));
}

void CreepInfo::autosave() {
  Save& files = save(*tree());
  std::optional<PlayData> play_data = files.load_play_data();
  // With no stored play data to build on, nothing is written, so this never creates a save of its
  // own.
  if (!play_data) return;
  // Only the `data` part is replaced; the other fields keep the values just loaded, which is why
  // the file is read before it is written.
  play_data->data = state().prepare_data_to_update();
  files.save_play_data_lending(*play_data);
}

}  // namespace game
