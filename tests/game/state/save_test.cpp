// The play-data file and its backup: writing, the backup's refresh rule, restoring, and files
// that cannot be read or written.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/core/value_file.h"
#include "game/state/document_values.h"
#include "state_fixture.h"

namespace game {
namespace {

using engine::Variant;

// Exercises the play-data file and its backup through the same calls the game uses, then reads
// both back from disk. A test usually creates `play3.data` first, changes `state`, and calls
// `helpers->save()`, which rewrites that file and decides whether `backup.data` is refreshed.
// `files` loads the records and remembers the status of the last play-data load, so that status
// must be read before the next load. Creating comes first because a save needs an existing
// play-data file. Tests of damage or failure write bytes directly or put a different `Storage`
// into the tree.
class SaveTest : public StateTest {
 protected:
  // The play-data file as the welcome screen writes it on a first run.
  void create_play_data(const std::string& id = "player-1", const std::string& email = "") {
    write_play_data(services.tree, id, email);
  }

  // The level lies under data, data, level, level. The result is dereferenced unchecked, so this
  // fits only records that hold a whole number there.
  static std::int64_t level_of(const PlayData& record) {
    return *doc::whole(doc::field(doc::field(doc::field(record.data, "data"), "level"), "level"));
  }

  // Goes around `Storage` to plant arbitrary bytes, replacing an existing file. The temporary
  // stream closes at the end of the statement, so the bytes can be read by the next call.
  void write_raw(const std::string& name, const std::string& bytes) {
    std::ofstream(services.data_folder() / name, std::ios::binary) << bytes;
  }

