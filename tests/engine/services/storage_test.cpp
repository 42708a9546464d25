/*
 * Checks that Storage keeps saved files whole through failed writes, broken contents, bad names
 * and a second owner of the folder. The tests work in temporary folders and compare the complete
 * list of entries, so a leftover temporary shows up as well as a wrong value. Storage does its
 * file work through a FileOps, which lets a test make one chosen step fail while the rest stays
 * real. Each outcome has its own StorageStatus, because a caller must tell a file that is absent
 * from one that is there but cannot be used.
 */
#include "engine/services/storage.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "engine/core/value_file.h"
#include "engine/services/test_services.h"
#include "scoped_env.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Real file steps, but the chosen one fails (after writing half the bytes, for a write).
class FailingFileOps final : public FileOps {
 public:
  enum class Step { None, Write, Rename };
  explicit FailingFileOps(Step fail) : fail_(fail) {}

  bool write_synced(const fs::path& path, std::string_view bytes) override {
    if (fail_ == Step::Write) {
      // Leaves a partial file behind, as a full disk might: of the 28 bytes written in the test
      // below, 14 land before the failure is reported.
      real_.write_synced(path, bytes.substr(0, bytes.size() / 2));
      return false;
    }
    return real_.write_synced(path, bytes);
  }
  bool rename(const fs::path& from, const fs::path& to) override {
    // When the rename is to fail, nothing is moved, so the complete temporary is still there for
    // Storage to clear away.
    return fail_ != Step::Rename && real_.rename(from, to);
  }
  bool sync_folder(const fs::path& folder) override { return real_.sync_folder(folder); }
  bool remove(const fs::path& path) override { return real_.remove(path); }
  bool link(const fs::path& from, const fs::path& to) override { return real_.link(from, to); }

 private:
  Step fail_;
  PosixFileOps real_;
};

std::vector<std::string> folder_entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  // directory_iterator gives no fixed order, so the names are sorted to compare with a written
  // list.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(StorageTest, WritesReadsAndRemoves) {
  TempFolder temp;
  Storage storage(temp.path() / "nested" / "data");  // made on first write
  EXPECT_EQ(storage.read("play3.data").status, StorageStatus::Missing);
  ASSERT_EQ(storage.write("play3.data", "first"), StorageStatus::Ok);
  ASSERT_EQ(storage.write("play3.data", "second"), StorageStatus::Ok);
  const StorageRead read = storage.read("play3.data");
  EXPECT_EQ(read.status, StorageStatus::Ok);
  EXPECT_EQ(read.bytes, "second");
  EXPECT_EQ(folder_entries(storage.folder()), (std::vector<std::string>{"play3.data"}));  // no temporary left
  // The struct keyword is needed because the function stat has the same name.
  struct stat info {};
  ASSERT_EQ(stat((storage.folder() / "play3.data").c_str(), &info), 0);
  // The mask drops the file type bits; 0600 lets only the owner read and write.
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  EXPECT_EQ(storage.remove("play3.data"), StorageStatus::Ok);
  EXPECT_EQ(storage.remove("play3.data"), StorageStatus::Missing);
  EXPECT_FALSE(storage.exists("play3.data"));
}

TEST(StorageTest, FailedWriteLeavesTheOldFile) {
  for (const auto step : {FailingFileOps::Step::Write, FailingFileOps::Step::Rename}) {
    TempFolder temp;
    // The old file is written with the real steps, and then a second Storage on the same folder
    // meets the failure.
    ASSERT_EQ(Storage(temp.path()).write("backup.data", "old contents"), StorageStatus::Ok);
    Storage failing(temp.path(), std::make_unique<FailingFileOps>(step));
    EXPECT_EQ(failing.write("backup.data", "new contents that never land"), StorageStatus::WriteFailed);
    EXPECT_EQ(failing.read("backup.data").bytes, "old contents");
    // The single entry shows that the temporary is removed after either failure.
    EXPECT_EQ(folder_entries(temp.path()), (std::vector<std::string>{"backup.data"}));
  }
}

