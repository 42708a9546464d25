/*
 * Reads and writes the play-data record and its backup through the storage service, and turns the
 * record into a keyed value and back. Loads go through `read_record`, which tells a missing file
 * from a broken one; only a broken main file leads on to the backup. Writes all pass through
 * `write_record`, which refuses them once the files are held.
 */
#include "game/state/save.h"

#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"
#include "engine/services/clock.h"
#include "engine/services/storage.h"
#include "game/state/document_values.h"

namespace game {

using engine::Variant;

Variant PlayData::to_variant() const {
  Variant record = header_variant();
  record.as_dictionary().set("data", data);
  return record;
}

std::int64_t PlayData::dungeon_level() const {
  return doc::whole(doc::field(doc::field(doc::field(data, "data"), "level"), "level")).value_or(0);
}

Variant PlayData::header_variant() const {
  engine::Dictionary record;
  // Seven keys are always set and "backup" is the eighth.
  record.reserve(8);
  record.set("idToken", "");
  record.set("refreshToken", "");
  record.set("email", email);
  record.set("id", id);
  if (backup) record.set("backup", true);
  record.set("logged", logged);
  record.set("terms", terms);
  // The key must exist even while empty: `write_record` looks it up and dereferences the result to
  // put the document in.
  record.set("data", Variant());
  return record;
}

std::optional<PlayData> PlayData::from_variant(const Variant& value) {
  auto id = doc::text(doc::field(value, "id"));
  if (!id) return std::nullopt;
  PlayData out;
  out.id = std::move(*id);
  doc::read(value, "email", out.email);
  doc::read(value, "backup", out.backup);
  doc::read(value, "logged", out.logged);
  doc::read(value, "terms", out.terms);
  if (const Variant* data = doc::field(value, "data"); data && data->is_dictionary()) out.data = *data;
  return out;
}

Save::Save() : engine::Node("Save") {}

engine::Storage* Save::storage() const { return tree() ? tree()->service<engine::Storage>() : nullptr; }

std::optional<PlayData> Save::read_record(const std::string& name, bool& broken) {
  broken = false;
  engine::Storage* files = storage();
  if (!files) {
    engine::log_error("Save: no storage to read " + name + " from");
    broken = true;
    return std::nullopt;
  }
  engine::StorageValue read = files->read_value(name);
  std::optional<PlayData> record;
  if (read.status == engine::StorageStatus::Ok) record = PlayData::from_variant(read.value);
  // A missing file leaves here with `broken` still false, which is how `load_play_data` knows a
  // first run. A file that was read but gave no record, for instance for want of a text "id", goes
  // on as broken.
  if (read.status == engine::StorageStatus::Missing || record) return record;

  broken = true;
  std::string why = read.status == engine::StorageStatus::Ok ? "not a play-data record"
                                                              : engine::storage_status_name(read.status);
  if (!read.error.empty()) why += " (" + read.error + ")";
  std::int64_t stamp = 0;
  // The tree needs no check here, because `storage` has already found a service through it.
  // Without a clock the stamp stays 0.
  if (auto* clock = tree()->service<engine::Clock>()) stamp = clock->unix_seconds();
  auto aside = files->keep_aside(name, stamp);
  engine::log_error("Save: " + name + " cannot be read: " + why + "; a copy is kept as " + aside.value_or("(none could be made)"));
  return std::nullopt;
}

bool Save::write_record(const std::string& name, PlayData& data) {
  // Refused before the document is moved, so the caller's data is untouched.
  if (held_) {
    engine::log_info("Save: " + name + " is kept as restored until the game ends; not written");
    return false;
  }
  engine::Storage* files = storage();
  Variant record = data.header_variant();
  Variant& document = *record.as_dictionary().find("data");
  // The document is moved into the record for the write and moved back below whatever the status.
  // That is why absent storage becomes a `WriteFailed` status and not an early return, which would
  // leave the caller with an emptied document. `document` points into `record`, so no key may be
  // added in between.
  document = std::move(data.data);
  engine::StorageStatus status = files ? files->write_value(name, record) : engine::StorageStatus::WriteFailed;
  data.data = std::move(document);
  if (status == engine::StorageStatus::Ok) return true;
  engine::log_error("Save: writing " + name + " failed: " + engine::storage_status_name(status));
  return false;
}

std::optional<PlayData> Save::load_play_data() {
  bool broken = false;
  std::optional<PlayData> record = read_record(path, broken);
  if (record) {
    last_load_status_ = PlayDataStatus::Ok;
    return record;
  }
  if (!broken) {
    last_load_status_ = PlayDataStatus::Missing;
    return std::nullopt;
  }
  // A missing backup and a broken one look alike from here: both give nothing and end as
  // `Unreadable`.
  std::optional<PlayData> backup = load_play_data_backup();
  if (!backup) {
    last_load_status_ = PlayDataStatus::Unreadable;
    engine::log_error("Save: no sound backup to recover the play data from");
    return std::nullopt;
  }
  last_load_status_ = PlayDataStatus::RecoveredFromBackup;
  engine::log_error("Save: the play data was recovered from the backup");
  // The recovered data is returned whatever this write gives.
  save_play_data(*backup);
  return backup;
}

bool Save::save_play_data(const PlayData& data) {
  // `write_record` empties its argument for the duration of the write, so a copy is lent and the
  // caller's constant record stays as it is.
  PlayData record = data;
  return write_record(path, record);
}

std::optional<PlayData> Save::load_play_data_backup() {
  bool broken = false;
  return read_record(backup_path, broken);
}

bool Save::save_play_data_backup(const PlayData& data) {
  PlayData record = data;
  return write_record(backup_path, record);
}

}  // namespace game
