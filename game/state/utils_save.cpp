// The local save: the backup keeps the furthest dungeon level ever saved, the play-data file the
// latest state. One document serves both files of a save.

#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"
#include "engine/services/os.h"
#include "game/state/global.h"
#include "game/state/save.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"

namespace game {
namespace {

constexpr double kQuitDelaySeconds = 1.0;

// The record of a backup made for the first time: this device's id, marked as a backup.
PlayData first_backup(engine::SceneTree* tree) {
  engine::Os* os = tree->service<engine::Os>();
  PlayData record;
  record.id = os ? os->device_id() : std::string();
  record.backup = true;
  return record;
}

}  // namespace

bool Utils::save() {
  Global* state = global();
  Save* files = find_save(tree());
  if (!state || !files) return false;
  engine::Variant document = state->prepare_data_to_update();
  bool backed_up = bakcup(document);
  compress_colors();
  // Read again on every save: the file is the one record of the player's id and account.
  std::optional<PlayData> play = files->load_play_data();
  if (!play) {
    engine::log_error("Utils: no play-data file to save into");
    return false;
  }
  play->data = std::move(document);
  return files->save_play_data_lending(*play) && backed_up;
}

bool Utils::bakcup() {
  Global* state = global();
  if (!state) return false;
  engine::Variant document = state->prepare_data_to_update();
  return bakcup(document);
}

bool Utils::bakcup(engine::Variant& document) {
  Global* state = global();
  Save* files = find_save(tree());
  if (!state || !files) return false;
  std::optional<PlayData> backup = files->load_play_data_backup();
  // A lower level (after a rebirth or a soft reset) leaves the furthest backup as it is.
  if (backup && state->currentLevel < backup->dungeon_level()) return true;
  PlayData record = backup ? std::move(*backup) : first_backup(tree());
  record.data = std::move(document);
  bool written = files->save_play_data_backup_lending(record);
  document = std::move(record.data);
  return written;
}

bool Utils::restore_backup() {
  Save* files = find_save(tree());
  if (!files) return false;
  std::optional<PlayData> backup = files->load_play_data_backup();
  if (!backup) return false;
  if (!files->save_play_data(*backup)) return false;
  files->hold_files();
  engine::SceneTree* owner = tree();
  owner->create_timer(kQuitDelaySeconds, {.real_time = true, .during_pause = true}).timeout.connect([owner] { owner->quit(); });
  return true;
}

}  // namespace game