TEST(StorageTest, ToldApartMissingUnreadableAndCorrupt) {
  TempFolder temp;
  Storage storage(temp.path());
  ASSERT_EQ(storage.write_value("good.data", Variant(Dictionary{{"level", 3}})), StorageStatus::Ok);
  ASSERT_EQ(storage.write("corrupt.data", "not a value"), StorageStatus::Ok);
  ASSERT_EQ(storage.write("empty.data", ""), StorageStatus::Ok);
  // A folder under a valid name exists but cannot be read as a file, so it must count as
  // Unreadable and not as Missing.
  fs::create_directory(temp.path() / "folder.data");
  // A valid encoding without its last byte: the reader must notice that the end is gone and not
  // return the part it could decode.
  const std::string truncated = *encode_value(Variant(VariantArray{1, 2, 3})).value;
  ASSERT_EQ(storage.write("truncated.data", truncated.substr(0, truncated.size() - 1)), StorageStatus::Ok);

  const StorageValue good = storage.read_value("good.data");
  ASSERT_EQ(good.status, StorageStatus::Ok);
  EXPECT_EQ(good.value, Variant(Dictionary{{"level", 3}}));
  // The number must come back as an Int and not as a real of equal value.
  EXPECT_EQ(good.value.as_dictionary().find("level")->type(), Variant::Type::Int);

  const struct {
    const char* name;
    StorageStatus status;
  } cases[] = {
      {"absent.data", StorageStatus::Missing},     {"corrupt.data", StorageStatus::Corrupt},
      {"empty.data", StorageStatus::Corrupt},      {"truncated.data", StorageStatus::Corrupt},
      {"folder.data", StorageStatus::Unreadable},  {"../escape", StorageStatus::BadName},
  };
  for (const auto& c : cases) {
    const StorageValue value = storage.read_value(c.name);
    EXPECT_EQ(value.status, c.status) << c.name << ": " << storage_status_name(value.status);
    if (c.status == StorageStatus::Corrupt) {
      EXPECT_FALSE(value.error.empty());
    }
  }
}

TEST(StorageTest, ValueTheReaderWouldRefuseNeverReplacesAFile) {
  TempFolder temp;
  Storage storage(temp.path());
  ASSERT_EQ(storage.write_value("backup.data", Variant(Dictionary{{"level", 50}})), StorageStatus::Ok);
  // The text alone is as long as the largest allowed file, so the bytes the encoding adds push it
  // over. The size is checked before the old file is touched.
  EXPECT_EQ(storage.write_value("backup.data", Variant(std::string(kValueFileMaxBytes, 'x'))), StorageStatus::TooLarge);
  EXPECT_EQ(storage.read_value("backup.data").value, Variant(Dictionary{{"level", 50}}));
  EXPECT_EQ(folder_entries(temp.path()), (std::vector<std::string>{"backup.data"}));
}

TEST(StorageTest, UnreadableFileIsNotMissing) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
  TempFolder temp;
  Storage storage(temp.path());
  ASSERT_EQ(storage.write("locked.data", "x"), StorageStatus::Ok);
  // The file is still there and only its permissions change. Reporting it as Missing would tell a
  // caller that there is nothing to lose by writing a new one.
  fs::permissions(temp.path() / "locked.data", fs::perms::none);
  EXPECT_EQ(storage.read("locked.data").status, StorageStatus::Unreadable);
}

TEST(StorageTest, UnsafeNamesAreRefused) {
  TempFolder temp;
  Storage storage(temp.path() / "data");
  // The length 3 keeps the zero byte in the name; without it the string would end after "a" and
  // test nothing.
  for (const std::string& name : std::vector<std::string>{"", ".", "..", "../play3.data", "a/b", "/etc/passwd", ".hidden", "a..b", std::string("a\0b", 3),
        std::string(201, 'x')}) {
    EXPECT_FALSE(Storage::is_valid_name(name)) << name;
    EXPECT_EQ(storage.write(name, "x"), StorageStatus::BadName) << name;
    EXPECT_EQ(storage.read(name).status, StorageStatus::BadName) << name;
    EXPECT_EQ(storage.remove(name), StorageStatus::BadName) << name;
  }
  // Not even the folder was made, so the name is checked before any other work.
  EXPECT_FALSE(fs::exists(temp.path() / "data"));  // nothing was written anywhere
  EXPECT_TRUE(Storage::is_valid_name("play3.data"));
  EXPECT_TRUE(Storage::is_valid_name("device_id"));
}

// The broken file stays in place (a kill right after keeping it must not leave it missing), one
// file is kept once, and only the newest copies of a name stay.
TEST(StorageTest, BrokenFileIsKeptAsideInPlace) {
  TempFolder temp;
  Storage storage(temp.path());
  // There is no file yet, so there is nothing to keep and no name comes back.
  EXPECT_FALSE(storage.keep_aside("play3.data", 1700000000));
  ASSERT_EQ(storage.write("play3.data", "broken one"), StorageStatus::Ok);
  EXPECT_EQ(storage.keep_aside("play3.data", 1700000000), "play3.data.broken-1700000000");
  EXPECT_EQ(storage.read("play3.data").bytes, "broken one");
  // The file has not changed since it was kept, so the first copy's name comes back although the
  // time is later.
  EXPECT_EQ(storage.keep_aside("play3.data", 1700000001), "play3.data.broken-1700000000") << "kept once";
  for (int n = 2; n <= 5; ++n) {
    // Each write puts a new file in place, so it counts as not yet kept, while the earlier copies
    // hold on to their old bytes.
    ASSERT_EQ(storage.write("play3.data", "broken " + std::to_string(n)), StorageStatus::Ok);
    // The time is the same each round, so a number has to be added to keep the names apart. Five
    // copies are made in all and the three newest stay: the last, numbered 4, holds "broken 5".
    storage.keep_aside("play3.data", 1700000000);
  }
  EXPECT_EQ(folder_entries(temp.path()),
            (std::vector<std::string>{"play3.data", "play3.data.broken-1700000000-2", "play3.data.broken-1700000000-3",
                                      "play3.data.broken-1700000000-4"}));
  EXPECT_EQ(storage.read("play3.data.broken-1700000000-4").bytes, "broken 5");
}

