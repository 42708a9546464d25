/*
 * Takes the document out of the play-data record and hands it to Global's reader nested under a
 * "data" key; a record without a dictionary stops before Global is reached.
 */
#include "game/state/stored_player.h"

#include "engine/scene/scene_tree.h"
#include "game/state/global.h"
#include "game/state/save.h"
#include "game/state/singletons.h"

namespace game {

bool load_stored_player(engine::SceneTree& tree) {
  std::optional<PlayData> record = save(tree).load_play_data();
  if (!record || !record->data.is_dictionary()) return false;
  engine::Dictionary local;
  local.set("data", std::move(record->data));
  global(tree).read_and_update_global_variables(engine::Variant(std::move(local)), true);
  return true;
}

}  // namespace game
