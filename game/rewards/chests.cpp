/*
 * Builds one title and one row container per rarity in the constructor, then gives them their
 * final positions in `ready()`, once the tree can tell the viewport's height. `populate_boxes()`
 * fills the rows with `Chest` nodes according to the counts in `Global`; it can run again after
 * the stock has changed, since it first frees the boxes of the group. The index in `kRows` ties a
 * rarity to its title and its row, so the three arrays must keep the same length and order.
 */
#include "game/rewards/chests.h"

#include <algorithm>

#include "engine/scene/scene_tree.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "game/creeps/effects.h"
#include "game/rewards/chest.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "game/ui/screen_text.h"
#include "game/ui/scene_paths.h"
#include "game/ui/ui_build.h"

namespace game {
namespace {

struct BoxRow {
  std::string_view rarity;
  std::string_view title_key;
};

// The order here is the order on screen from top to bottom. Each rarity is also the key for the
// stock and for `Utils::Colors`, where the constructor dereferences the lookup at once, so a
// rarity added here needs a colour there.
constexpr std::array<BoxRow, 4> kRows = {{{"common", "CHEST_COMMON"},
                                          {"uncommon", "CHEST_UNCOMMON"},
                                          {"rare", "CHEST_RARE"},
                                          {"legendary", "CHEST_LEGENDARY"}}};

namespace layout {
constexpr double kFirstRowTop = 90;    // below the top bar
constexpr double kBottomSpace = 110;   // above the bottom menu
constexpr double kTitleHeight = 30;
// The five places spread evenly across the screen so that the outer boxes' glows end at its edges;
// neighbouring glows blend between the boxes.
constexpr double kGlowScale = 0.85;
constexpr double kGlowReach = Effects::kReach * kGlowScale;
// Four steps separate five places: the first centre lies at `kGlowReach` and the last at
// `kGlowReach + 4 * kPlaceStep`, which is the viewport width less `kGlowReach`.
constexpr double kPlaceStep = (ui::kViewportWidth - 2 * kGlowReach) / (Chests::kPlaces - 1);
constexpr double kRowLeft = kGlowReach - Chest::kSize / 2;  // the titles start with the first box
}  // namespace layout

}  // namespace

Chests::Chests() : engine::Control("Chests") {
  ui_build::fill(*this);
  mouse_filter = engine::MouseFilter::Ignore;
  add_to_group("lucky_box_window");
  auto* backdrop = add_child_new<engine::ColorRect>("Background", engine::Color::rgb8(36, 30, 48));
  ui_build::fill(*backdrop);
  backdrop->mouse_filter = engine::MouseFilter::Ignore;
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    titles_[i] = ui_build::add_label(*this, std::string("Title") + std::to_string(i + 1), {layout::kRowLeft, 0, 520, layout::kTitleHeight});
    titles_[i]->font_size = 20;
    titles_[i]->font_color = *Utils::Colors.find(kRows[i].rarity);
    rows_[i] = ui_build::add<engine::Control>(*this, {0, 0, ui::kViewportWidth, Chest::kSize}, std::string(kRows[i].rarity));
    rows_[i]->mouse_filter = engine::MouseFilter::Ignore;
  }
}

void Chests::ready() {
  tree()->set_time_scale(1);
  utils(*tree()).play_effect("WindowOpen");
  // The rows share the height between the top bar and the bottom menu.
  const double height = tree()->viewport_size().y - layout::kFirstRowTop - layout::kBottomSpace;
  // On a viewport 1000 high, 1000 − 90 − 110 leaves 800, so each row gets 200 and the tops are 90,
  // 290, 490 and 690.
  const double step = height / static_cast<double>(kRows.size());
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    const double top = layout::kFirstRowTop + step * static_cast<double>(i);
    ui_build::place(*titles_[i], {layout::kRowLeft, top, 520, layout::kTitleHeight});
    ui_build::place(*rows_[i], {0, top + layout::kTitleHeight, ui::kViewportWidth, Chest::kSize});
  }
  populate_boxes();
}

void Chests::populate_boxes() {
  engine::SceneTree& scene_tree = *tree();
  scene_tree.call_group("lucky_boxes", [](engine::Node* box) { box->queue_free(); });
  const ScreenText text(&scene_tree);
  const Global& state = global(scene_tree);
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    titles_[i]->text = text.tr(kRows[i].title_key);
    // A row has room for `kPlaces` boxes: a stock of 7 shows 5, and a negative count shows none.
    const std::int64_t held = std::clamp<std::int64_t>(state.get_chest(kRows[i].rarity), 0, kPlaces);
    for (std::int64_t place = 0; place < held; ++place) {
      auto box = std::make_unique<Chest>();
      box->type = std::string(kRows[i].rarity);
      box->set_name(std::string(kRows[i].rarity) + std::to_string(place + 1));
      const double x = layout::kRowLeft + layout::kPlaceStep * static_cast<double>(place);
      ui_build::place(*box, {x, 0, Chest::kSize, Chest::kSize});
      box->glow().size_scale = layout::kGlowScale;
      box->add_to_group("lucky_boxes");
      rows_[i]->add_child(std::move(box));
    }
  }
}

}  // namespace game