  std::vector<std::string> files_in_folder() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(services.data_folder()))
      names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted to give a stable result.
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(SaveTest, WrittenRecordReadsBackWithItsTypes) {
  // One colour entry is set before the file is written, so the record contains a map with
  // whole-number keys.
  chromas_data(services.tree).get_data()[7][3] = {true, true};
  create_play_data();
  std::optional<PlayData> record = files->load_play_data();
  ASSERT_TRUE(record);
  EXPECT_EQ(files->last_load_status(), PlayDataStatus::Ok);
  EXPECT_EQ(record->id, "player-1");
  EXPECT_TRUE(record->logged);
  EXPECT_FALSE(record->backup);
  const Variant* colors = doc::field(doc::field(record->data, "data"), "colors");
  ASSERT_NE(colors, nullptr);
  // The lookup uses the number 7, not the text "7", so it succeeds only if the key kept its type
  // in the file.
  const Variant* creep = colors->as_dictionary().find(Variant(7));
  ASSERT_NE(creep, nullptr);
  EXPECT_NE(creep->as_dictionary().find(Variant(3)), nullptr);
  // The record's keys, tokens always empty.
  Variant stored = record->to_variant();
  std::vector<Variant> keys = stored.as_dictionary().keys();
  // An ordinary record has no "backup" key, which appears only in the backup's list of keys. The
  // comparison also fixes the order.
  EXPECT_EQ(keys, (std::vector<Variant>{"idToken", "refreshToken", "email", "id", "logged", "terms", "data"}));
  EXPECT_EQ(*doc::text(doc::field(stored, "idToken")), "");
}

TEST_F(SaveTest, MissingFileReadsAsNone) {
  EXPECT_FALSE(files->load_play_data());
  EXPECT_EQ(files->last_load_status(), PlayDataStatus::Missing);
  EXPECT_FALSE(files->load_play_data_backup());
}

TEST_F(SaveTest, FirstSaveMakesTheBackupWithTheDeviceId) {
  create_play_data("account-id", "me@example.org");
  state->currentLevel = 30;
  ASSERT_TRUE(helpers->save());
  std::optional<PlayData> backup = files->load_play_data_backup();
  ASSERT_TRUE(backup);
  // The backup carries the device's id in place of the account's, and the e-mail and sign-in flags
  // are blank too, while the play-data file keeps "account-id".
  EXPECT_EQ(backup->id, services.os().device_id());
  EXPECT_TRUE(backup->backup);
  EXPECT_EQ(backup->email, "");
  EXPECT_FALSE(backup->logged);
  EXPECT_FALSE(backup->terms);
  EXPECT_EQ(level_of(*backup), 30);
  std::vector<Variant> keys = backup->to_variant().as_dictionary().keys();
  EXPECT_EQ(keys, (std::vector<Variant>{"idToken", "refreshToken", "email", "id", "backup", "logged", "terms", "data"}));
  std::optional<PlayData> play = files->load_play_data();
  EXPECT_EQ(play->id, "account-id");
  EXPECT_EQ(level_of(*play), 30);
}

TEST_F(SaveTest, BackupKeepsTheFurthestLevel) {
  struct Case {
    const char* name;
    std::int64_t backup_level, current_level, expected;
  };
  const Case cases[] = {
      {"equal level refreshes", 200, 200, 200},
      {"higher level refreshes", 200, 201, 201},
      {"after a rebirth the backup stays", 200, 120, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the backup of the case before would still be there, and its level could decide
    // whether the first save refreshes it.
    std::filesystem::remove(services.data_folder() / "backup.data");
    create_play_data();
    state->currentLevel = c.backup_level;
    state->player_name = "at backup";
    ASSERT_TRUE(helpers->save());
    state->currentLevel = c.current_level;
    state->player_name = "now";
    // The second save applies the refresh rule: 201 over 200 replaces the backup, and 120 under
    // 200 leaves it alone.
    ASSERT_TRUE(helpers->save());
    std::optional<PlayData> backup = files->load_play_data_backup();
    EXPECT_EQ(level_of(*backup), c.expected);
    // The play-data file follows the current level even when that is lower, so after a rebirth the
    // two files differ on purpose.
    EXPECT_EQ(level_of(*files->load_play_data()), c.current_level);
  }
}

TEST_F(SaveTest, BrokenBackupIsKeptAsideAndMadeAfresh) {
  create_play_data();
  write_raw("backup.data", "garbage");
  // The capture is created before the save so that it is in place when the message is written.
  engine::LogCapture log;
  ASSERT_TRUE(helpers->save());
  EXPECT_TRUE(log.contains("backup.data cannot be read"));
  std::optional<PlayData> backup = files->load_play_data_backup();
  ASSERT_TRUE(backup);
  EXPECT_EQ(backup->id, services.os().device_id());
  std::vector<std::string> names = files_in_folder();
  // Only the start of the name is compared, because the copy kept aside may have more text after
  // ".broken".
  EXPECT_TRUE(std::any_of(names.begin(), names.end(), [](const std::string& n) { return n.rfind("backup.data.broken", 0) == 0; }));
}

TEST_F(SaveTest, RestorePutsTheBackupInPlaceAndQuits) {
  create_play_data("account-id", "me@example.org");
  state->currentLevel = 200;
  ASSERT_TRUE(helpers->save());
  // Dropping to 5 makes the files differ, 5 in play data and 200 in the backup, so the level read
  // after the restore shows which one was used.
  state->currentLevel = 5;
  ASSERT_TRUE(helpers->save());
  ASSERT_TRUE(helpers->restore_backup());
  std::optional<PlayData> play = files->load_play_data();
  EXPECT_EQ(play->id, services.os().device_id());
  EXPECT_TRUE(play->backup);
  EXPECT_EQ(play->email, "");
  EXPECT_FALSE(play->logged);
  EXPECT_FALSE(play->terms);
  EXPECT_EQ(level_of(*play), 200);
  // Whatever still saves before the game ends (a screen's timer, the save on quitting) leaves the
  // restored files as they are.
  EXPECT_FALSE(helpers->save());
  EXPECT_EQ(level_of(*files->load_play_data()), 200);
  EXPECT_EQ(level_of(*files->load_play_data_backup()), 200);
  services.tree.set_paused(true);  // the options window pauses the game; the timer runs on
  step(30);
  EXPECT_FALSE(services.tree.quit_requested());
  // The two calls add up to 61 steps, and the quit request has to come after the first 30 of them.
  step(31);
  EXPECT_TRUE(services.tree.quit_requested());
}

TEST_F(SaveTest, RestoreWithoutBackupChangesNothing) {
  create_play_data();
  // Nothing has been saved yet, so there is no backup to restore.
  EXPECT_FALSE(helpers->restore_backup());
  EXPECT_EQ(files->load_play_data()->id, "player-1");
  // This is about twice the wait after a successful restore, so a quit timer started by mistake
  // would have run out.
  step(120);
  EXPECT_FALSE(services.tree.quit_requested());
}

TEST_F(SaveTest, BrokenPlayDataFallsBackToTheBackup) {
  create_play_data();
  state->currentLevel = 44;
  ASSERT_TRUE(helpers->save());
  write_raw("play3.data", "not a value file");
  engine::LogCapture log;
  std::optional<PlayData> record = files->load_play_data();
  ASSERT_TRUE(record);
  EXPECT_EQ(files->last_load_status(), PlayDataStatus::RecoveredFromBackup);
  // The device id, and not "player-1", shows that the record came from the backup.
  EXPECT_EQ(record->id, services.os().device_id());
  EXPECT_EQ(level_of(*record), 44);
  EXPECT_TRUE(log.contains("play3.data cannot be read"));
  // The broken file is kept aside and the backup now stands in its place.
  std::vector<std::string> names = files_in_folder();
  EXPECT_TRUE(std::any_of(names.begin(), names.end(), [](const std::string& n) { return n.rfind("play3.data.broken", 0) == 0; }));
  EXPECT_EQ(files->load_play_data()->id, services.os().device_id());
  EXPECT_EQ(files->last_load_status(), PlayDataStatus::Ok);
}

TEST_F(SaveTest, BrokenPlayDataWithoutBackupIsNotTakenForAFirstRun) {
  struct Case {
    const char* name;
    Variant record;
  };
  // These are proper value files holding the wrong content, so they fail on the record's shape and
  // not on decoding.
  const Case cases[] = {
      {"a list", engine::VariantArray{1, 2}},
      {"a map without id", engine::Dictionary{{"email", "x"}}},
      {"an id that is no text", engine::Dictionary{{"id", 5}}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(services.storage().write_value("play3.data", c.record), engine::StorageStatus::Ok);
    engine::LogCapture log;
    EXPECT_FALSE(files->load_play_data()) << c.name;
    // Unreadable is kept apart from Missing, because a damaged file still means that a player
    // existed.
    EXPECT_EQ(files->last_load_status(), PlayDataStatus::Unreadable) << c.name;
    EXPECT_TRUE(log.contains("no sound backup")) << c.name;
  }
  write_raw("play3.data", std::string("CLV\x01\x07\x05", 6));  // truncated
  engine::LogCapture log;
  EXPECT_FALSE(files->load_play_data());
  EXPECT_EQ(files->last_load_status(), PlayDataStatus::Unreadable);
}

// Storage whose writes all fail, as on a full disk.
class FailingWrites final : public engine::FileOps {
 public:
  bool write_synced(const std::filesystem::path&, std::string_view) override { return false; }
  bool rename(const std::filesystem::path&, const std::filesystem::path&) override { return false; }
  // Folder syncing reports success, so the failure comes from the steps that place data.
  bool sync_folder(const std::filesystem::path&) override { return true; }
  // Removal is real. It returns false for a path that does not exist, and this overload throws on
  // other errors.
  bool remove(const std::filesystem::path& path) override { return std::filesystem::remove(path); }
  bool link(const std::filesystem::path&, const std::filesystem::path&) override { return false; }
};

TEST_F(SaveTest, FailedWritesAreReportedAndLeaveTheOldFile) {
  create_play_data();
  state->currentLevel = 9;
  // The storage is swapped only after the play-data file exists, since creating it needs working
  // writes.
  services.tree.provide(std::make_unique<engine::Storage>(services.data_folder(), std::make_unique<FailingWrites>()));
  engine::LogCapture log;
  EXPECT_FALSE(helpers->save());
  EXPECT_TRUE(log.contains("writing play3.data failed"));
  // Both messages are expected, so a failed play-data write does not keep the backup from being
  // tried.
  EXPECT_TRUE(log.contains("writing backup.data failed"));
  // Level 1 is what the file held before the save, so the 9 never reached the disk.
  EXPECT_EQ(level_of(*files->load_play_data()), 1);
}

// A server copy far larger than any game holds: a map of 600,000 keys where a short list belongs
// and 260,000 collected items. Merged and saved, it must leave both files readable.
TEST_F(SaveTest, OversizedServerCopyLeavesBothFilesReadable) {
  state->currentLevel = 50;
  create_play_data();
  ASSERT_TRUE(helpers->save());

  engine::Dictionary huge_offer;
  for (int key = 0; key < 600000; ++key) huge_offer.set("k" + std::to_string(key), key);
  engine::VariantArray collected;
  // The ids run from 2001 to 2500 and each occurs 520 times, so the merge has to drop both repeats
  // and ids without a sword.
  for (int i = 0; i < 260000; ++i) collected.push_back(engine::Dictionary{{"id", 2001 + i % 500}, {"type", "sword"}});
  // Starting from the state's own document keeps every other field valid, so only the fields
  // changed below are unusual.
  Variant copy = state->prepare_data_to_update();
  engine::Dictionary& body = copy.as_dictionary().find("data")->as_dictionary();
  // Level 60 is above the saved 50, so the next save refreshes the backup as well and both files
  // are tested with the merged data.
  body.find("level")->as_dictionary().set("level", 60);
  body.set("used_soft_resets", engine::VariantArray{1.75});
  // The number 1.5 is kept and the map beside it is dropped, which leaves a list of one entry.
  body.set("avail_soft_resets", engine::VariantArray{1.5, std::move(huge_offer)});
  body.set("equipments_owned", std::move(collected));
  state->read_and_update_global_variables(engine::Dictionary{{"first_login", false}, {"data", copy}}, true);

  EXPECT_TRUE(helpers->save());
  std::optional<PlayData> play = files->load_play_data();
  std::optional<PlayData> backup = files->load_play_data_backup();
  ASSERT_TRUE(play && backup);
  EXPECT_EQ(level_of(*play), 60);
  EXPECT_EQ(level_of(*backup), 60);
  EXPECT_EQ(state->avail_soft_resets, engine::VariantArray{1.5});
  EXPECT_EQ(state->equipments_owned.size(), 141u);  // each sword of the catalogue once
}

// A state the file could not hold is never written over the files, and the save says so.
TEST_F(SaveTest, StateTooLargeForTheFileIsReportedAndWritesNothing) {
  state->currentLevel = 50;
  create_play_data();
  ASSERT_TRUE(helpers->save());
  // A higher level would normally refresh the backup, so finding 50 in it afterwards shows that it
  // was not written.
  state->currentLevel = 51;
  // The name alone is as long as the file limit, so the record around it must go over.
  state->player_name = std::string(engine::kValueFileMaxBytes, 'x');
  engine::LogCapture log;
  EXPECT_FALSE(helpers->save());
  EXPECT_TRUE(log.contains("too large"));
  EXPECT_EQ(level_of(*files->load_play_data()), 50);
  EXPECT_EQ(level_of(*files->load_play_data_backup()), 50);
}

// The file is read again by every save: what another writer put there (a sign-in, a restore) is
// kept, never replaced by a record remembered from before.
TEST_F(SaveTest, SaveKeepsWhatAnOutsideWriteLeft) {
  create_play_data("device-id");
  ASSERT_TRUE(helpers->save());
  PlayData signed_in = *files->load_play_data();
  signed_in.id = "account-id";
  signed_in.email = "player@example.org";
  // Written through the storage and not through `helpers`, as a sign-in elsewhere would do, so the
  // next save can learn of it only from the file.
  ASSERT_EQ(services.storage().write_value("play3.data", signed_in.to_variant()), engine::StorageStatus::Ok);

  ASSERT_TRUE(helpers->save());
  EXPECT_EQ(files->load_play_data()->id, "account-id");
  EXPECT_EQ(files->load_play_data()->email, "player@example.org");
}

TEST_F(SaveTest, SaveWithoutPlayDataIsReported) {
  engine::LogCapture log;
  // The save reports failure but still makes the backup. It does not create the play-data file, so
  // the player remains without one.
  EXPECT_FALSE(helpers->save());
  EXPECT_TRUE(log.contains("no play-data file"));
  EXPECT_TRUE(files->load_play_data_backup());
  EXPECT_FALSE(files->load_play_data());
}

}  // namespace
}  // namespace game
