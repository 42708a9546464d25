// The local save: the backup keeps the furthest dungeon level ever saved, the play-data file the
// latest state. One document serves both files of a save.

#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"
#include "engine/services/os.h"
#include "game/state/document_values.h"
#include "game/state/global.h"
#include "game/state/save.h"
#include "game/state/utils.h"

namespace game {
namespace {

constexpr double kQuitDelaySeconds = 1.0;

Save* save_of(engine::SceneTree* tree) { return tree ? tree->root()->get_node<Save>("Save") : nullptr; }

std::int64_t backup_level(const PlayData& backup) {
  const engine::Variant* level = doc::field(doc::field(doc::field(backup.data, "data"), "level"), "level");
  return doc::whole(level).value_or(0);
}

}  // namespace

bool Utils::save() {
  Global* state = global();
  Save* files = save_of(tree());
  if (!state || !files) return false;
  engine::Variant document = state->prepare_data_to_update();
  bool backed_up = bakcup(document);
  compress_colors();
  std::optional<PlayData> record = files->load_play_data();
  if (!record) {
    engine::log_error("Utils: no play-data file to save into");
    return false;
  }
  record->data = std::move(document);
  return files->save_play_data(*record) && backed_up;
}

bool Utils::bakcup() {
  Global* state = global();
  return state && bakcup(state->prepare_data_to_update());
}

bool Utils::bakcup(const engine::Variant& document) {
  Global* state = global();
  Save* files = save_of(tree());
  if (!state || !files) return false;
  std::optional<PlayData> backup = files->load_play_data_backup();
  if (!backup) {
    engine::Os* os = tree()->service<engine::Os>();
    PlayData fresh;
    fresh.id = os ? os->device_id() : std::string();
    fresh.backup = true;
    fresh.data = document;
    return files->save_play_data_backup(fresh);
  }
  // A lower level (after a rebirth or a soft reset) leaves the furthest backup as it is.
  if (state->currentLevel < backup_level(*backup)) return true;
  backup->data = document;
  return files->save_play_data_backup(*backup);
}

bool Utils::restore_backup() {
  Save* files = save_of(tree());
  if (!files) return false;
  std::optional<PlayData> backup = files->load_play_data_backup();
  if (!backup) return false;
  if (!files->save_play_data(*backup)) return false;
  engine::SceneTree* owner = tree();
  owner->create_timer(kQuitDelaySeconds, true, true).timeout.connect([owner] { owner->quit(); });
  return true;
}

}  // namespace game
