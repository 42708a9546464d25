/*
 * Opens a box on the shared Global state in a fixed order, so that the first save precedes every
 * change and the second includes the draw, the stock and the caller's hook.
 */
#include "game/rewards/box_opening.h"

#include <optional>

#include "engine/scene/scene_tree.h"
#include "game/state/global.h"
#include "game/state/quests.h"
#include "game/state/save.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"

namespace game {
namespace {

// The play-data file gets the current document, without the backup step.
void save_play_data_only(engine::SceneTree& tree) {
  Save& files = save(tree);
  std::optional<PlayData> play = files.load_play_data();
  // With no play data to load, this save is skipped and the opening still goes on.
  if (!play) return;
  play->data = global(tree).prepare_data_to_update();
  files.save_play_data_lending(*play);
}

// Counts are kept encrypted, so each is decrypted for the test: -1 becomes an encrypted 0.
void floor_stocks(Global& state) {
  for (AsciiNumber& count : state.player_resources.chests.values)
    if (decrypt(count) < 0) count = encrypt(0);
}

}  // namespace

bool can_open_box(const engine::SceneTree& tree, std::string_view box_rarity, bool quest_box) {
  return quest_box || global(tree).get_chest(box_rarity) >= 1;
}

std::vector<PrizeEntry> open_lucky_box(engine::SceneTree& tree, std::string_view box_rarity, bool quest_box,
                                       const std::function<void()>& before_save) {
  if (!can_open_box(tree, box_rarity, quest_box)) return {};
  Global& state = global(tree);
  save_play_data_only(tree);
  quests(tree).update_quest_current_amount("open_chest", 1);
  std::vector<PrizeEntry> prizes = draw_prizes(state, utils(tree), box_rarity);
  if (!quest_box) {
    // The dereference relies on the check at the top, which for a box that isn't a quest's
    // required a held count of at least 1.
    AsciiNumber& stock = *state.player_resources.chests.find(box_rarity);
    stock = subtract_encrypted(stock, 1);
  }
  if (before_save) before_save();
  utils(tree).save();
  floor_stocks(state);
  return prizes;
}

}  // namespace game
