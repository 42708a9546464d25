#pragma once
// The play-data file and its backup in the per-user data folder, one PlayData value each.
//
// A file that is there but cannot be read or decoded is never taken for a missing one (which
// would start a new player id): a copy is kept aside under another name, it is logged, and the
// backup, when it is sound, is written over it. The broken file stays in place until then, so a
// process killed during the recovery finds it broken again at the next start, never missing.

#include <optional>
#include <string>

#include "engine/core/variant.h"
#include "engine/scene/node.h"

namespace engine {
class Storage;
}

namespace game {

// The record of the play-data file. The identity tokens are never stored: both token keys are
// always written as "". Only the backup record carries "backup" (true, after "id").
struct PlayData {
  std::string email;
  std::string id;
  bool backup = false;
  bool logged = false;
  bool terms = false;
  engine::Variant data;  // the PlayerDocument

  // The dungeon level the document holds; 0 when it holds none.
  std::int64_t dungeon_level() const;
  engine::Variant to_variant() const;
  // The record's keys with `data` null, for a writer that puts the document in itself.
  engine::Variant header_variant() const;
  // Nothing unless the value is a map whose "id" is a text; other fields of a wrong kind read
  // as their defaults and a "data" that is no map as null.
  static std::optional<PlayData> from_variant(const engine::Variant& value);
};

enum class PlayDataStatus {
  Ok,
  Missing,              // no play-data file: a first run
  RecoveredFromBackup,  // the file was broken; the backup now stands in its place
  Unreadable,           // the file is broken and no sound backup exists; a copy was kept aside
};

class Save : public engine::Node {
 public:
  Save();

  std::string path = "play3.data";
  std::string backup_path = "backup.data";

  // Reads the file on every call; nothing is cached.
  std::optional<PlayData> load_play_data();
  // False (and a log line) when the file could not be written; the old file then stays whole.
  bool save_play_data(const PlayData& data);
  std::optional<PlayData> load_play_data_backup();
  bool save_play_data_backup(const PlayData& data);
  // As the two writes above, but the record's document is lent to the file for the write and
  // handed back afterwards, so that a large document is never copied.
  bool save_play_data_lending(PlayData& data) { return write_record(path, data); }
  bool save_play_data_backup_lending(PlayData& data) { return write_record(backup_path, data); }

  // What the last load_play_data found.
  PlayDataStatus last_load_status() const { return last_load_status_; }

  // From now until the game ends every write is refused: a restored backup must reach the next start
  // as it is, whatever the running game still saves (a screen's timer, the save on quitting).
  void hold_files() { held_ = true; }

 private:
  engine::Storage* storage() const;
  // A broken file is kept aside (and stays in place); nothing means missing or broken.
  std::optional<PlayData> read_record(const std::string& name, bool& broken);
  bool write_record(const std::string& name, PlayData& data);

  PlayDataStatus last_load_status_ = PlayDataStatus::Missing;
  bool held_ = false;
};

}  // namespace game
