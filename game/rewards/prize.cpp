/*
 * Shows the prizes of an opened box over a paused game; it displays the entries it is handed and
 * credits nothing itself. The constructor builds the nodes with empty places, `add_prizes()`
 * stores the entries, and `ready()` pauses the tree and turns the entries into tiles, so both they
 * and `box_type` must be set before the screen enters the tree. The box picture shows first, until
 * a short timer swaps it for the display. The countdown, both buttons and the back request all end
 * in `close()`, which lifts the pause.
 */
#include "game/rewards/prize.h"


#include "engine/scene/animation_player.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/creeps/card.h"
#include "game/rewards/pools.h"
#include "game/rewards/prize_tiles.h"
#include "game/rewards/quest_rows.h"
#include "game/rewards/rarity_glow.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "game/ui/back_request.h"
#include "game/ui/screen_text.h"
#include "game/ui/ui_build.h"
#include "game/ui/z_layers.h"

namespace game {
namespace {

namespace layout {
constexpr ui::Box kHeader{0, 120, ui::kViewportWidth, 60};
constexpr ui::Box kBoxPicture{188, 340, 200, 200};
constexpr ui::Box kDisplay{0, 220, ui::kViewportWidth, 460};
constexpr double kPlaceWidth = 176, kPlaceHeight = 220, kPlaceLeft = 24;
constexpr ui::Box kOk{188, 720, 200, 64};
constexpr ui::Box kClose{500, 120, 56, 56};
constexpr double kBounce = 12;  // how far "up_down" lifts the display
}  // namespace layout

// Places run three to a row, from left to right: index 4 is column 1 of row 1, so its left edge is
// 24 + 176 = 200 and its top 220, both relative to the display.
ui::Box place_box(std::size_t index) {
  return {layout::kPlaceLeft + static_cast<double>(index % 3) * layout::kPlaceWidth,
          static_cast<double>(index / 3) * layout::kPlaceHeight, layout::kPlaceWidth, layout::kPlaceHeight};
}

// The tile of a prize sits in the middle of its place.
void centre(engine::Control& tile, engine::Vector2 size) {
  ui_build::place(tile, {(layout::kPlaceWidth - size.x) / 2, (layout::kPlaceHeight - size.y) / 2, size.x, size.y});
}

}  // namespace

prize::prize() : engine::Control("prize") {
  ui_build::fill(*this);
  // It runs while the game it paused waits behind it.
  set_process_mode(engine::ProcessMode::Always);
  canvas_layer = draw_layer::kUi;
  z_index = z_layer::kPrize;
  // The dimming covers the whole screen, the bottom menu included, which waits paused under it.
  ui_build::fill(*add_child_new<engine::ColorRect>("Black", engine::Color{0, 0, 0, 0.8}));
  header_ = ui_build::add_label(*this, "Header", layout::kHeader);
  header_->font_size = 36;
  header_->horizontal_alignment = engine::HAlign::Center;
  box_picture_ = ui_build::add<engine::TextureRect>(*this, layout::kBoxPicture, "Box", std::string(box_picture("common")));
  box_picture_->stretch = engine::TextureRect::Stretch::KeepAspectCentered;
  display_ = ui_build::add<engine::Control>(*this, layout::kDisplay, "Display");
  display_->mouse_filter = engine::MouseFilter::Ignore;
  display_->visible = false;
  for (std::size_t i = 0; i < kPlaces.size(); ++i) {
    places_[i] = ui_build::add<engine::Control>(*display_, place_box(i), std::string(kPlaces[i]));
    places_[i]->mouse_filter = engine::MouseFilter::Ignore;
  }
  ok_ = ui_build::add_button(*this, "OK", layout::kOk);
  ok_->button_down.connect(this, [this] { close(); });
  close_ = ui_build::add_button(*this, "Close", layout::kClose, "X");
  close_->pressed.connect(this, [this] { close(); });
  countdown_ = add_child_new<engine::Timer>("Timer", kCountdownSeconds, true, true);
  countdown_->set_real_time(true);
  countdown_->timeout.connect(this, [this] { close(); });
  box_opening_ = add_child_new<engine::Timer>("BoxOpening", kBoxOpeningSeconds, true, true);
  box_opening_->set_real_time(true);
  // Until this fires the display is hidden, though `ready()` has already filled its places.
  box_opening_->timeout.connect(this, [this] {
    box_picture_->visible = false;
    display_->visible = true;
  });
  animation_ = add_child_new<engine::AnimationPlayer>("AnimationPlayer");
  engine::Animation up_down;
  up_down.length = 1.2;
  up_down.loop = true;
  up_down.on_update = [this](double at) {
    // `lift` runs from 0 to 1 and back within one loop: at 0.3 s it is 0.5, which puts the top at
    // 220 − 12 * 0.5 = 214. The bottom follows the top, so the display moves without changing its
    // height.
    const double lift = at < 0.6 ? at / 0.6 : (1.2 - at) / 0.6;
    display_->offsets.top = layout::kDisplay.y - layout::kBounce * lift;
    display_->offsets.bottom = display_->offsets.top + layout::kDisplay.height;
  };
  animation_->add_animation("up_down", std::move(up_down));
}

void prize::add_prizes(const std::vector<PrizeEntry>& prizes) { prizes_ = prizes; }

void prize::ready() {
  engine::SceneTree& scene_tree = *tree();
  scene_tree.set_time_scale(1);
  utils(scene_tree).play_effect("LuckyBox");
  scene_tree.set_paused(true);
  animation_->play("up_down");
  header_->text = ScreenText(&scene_tree).tr("WON_TITLE");
  box_picture_->texture = std::string(box_picture(box_type));
  ui::close_on_back(*this, [this] { close(); });
  // Both limits matter: a box can give fewer prizes than there are places, and entries past the
  // sixth aren't shown.
  for (std::size_t i = 0; i < prizes_.size() && i < places_.size(); ++i) fill_place(*places_[i], prizes_[i]);
}

void prize::process(double) {
  // The cast drops the fraction, so 9.7 seconds left read "OK (9)".
  ok_->text = "OK (" + std::to_string(static_cast<int>(countdown_->time_left())) + ")";
}

// Cards and items are looked up again by id, since the entry doesn't carry the record. If the
// lookup finds nothing, the place keeps its empty anchor and shows no tile. A type other than
// "card" and "equip" is treated as a resource, whose rarity comes from the entry itself.
void prize::fill_place(engine::Control& place, const PrizeEntry& entry) {
  Global& state = global(*tree());
  auto* anchor = ui_build::add<engine::Control>(place, {0, 0, layout::kPlaceWidth, layout::kPlaceHeight}, "Anchor");
  anchor->mouse_filter = engine::MouseFilter::Ignore;
  if (entry.type == "card") {
    const CreepRecord* creep = state.Units.find(entry.id);
    if (!creep) return;
    add_rarity_glow(place, creep->rarity, *anchor);
    auto card = std::make_unique<Card>();
    card->show_creep(*creep);
    card->prize = true;
    card->mouse_filter = engine::MouseFilter::Ignore;
    centre(*card, Card::kSize);
    place.add_child(std::move(card));
  } else if (entry.type == "equip") {
    const EquipmentTable* catalogue = item_catalogue(state, entry.equip_type);
    const EquipmentRecord* item = catalogue ? catalogue->find(entry.id) : nullptr;
    if (!item) return;
    add_rarity_glow(place, item->rarity, *anchor);
    // A tile gets its fields before it joins the place, where it shows them.
    auto tile = std::make_unique<EquipPrize>();
    tile->texture = item->texture;
    tile->equip_name = item->name;
    tile->own = entry.own;
    centre(*tile, EquipPrize::kSize);
    place.add_child(std::move(tile));
  } else {
    add_rarity_glow(place, entry.rarity, *anchor);
    auto tile = std::make_unique<Resource>();
    tile->amount = entry.amount;
    tile->type = entry.type;
    centre(*tile, Resource::kSize);
    place.add_child(std::move(tile));
  }
}

void prize::close() {
  // Several triggers can arrive before the queued free takes effect, such as OK and the countdown
  // in one frame; the flag lets just the first one through, so the sound and the unpausing happen
  // once.
  if (closing_) return;
  closing_ = true;
  ok_->disabled = close_->disabled = true;
  engine::SceneTree& scene_tree = *tree();
  scene_tree.set_paused(false);
  utils(scene_tree).play_effect("Close Window");
  // `ready()` set the speed to 1, so an active rebirth gets its own speed back here; otherwise the
  // speed stays as it is.
  if (global(scene_tree).reborn.is_active) scene_tree.set_time_scale(kRebirthTimeScale);
  queue_free();
}

}  // namespace game
