#pragma once
// The stored player taken in at a start with no server copy to merge: the play-data file's
// document read into Global, so that the first save writes that player back, not the defaults.

namespace engine {
class SceneTree;
}

namespace game {

// True when the play-data file (or the backup standing in for it) held a document, now in Global;
// false, with Global untouched, when there is no file, it cannot be read or it holds no document.
bool load_stored_player(engine::SceneTree& tree);

}  // namespace game
