/*
 * Fills a scrolling grid with one button per entry of kCountryCodes and stores the tapped code in
 * Global. Each button reports to the list from its own ready(), and the list counts the reports.
 * At the full count it looks up the options window by its group and hides the loading label there.
 */
#include "game/shell/options/flags_list.h"

#include "engine/scene/scene_tree.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_container.h"
#include "game/data/country_codes.h"
#include "game/shell/options/options.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/ui/ui_build.h"
#include "game/ui/z_layers.h"

namespace game {
namespace {
// Six columns of 72 take 432 of the scroll area's 488, which leaves 56 for gaps and the scroll
// bar.
constexpr double kFlagSize = 72;
constexpr int kColumns = 6;
}  // namespace

// The base class is built first and copies the code for the node's name; only afterwards is code_
// moved into the member.
SetFlag::SetFlag(std::optional<std::string> code_) : engine::TextureButton(code_.value_or("Flag")), code(std::move(code_)) {
  custom_minimum_size = {kFlagSize, kFlagSize};
}

void SetFlag::ready() {
  auto* list = find_parent<FlagsList>();
  if (!code) {
    queue_free();
    if (list) list->update();
    return;
  }
  texture_normal = "Sprites/CountryFlags/" + *code + "_64.png";
  const std::optional<std::string>& current = global(*tree()).country_code;
  if (current && *current == *code) modulate.a = kCurrentOpacity;
  pressed.connect(this, [this] {
    // The code is stored before the list closes, because closing frees this button too.
    global(*tree()).country_code = code;
    if (auto* owner = find_parent<FlagsList>()) owner->close();
  });
  if (list) list->update();
}

FlagsList::FlagsList() : ui::Window("FlagsList", z_layer::kOverOptions, {24, 100, 528, 820}, ui::Backdrop::Deeper) {
  add_to_group("flag_list");
  engine::Panel* panel = this->panel();
  auto* title = captions.bind("SELECT_COUNTRY_CODE", ui_build::add_label(*panel, "Title", {20, 16, 488, 32}));
  title->horizontal_alignment = engine::HAlign::Center;
  auto* desc = captions.bind("FLAG_DESC", ui_build::add_label(*panel, "Description", {20, 56, 488, 48}));
  desc->autowrap = true;
  auto* scroll = ui_build::add<engine::ScrollContainer>(*panel, {20, 110, 488, 640}, "Scroll");
  grid_ = scroll->add_child_new<engine::GridContainer>("Flags");
  grid_->columns = kColumns;
  for (std::string_view code : kCountryCodes) grid_->add_child_new<SetFlag>(std::string(code));
  auto* close_button = ui_build::add_button(*panel, "Close", {214, 760, 100, 48}, "X");
  close_button->pressed.connect(this, [this] { close(); });
  set_back_button(*close_button);
}

void FlagsList::update() {
  // The test is for equality, so only the report that completes the count gets past it; with N
  // codes, number N + 1 would return here again.
  if (++ready_flags_ != static_cast<int>(kCountryCodes.size())) return;
  if (auto* options = dynamic_cast<Options*>(tree()->first_node_in_group(Options::kGroup))) options->hide_loading();
}

}  // namespace game
