#pragma once
// A player who has been here before: a play-data file with an id and the terms accepted, and a name,
// so that no first-visit window covers the shell when it opens. The singletons must be installed.

#include <string>

#include "engine/scene/scene_tree.h"
#include "game/state/global.h"
#include "game/state/save.h"
#include "game/state/singletons.h"

namespace game {

inline void store_returning_player(engine::SceneTree& tree, const std::string& id, const std::string& name) {
  PlayData record;
  record.id = id;
  record.terms = true;
  save(tree).save_play_data(record);
  global(tree).player_name = name;
}

}  // namespace game