TEST(StorageTest, CopyServesWhereLinksFail) {
  // Only link fails here, so keep_aside has to copy the bytes to keep the file, and the original
  // must stay as it was.
  class NoLinks final : public FileOps {
   public:
    bool write_synced(const fs::path& path, std::string_view bytes) override { return real_.write_synced(path, bytes); }
    bool rename(const fs::path& from, const fs::path& to) override { return real_.rename(from, to); }
    bool sync_folder(const fs::path& folder) override { return real_.sync_folder(folder); }
    bool remove(const fs::path& path) override { return real_.remove(path); }
    bool link(const fs::path&, const fs::path&) override { return false; }

   private:
    PosixFileOps real_;
  };
  TempFolder temp;
  Storage storage(temp.path(), std::make_unique<NoLinks>());
  ASSERT_EQ(storage.write("play3.data", "broken"), StorageStatus::Ok);
  EXPECT_EQ(storage.keep_aside("play3.data", 7), "play3.data.broken-7");
  EXPECT_EQ(storage.read("play3.data.broken-7").bytes, "broken");
  EXPECT_EQ(storage.read("play3.data").bytes, "broken");
}

// Writes that a killed process never finished leave temporaries; the next owner of the folder
// removes them, and nothing else.
TEST(StorageTest, ClaimRemovesStaleTemporaries) {
  TempFolder temp;
  {
    Storage earlier(temp.path());
    ASSERT_EQ(earlier.write("play3.data", "saved"), StorageStatus::Ok);
  }
  // These have the form of a temporary: a dot, the file's name, .tmp- and two numbers. The dot
  // keeps them apart from stored files, whose names may not start with one.
  for (const char* stale : {".play3.data.tmp-4242-1", ".backup.data.tmp-4242-7"}) std::ofstream(temp.path() / stale) << "half";
  // Has .tmp- in its name but no leading dot, so the clean-up must leave it alone.
  std::ofstream(temp.path() / "notes.tmp-1") << "not ours";
  Storage storage(temp.path());
  ASSERT_TRUE(storage.claim_for_this_process());
  // The claim adds .lock, and the saved file is untouched.
  EXPECT_EQ(folder_entries(temp.path()), (std::vector<std::string>{".lock", "notes.tmp-1", "play3.data"}));
}

TEST(StorageTest, OneGameAtATimeClaimsTheFolder) {
  TempFolder temp;
  {
    Storage first(temp.path() / "data");  // made by the claim
    ASSERT_TRUE(first.claim_for_this_process());
    // Claiming again through the Storage that already holds the folder succeeds.
    EXPECT_TRUE(first.claim_for_this_process());
    Storage second(temp.path() / "data");
    // Refused even within the same process, so the claim belongs to the one Storage object.
    EXPECT_FALSE(second.claim_for_this_process());
    // The claim does not block writes: a Storage without it can still change files, so the owner
    // must check the result of the claim before going on.
    ASSERT_EQ(second.write("play3.data", "still writable"), StorageStatus::Ok);
  }
  Storage after(temp.path() / "data");
  // The first claim ended with its Storage at the close of the block.
  EXPECT_TRUE(after.claim_for_this_process());
  // The .lock file remains after a claim ends, so its presence alone does not mean that the folder
  // is taken.
  EXPECT_EQ(folder_entries(after.folder()), (std::vector<std::string>{".lock", "play3.data"}));
}

TEST(StorageTest, DefaultFolderFollowsXdgDataHome) {
  testing::ScopedEnv env;
  // Set for the second half, where the path is built from HOME.
  env.set("HOME", "/home/player");
  env.set("XDG_DATA_HOME", "/somewhere/data");
  EXPECT_EQ(Storage::default_folder(), fs::path("/somewhere/data/creepline"));
  // A relative path is passed over as if the variable were not set, so the folder does not depend
  // on where the game was started.
  env.set("XDG_DATA_HOME", "relative/is/ignored");
  EXPECT_EQ(Storage::default_folder(), fs::path("/home/player/.local/share/creepline"));
}

}  // namespace
}  // namespace engine
