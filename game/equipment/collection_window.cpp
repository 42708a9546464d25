#include "game/equipment/collection_window.h"

#include <algorithm>
#include <array>

#include "engine/scene/scene_tree.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_container.h"
#include "game/data/equipment_catalogues.h"
#include "game/equipment/equip_slot.h"
#include "game/shell/screen_text.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"

namespace game {

namespace {

using engine::Rect2;

namespace layout {
constexpr Rect2 kPanel{{28, 70}, {520, 880}};
constexpr Rect2 kTitle{{20, 12}, {380, 32}};
constexpr Rect2 kCount{{20, 48}, {200, 24}};
constexpr Rect2 kClose{{456, 10}, {52, 40}};
constexpr Rect2 kList{{32, 84}, {456, 780}};
constexpr double kTileGap = 34;
constexpr std::size_t kTilesPerRow = 4;
constexpr double kFadedAlpha = 0.3;
}  // namespace layout

struct KindTitle {
  std::string_view kind, key;
};
constexpr std::array<KindTitle, 4> kTitles = {{{"sword", translation_key("COLLECTION_SWORD")},
                                               {"shield", translation_key("COLLECTION_SHIELD")},
                                               {"boots", translation_key("COLLECTION_BOOTS")},
                                               {"accessory", translation_key("COLLECTION_ACCESSORY")}}};

std::string_view title_key(std::string_view kind) {
  for (const KindTitle& title : kTitles)
    if (title.kind == kind) return title.key;
  return kTitles[0].key;
}

}  // namespace

CollectionWindow::CollectionWindow() : engine::Control("CollectionWindow") {
  anchors = engine::anchors::kFullRect;
  z_index = 1;
  auto* dim = add_child_new<engine::ColorRect>("Black", engine::Color{0, 0, 0, 0.5});
  dim->anchors = engine::anchors::kFullRect;
  auto* panel = add_child_new<engine::Panel>("Panel");
  panel->set_rect(layout::kPanel);
  auto* title = panel->add_child_new<engine::Label>("Title");
  title->set_rect(layout::kTitle);
  title->font_size = 24;
  auto* count = panel->add_child_new<engine::Label>("Count");
  count->set_rect(layout::kCount);
  auto* close_button = panel->add_child_new<engine::Button>("Close", "X");
  close_button->set_rect(layout::kClose);
  close_button->pressed.connect(this, [this] { close(); });
  scroll_ = panel->add_child_new<engine::ScrollContainer>("ScrollContainer");
  scroll_->set_rect(layout::kList);
}

void CollectionWindow::ready() {
  Global& state = global(*tree());
  if (Utils* helpers = find_utils(tree())) helpers->play_effect("Equipment Collection Open");
  state.game_state = "view_collection";

  auto* rows = scroll_->add_child_new<engine::VBoxContainer>("List");
  rows->separation = 12;
  engine::HBoxContainer* row = nullptr;
  std::optional<EquipmentTable> templates = build_equipment_table(type);
  for (const EquipmentRecord& item : templates ? *templates : EquipmentTable{}) {
    if (total_ % static_cast<std::int64_t>(layout::kTilesPerRow) == 0) {
      row = rows->add_child_new<engine::HBoxContainer>("EquipmentWindowColumns");
      row->separation = layout::kTileGap;
    }
    ++total_;
    bool obtained = std::any_of(state.equipments_owned.begin(), state.equipments_owned.end(),
                                [&](const CollectedEquip& entry) { return entry.id == item.id; });
    auto* tile = row->add_child_new<EquipSlot>();
    tile->texture = item.texture;
    tile->id = item.id;
    tile->reforged = 0;
    tile->base_stats = item.statuses.base;
    tile->rarity = item.rarity;
    tile->draggable = false;
    tile->level = obtained ? 0 : 1;
    tile->collection = obtained;
    if (!obtained) tile->modulate.a = layout::kFadedAlpha;
    if (obtained) ++collected_;
  }
  rows->add_child_new<engine::ColorRect>("Separator", engine::Color{0.6, 0.6, 0.7, 1})->custom_minimum_size = {1, 2};

  const ScreenText texts(tree());
  get_node<engine::Label>("Panel/Title")->text = texts.tr(title_key(type));
  get_node<engine::Label>("Panel/Count")->text = std::to_string(collected_) + "/" + std::to_string(total_);
}

void CollectionWindow::exit_tree() {
  if (Global* state = find_global(tree()); state && state->game_state == "view_collection") state->game_state = "blacksmith";
}

void CollectionWindow::close() {
  if (is_queued_for_deletion()) return;
  if (Utils* helpers = find_utils(tree())) helpers->play_effect("Close Window");
  queue_free();
}

}  // namespace game
