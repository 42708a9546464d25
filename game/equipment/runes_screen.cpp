/*
 * Runs the rune board and its forge panel on top of the shared Global state. Selecting a rune or
 * finishing an attempt redraws the details through refresh_details, while process recomputes
 * chance, price, slot pictures and unlocks each frame. The slots live in Global as
 * runes_to_be_created: the picker and auto-fill write them, process shows them, attempt hands them
 * to forge_attempt, and the Close button empties them. The controls are built in the constructor,
 * but the tree and Global are first used in ready.
 */
#include "game/equipment/runes_screen.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_rect.h"
#include "game/data/rune_effects.h"
#include "game/equipment/forge.h"
#include "game/equipment/forge_offers.h"
#include "game/equipment/rune_display.h"
#include "game/equipment/select_item_for_rune.h"
#include "game/state/faq.h"
#include "game/state/global.h"
#include "game/state/number_format.h"
#include "game/state/quests.h"
#include "game/state/save.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "game/ui/back_request.h"
#include "game/ui/screen_text.h"
#include "game/ui/ui_build.h"
#include "game/ui/z_layers.h"

namespace game {

namespace {

using engine::Color;

namespace layout {
// The twenty buttons fill four rows of five, so the last row ends at 76 + 3 × 84 + 70 = 398, above
// the details that begin at 428.
constexpr double kBoardLeft = 28, kBoardTop = 76, kColumnStep = 106, kRowStep = 84;
constexpr ui::Box kRuneButton{0, 0, 88, 70};
constexpr ui::Box kRuneLevel{0, 2, 88, 18};
constexpr int kColumns = 5;
constexpr ui::Box kPicture{28, 430, 100, 100};
constexpr ui::Box kName{140, 428, 400, 30};
constexpr ui::Box kRarity{140, 462, 300, 24};
constexpr ui::Box kDesc{140, 490, 408, 64};
constexpr ui::Box kCreate{140, 562, 190, 52};
constexpr ui::Box kLevelUp{340, 562, 190, 52};
constexpr ui::Box kButtonLabel{0, 14, 190, 24};
constexpr ui::Box kHelp{40, 562, 52, 52};
constexpr ui::Box kPanel{20, 70, 536, 840};
constexpr ui::Box kForgePicture{20, 20, 90, 90};
constexpr ui::Box kForgeName{124, 20, 330, 30};
constexpr ui::Box kForgeDesc{124, 54, 390, 60};
constexpr ui::Box kClose{476, 8, 52, 40};
// One box per forge slot, matched by index with kForgeSlotKinds and kSlotCaptions; the three must
// keep the same order.
constexpr std::array<ui::Box, 4> kSlots = {{{48, 140, 180, 150}, {308, 140, 180, 150}, {48, 340, 180, 150},
                                            {308, 340, 180, 150}}};
constexpr double kSlotLabelHeight = 26;
constexpr ui::Box kBloodIcon{48, 538, 32, 32};
constexpr ui::Box kPrice{88, 540, 260, 30};
constexpr ui::Box kChanceCaption{48, 580, 300, 28};
constexpr ui::Box kChance{360, 580, 130, 28};
constexpr ui::Box kAutoFill{48, 640, 200, 56};
constexpr ui::Box kForgeButton{290, 640, 200, 56};
constexpr ui::Box kForgeButtonLabel{0, 16, 200, 24};
}  // namespace layout

constexpr std::string_view kEmptySlotPicture = "Sprites/UI/BlackSmith/SlotAdd.png";
constexpr std::array<std::string_view, 4> kSlotCaptions = {translation_key("CREEP_SWORD"), translation_key("CREEP_SHIELD"),
                                                           translation_key("CREEP_ACCESSORY"), translation_key("CREEP_BOOTS")};

// A rarity has two colours: board for the rarity text of the selected rune, slot for the caption
// under a filled forge slot. They differ for common and legendary, where the slot shade is
// lighter.
struct RarityLook {
  std::string_view rarity, key;
  Color board, slot;
};
constexpr std::array<RarityLook, 4> kRarityLooks = {{
    {"common", translation_key("DEFAULT_COMMON"), {0.5, 0.5, 0.5, 1}, {0.75, 0.75, 0.75, 1}},            // gray, silver
    {"uncommon", translation_key("DEFAULT_UNCOMMON"), {0.68, 0.85, 0.9, 1}, {0.68, 0.85, 0.9, 1}},       // light blue
    {"rare", translation_key("DEFAULT_RARE"), {1, 0.84, 0, 1}, {1, 0.84, 0, 1}},                         // gold
    {"legendary", translation_key("DEFAULT_LEGENDARY"), {1, 0.27, 0, 1}, {1, 0.65, 0, 1}},               // orange(-red)
}};
// An unknown rarity gets the common look. The returned reference points into a static table, so it
// stays valid for as long as the program runs.
const RarityLook& look_of(std::string_view rarity) {
  for (const RarityLook& look : kRarityLooks)
    if (look.rarity == rarity) return look;
  return kRarityLooks[0];
}

constexpr Color kPlain{1, 1, 1, 1};
constexpr Color kShortColor{1, 0.2, 0.2, 1};
constexpr Color kBright{1.4, 1.4, 1.4, 1};

std::string upper(std::string text) {
  // std::toupper is undefined for negative values other than EOF, so a plain char must pass
  // through unsigned char first.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

Runes::Runes() : engine::Control("Runes") {
  ui_build::fill(*this);
  for (std::size_t i = 0; i < rune_buttons_.size(); ++i) {
    // Button i stands for rune 7001 + i, and other methods turn ids back into indices the same
    // way. For i = 7 the id is 7008, in column 2 of row 1, at left 28 + 2 × 106 = 240 and top 76 +
    // 84 = 160.
    std::int64_t id = 7001 + static_cast<std::int64_t>(i);
    double left = layout::kBoardLeft + layout::kColumnStep * static_cast<double>(i % layout::kColumns);
    double top = layout::kBoardTop + layout::kRowStep * static_cast<double>(i / layout::kColumns);
    auto* button = ui_build::add<engine::TextureButton>(*this, {left, top, layout::kRuneButton.width, layout::kRuneButton.height},
                                                        std::to_string(id));
    button->add_to_group("runes");
    button->texture_normal = "Sprites/UI/Runes/" + std::to_string(id) + ".png";
    // Just the first rune starts enabled; process enables others once unlocked_runes lists them.
    button->disabled = id != 7001;
    button->pressed.connect(this, [this, id] { select_rune(id); });
    rune_buttons_[i] = {button, ui_build::add_centred_label(*button, "Lv", layout::kRuneLevel, {.font_size = 14})};
  }
  picture_ = ui_build::add<engine::TextureRect>(*this, layout::kPicture, "Picture");
  name_ = ui_build::add_label(*this, "Name", layout::kName);
  name_->font_size = 22;
  rarity_ = ui_build::add_label(*this, "Rarity", layout::kRarity);
  desc_ = ui_build::add_label(*this, "Desc", layout::kDesc);
  desc_->autowrap = true;
  create_ = ui_build::add_button(*this, "CreateButton", layout::kCreate);
  captions_.bind("RUNE_CREATE", ui_build::add_centred_label(*create_, "Label", layout::kButtonLabel, {.font_size = 18}));
  create_->pressed.connect(this, [this] { open_forge_panel(); });
  level_up_ = ui_build::add_button(*this, "LevelUpButton", layout::kLevelUp);
  ui_build::add_centred_label(*level_up_, "Label", layout::kButtonLabel, {.font_size = 18});
  level_up_->pressed.connect(this, [this] { open_forge_panel(); });
  auto* help_button = ui_build::add_button(*this, "Help", layout::kHelp, "?");
  // help_ is created further down, which works because the lambda reads the member when pressed,
  // not when connected.
  help_button->pressed.connect(this, [this] { help_->show(); });

  auto* panel = ui_build::add_panel(*this, "CreateRune", layout::kPanel);
  panel->z_index = z_layer::kOverPanel;
  forge_panel_ = panel;
  forge_picture_ = ui_build::add<engine::TextureRect>(*panel, layout::kForgePicture, "Picture");
  forge_name_ = ui_build::add_label(*panel, "Name", layout::kForgeName);
  forge_name_->font_size = 22;
  forge_desc_ = ui_build::add_label(*panel, "Desc", layout::kForgeDesc);
  forge_desc_->autowrap = true;
  auto* close_button = ui_build::add_button(*panel, "Close", layout::kClose, "X");
  close_button->pressed.connect(this, [this] { close_forge_panel(); });
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    std::string_view kind = kForgeSlotKinds[i];
    const ui::Box& box = layout::kSlots[i];
    // The button takes the upper 124 of the box's 150 and the caption the lower 26, so the two do
    // not overlap.
    auto* button = ui_build::add<engine::TextureButton>(
        *panel, {box.x, box.y, box.width, box.height - layout::kSlotLabelHeight}, std::string(kind));
    button->pressed.connect(this, [this, kind] { open_picker(kind); });
    auto* label = captions_.bind(kSlotCaptions[i], ui_build::add_centred_label(*panel, "SlotLabel", {box.x, box.y + box.height - layout::kSlotLabelHeight,
                                                                box.width, layout::kSlotLabelHeight}, {.font_size = 18}));
    label->add_to_group("rune_label_equip");
    slots_[i] = {kind, button, label};
  }
  ui_build::add<engine::TextureRect>(*panel, layout::kBloodIcon, "BloodIcon", std::string(kBloodGemTexture))->mouse_filter =
      engine::MouseFilter::Ignore;
  price_ = ui_build::add_label(*panel, "BloodPrice", layout::kPrice);
  price_->font_size = 20;
  chance_caption_ = captions_.bind("RUNES_SUCCESS_CHANCE_DESC", ui_build::add_label(*panel, "ChanceCaption", layout::kChanceCaption));
  chance_ = ui_build::add_label(*panel, "Chance", layout::kChance);
  chance_->font_size = 20;
  // The chance stays hidden until process first finds that an attempt is possible.
  chance_caption_->hide();
  chance_->hide();
  auto* auto_fill_button = ui_build::add_button(*panel, "AutoFill", layout::kAutoFill);
  captions_.bind("AUTO_FILL", ui_build::add_centred_label(*auto_fill_button, "Label", {0, 16, layout::kAutoFill.width, 24}, {.font_size = 18}));
  // Nothing is redrawn here: the next process pass picks up the changed slots, chance and price.
  auto_fill_button->pressed.connect(this, [this] {
    auto_fill(global(*tree()), selected());
    play("Rune Click");
  });
  forge_create_ = ui_build::add_button(*panel, "Create", layout::kForgeButton);
  captions_.bind("RUNE_CREATE", ui_build::add_centred_label(*forge_create_, "Label", layout::kForgeButtonLabel, {.font_size = 18}));
  forge_create_->pressed.connect(this, [this] { attempt(); });
  // Shares its place and its handler with forge_create_. refresh_details shows one of the two, and
  // forge_attempt reports whether the rune was forged or raised.
  forge_level_up_ = ui_build::add_button(*panel, "LevelUp", layout::kForgeButton);
  captions_.bind("CREEP_LV_UP", ui_build::add_centred_label(*forge_level_up_, "Label", layout::kForgeButtonLabel, {.font_size = 18}));
  forge_level_up_->pressed.connect(this, [this] { attempt(); });
  panel->hide();

  help_ = add_child_new<FAQ>(std::vector<FAQ::Entry>{{std::string(translation_key("RUNES_HELP_TITLE")), std::string(translation_key("RUNES_HELP_DESC"))}});
  help_->hide();
  flash_timer_ = add_child_new<engine::Timer>("FlashTimer", kFlashSeconds, true);
  // Ends the highlight that refresh_details starts. Resetting the whole board, not just the
  // selected rune, also clears one that was lit shortly before the selection moved on.
  flash_timer_->timeout.connect(this, [this] {
    for (RuneButton& rune : rune_buttons_) rune.button->modulate = kPlain;
  });
  auto* autosave = add_child_new<engine::Timer>("AutosaveTimer", kAutosaveSeconds, false, true);
  autosave->set_real_time(true);
  autosave->timeout.connect(this, [this] { save_locally(); });
}

// Dereferences the lookup without a test, so selected_rune_id must name a rune in the table.
// select_rune checks this before it stores an id; code that sets the public field directly must do
// the same, and the default 7001 must exist.
RuneRecord& Runes::selected() const { return *global(*tree()).runes.find(selected_rune_id); }

// Without a Utils node the effect is skipped and the caller carries on.
void Runes::play(std::string_view effect) const {
  if (Utils* helpers = find_utils(tree())) helpers->play_effect(effect);
}

void Runes::ready() {
  tree()->set_time_scale(1);
  play("WindowOpen");
  captions_.apply(tree());
  // The back request only hides the forge panel; the slots keep what they hold.
  ui::close_on_back(*forge_panel_, [this] { forge_panel_->hide(); });
  refresh_details();
  refresh_level_labels();
}

// An id missing from the table leaves the selection as it was, which keeps selected() valid.
void Runes::select_rune(std::int64_t id) {
  if (!global(*tree()).runes.find(id)) return;
  selected_rune_id = id;
  refresh_details();
}

// Sets the text alone. Whether a label is visible depends on rune->created and is decided in
// refresh_details, so a change of level or of created needs both calls, as attempt makes them.
void Runes::refresh_level_labels() {
  const RuneTable& runes = global(*tree()).runes;
  for (std::size_t i = 0; i < rune_buttons_.size(); ++i)
    if (const RuneRecord* rune = runes.find(7001 + static_cast<std::int64_t>(i)))
      rune_buttons_[i].level->text = "Lv. " + std::to_string(rune_level(*rune));
}

void Runes::refresh_details() {
  // The first call comes from ready, which has already played "WindowOpen", so the click is left
  // out that once.
  if (!first_time_open_) play("Rune Click");
  first_time_open_ = false;
  const RuneTable& runes = global(*tree()).runes;
  for (std::size_t i = 0; i < rune_buttons_.size(); ++i) {
    const RuneRecord* rune = runes.find(7001 + static_cast<std::int64_t>(i));
    rune_buttons_[i].level->visible = rune && rune->created;
    // Brightens the selected button for kFlashSeconds; the timer started below restores it.
    if (rune && rune->id == selected_rune_id) rune_buttons_[i].button->modulate = kBright;
  }
  flash_timer_->start();

  const RuneRecord& rune = selected();
  const ScreenText texts(tree());
  // The board and the forge panel show the same rune, so picture, name and description are
  // assigned to both together.
  picture_->texture = forge_picture_->texture = rune.texture;
  name_->text = forge_name_->text = texts.tr(rune.name);
  const RarityLook& look = look_of(rune.rarity);
  rarity_->text = upper(texts.tr(look.key));
  rarity_->font_color = look.board;
  std::string value = Number(rune_board_value(rune)).text();
  // TIME_GLASS has its value formatted into the RUNE_19 text. Other runes get the value and a
  // percent sign appended, so a value of 12 ends the description with "12%".
  desc_->text = forge_desc_->text = rune.id == RuneId::TIME_GLASS ? texts.tr_format("RUNE_19", {value})
                                                                  : texts.tr(rune.desc) + value + "%";

  bool maxed = rune_level(rune) >= kMaxRuneLevel;
  auto* board_level_label = level_up_->get_node<engine::Label>("Label");
  level_up_->disabled = maxed;
  board_level_label->text = maxed ? "Max" : "Lv. UP";
  // This condition and the next are exact opposites, so one of the two board buttons is visible.
  // At the maximum level it is the level-up button, disabled and reading "Max".
  create_->visible = !rune.created && !maxed;
  level_up_->visible = rune.created || maxed;
  forge_create_->visible = !rune.created;
  forge_level_up_->visible = rune.created;
}

void Runes::open_forge_panel() {
  // Clears colours left from an earlier visit; process then colours the slots that still hold
  // something.
  reset_slot_labels();
  forge_panel_->show();
}

// Unlike the back request, this gives up the chosen items. The captions must be reset along with
// the slots, because refresh_slots does not touch the caption of an empty one.
void Runes::close_forge_panel() {
  play("Close Window");
  success_chance = 0;
  global(*tree()).runes_to_be_created = {};
  reset_slot_labels();
  forge_panel_->hide();
}

void Runes::reset_slot_labels() {
  for (ForgeSlotView& slot : slots_) slot.label->font_color = kPlain;
}

void Runes::open_picker(std::string_view kind) {
  auto picker = std::make_unique<SelectItemForRune>();
  // The kind must be set before add_child, since the picker builds its list from it in ready.
  picker->type = std::string(kind);
  add_child(std::move(picker));
}

void Runes::process(double) {
  Global& state = global(*tree());
  const RuneRecord& rune = selected();
  const ForgeSlots& slots = state.runes_to_be_created;
  // Runs first so that pictures and figures in a frame come from the same slot contents.
  refresh_slots();
  // The game:: prefix is needed because the members success_chance and blood_needed hide the free
  // functions of the same names.
  success_chance = game::success_chance(state, slots, rune);
  blood_needed = game::blood_needed(slots, rune);
  chance_->text = std::to_string(success_chance) + "%";
  price_->text = format_number(Number(blood_needed));
  price_->font_color = blood_needed >= state.get_blood() ? kShortColor : kPlain;
  bool filled = any_slot_filled(slots);
  bool possible = can_attempt(state, slots, rune);
  forge_create_->disabled = !possible;
  // Raising a rune has one more condition than creating it: at kMaxRuneLevel the button stays
  // disabled even when can_attempt agrees.
  forge_level_up_->disabled = !possible || rune_level(rune) >= kMaxRuneLevel;
  // There is a third case: with something in the slots but no possible attempt, the chance keeps
  // its present visibility.
  if (possible) {
    chance_caption_->show();
    chance_->show();
  } else if (!filled) {
    chance_caption_->hide();
    chance_->hide();
  }
  for (std::int64_t id : unlocked_runes(state.runes))
    if (id >= 7001 && id <= 7020) rune_buttons_[static_cast<std::size_t>(id - 7001)].button->disabled = false;
}

// Derives each slot's picture and caption colour from the stored id. An id is tried as a blood gem
// first and then looked up in the catalogue for the slot's kind; one that matches neither leaves
// the slot looking as before.
void Runes::refresh_slots() {
  const Global& state = global(*tree());
  for (ForgeSlotView& view : slots_) {
    // forge_slot returns a pointer, dereferenced directly because the view's kind comes from
    // kForgeSlotKinds.
    const std::optional<std::int64_t>& id = *forge_slot(state.runes_to_be_created, view.kind);
    if (!id) {
      view.button->texture_normal = kEmptySlotPicture;
      continue;
    }
    if (const BloodGem* gem = blood_gem(*id)) {
      view.button->texture_normal = kBloodGemTexture;
      view.label->font_color = look_of(gem->rarity).slot;
    } else if (const EquipmentRecord* row = catalogue_row(state, view.kind, *id)) {
      view.button->texture_normal = row->texture;
      view.label->font_color = look_of(row->rarity).slot;
    }
  }
}

void Runes::attempt() {
  Global& state = global(*tree());
  RuneRecord& rune = selected();
  std::optional<ForgeOutcome> outcome = forge_attempt(state, find_quests(tree()), rune.id);
  // No outcome means no attempt took place, so there is no popup, sound or save.
  if (!outcome) return;
  const ScreenText texts(tree());
  auto display = std::make_unique<Display>();
  display->texture = rune.texture;
  display->fail = !outcome->success;
  if (outcome->success)
    display->desc = outcome->forged_now ? texts.tr("RUNE_CREATED") + " \n" + texts.tr(rune.name)
                                        : texts.tr("RUNE_LEVEL") + " " + std::to_string(outcome->level) + "!";
  // Added after its fields are set, because Display reads them in ready.
  add_child(std::move(display));
  reset_slot_labels();
  refresh_level_labels();
  play(outcome->success ? "Rune Success" : "RuneFail");
  refresh_details();
  // Comes after forge_attempt has changed Global, so the result is on file at once instead of
  // waiting for the autosave.
  save_locally();
}

// The play-data file with the current document; no backup and nothing sent. Without the file
// (before the welcome screen made it) the result stays in memory.
void Runes::save_locally() const {
  Save* files = find_save(tree());
  std::optional<PlayData> record = files ? files->load_play_data() : std::nullopt;
  if (!record) return;
  // Replaces just the data of the loaded record, so its other fields are written back as they were
  // read.
  record->data = global(*tree()).prepare_data_to_update();
  files->save_play_data(*record);
}

}  // namespace game
