/*
 * Turns a press on a box into drawn prizes and the screen that shows them. open() leaves the draw
 * and saving to open_lucky_box(), then acts on the game state noted at the start: the chest screen
 * lists its boxes again, and there or in a quest the button frees itself.
 */
#include "game/rewards/chest.h"

#include "engine/scene/scene_tree.h"
#include "engine/ui/texture_rect.h"
#include "game/creeps/effects.h"
#include "game/rewards/box_opening.h"
#include "game/rewards/chests.h"
#include "game/rewards/prize.h"
#include "game/rewards/prize_draw.h"
#include "game/rewards/quest_rows.h"
#include "game/state/constants.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/ui/ui_build.h"

namespace game {

Chest::Chest() : engine::TextureButton("Chest") {
  offsets = {0, 0, kSize, kSize};
  // The glow is drawn first, the box's picture over it.
  glow_ = add_child_new<Effects>();
  glow_->position = {kSize / 2, kSize / 2};
  picture_ = add_child_new<engine::TextureRect>("Picture", std::string(box_picture("common")));
  ui_build::fill(*picture_);
  picture_->stretch = engine::TextureRect::Stretch::KeepAspectCentered;
  picture_->mouse_filter = engine::MouseFilter::Ignore;
  pressed.connect(this, [this] { open(); });
}

void Chest::ready() { _update_textures(); }

void Chest::_update_textures() {
  // The constructor already set the common picture, so only other types replace it.
  if (type != "common") picture_->texture = std::string(box_picture(type));
  type_total = prize_count(type);
  glow_->rarity = type;
}

// Lifts the guard on the next frame, so a second press within one frame opens nothing.
void Chest::process(double) { opening_ = false; }

void Chest::open() {
  engine::SceneTree& scene_tree = *tree();
  if (opening_ || is_queued_for_deletion() || !can_open_box(scene_tree, type, quest)) return;
  opening_ = true;
  // A copy, so the branches below still follow the starting state if the opening changes it.
  const std::string state = global(scene_tree).game_state;
  // Runs inside open_lucky_box() before its save, so what the quest's listeners change is saved
  // too.
  std::vector<PrizeEntry> prizes = open_lucky_box(scene_tree, type, quest, [this, &state] {
    if (state == Constants::QUEST) update_quest.emit();
  });
  show_prizes(prizes);
  if (state == Constants::CHEST) {
    if (auto* screen = scene_tree.first_in_group<Chests>("lucky_box_window")) screen->populate_boxes();
  }
  if (state == Constants::CHEST || state == Constants::QUEST) queue_free();
}

void Chest::show_prizes(const std::vector<PrizeEntry>& prizes) {
  auto screen = std::make_unique<prize>();
  screen->add_prizes(prizes);
  screen->box_type = type;
  engine::Node* game = tree()->first_node_in_group("game");
  (game ? game : tree()->root())->add_child(std::move(screen));
}

}  // namespace game
