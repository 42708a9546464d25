/*
 * Checks that secrets are kept by key in memory, in a file or in the system keyring, with one
 * shared routine run against each kind. The system variant prefers the keyring and moves to the
 * file as soon as the keyring gives no answer, then stays there for the rest of the run. A fake
 * keyring whose answers can be switched off drives that change. Separate objects over the same
 * storage stand for separate runs of the program.
 */
#include "engine/services/credentials.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "engine/core/log.h"
#include "engine/services/storage.h"
#include "engine/services/test_services.h"
#include "scoped_env.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Needs a store without a refreshToken. Storing a key again replaces its secret, erasing an
// unknown key does no harm, and erasing one key leaves the other. It ends with idToken still
// stored, which the data folder case relies on to find a file at the end.
void exercise(Credentials& credentials) {
  EXPECT_FALSE(credentials.load("refreshToken"));
  EXPECT_TRUE(credentials.store("refreshToken", "secret-1"));
  EXPECT_TRUE(credentials.store("idToken", "secret-2"));
  EXPECT_TRUE(credentials.store("refreshToken", "secret-3"));
  EXPECT_EQ(credentials.load("refreshToken"), "secret-3");
  EXPECT_EQ(credentials.load("idToken"), "secret-2");
  credentials.erase("refreshToken");
  credentials.erase("never-stored");
  EXPECT_FALSE(credentials.load("refreshToken"));
  EXPECT_EQ(credentials.load("idToken"), "secret-2");
}

// A keyring held in memory that answers until it is told to fall silent.
class FakeKeyring final : public Keyring {
 public:
  // The flag belongs to the test, which flips it after the keyring has been handed over, so it
  // must outlive the keyring.
  explicit FakeKeyring(bool* answering) : answering_(answering) {}
  bool store(std::string_view key, std::string_view secret) override {
    return *answering_ && secrets_.store(key, secret);
  }
  Lookup load(std::string_view key) override {
    // An empty Lookup means that no answer came, while {true, nothing} means that the keyring
    // answered and has no such secret. Only the first may cause the fallback to the file.
    if (!*answering_) return {};
    return {true, secrets_.load(key)};
  }
  bool erase(std::string_view key) override {
    if (*answering_) secrets_.erase(key);
    // Reports whether the keyring answered, not whether the key was there.
    return *answering_;
  }

 private:
  bool* answering_;
  MemoryCredentials secrets_;
};

unsigned file_mode(const fs::path& path) {
  struct stat info {};
  // The mask drops the file type bits and keeps the permissions. A path that can't be read gives
  // 0, which matches neither mode expected below.
  return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

TEST(CredentialsTest, EveryStoreKeepsSecretsByKey) {
  TempFolder folder;
  Storage storage(folder.path());
  bool answering = true;
  // The file and keyring kinds share one folder, and the file run leaves an idToken behind. That
  // does not disturb the next run, whose first check asks for refreshToken, erased before.
  const std::pair<const char*, std::function<std::unique_ptr<Credentials>()>> kinds[] = {
      {"memory", [] { return std::make_unique<MemoryCredentials>(); }},
      {"file", [&] { return std::make_unique<FileCredentials>(storage); }},
      {"keyring", [&] { return std::make_unique<SystemCredentials>(std::make_unique<FakeKeyring>(&answering), storage); }},
  };
  for (const auto& [name, make] : kinds) {
    SCOPED_TRACE(name);
    exercise(*make());
  }
}

TEST(CredentialsTest, TheFileIsTheOwnersOnlyAndTheNextRunReadsIt) {
  TempFolder folder;
  const fs::path file = folder.path() / "data" / FileCredentials::kFileName;
  {
    Storage storage(folder.path() / "data");
    FileCredentials credentials(storage);
    const mode_t old_mask = ::umask(0);  // even a permissive umask leaves the file the owner's
    // An EXPECT does not leave the function on failure, so the old mask is restored in that case
    // too.
    EXPECT_TRUE(credentials.store("idToken", "secret-id"));
    ::umask(old_mask);
  }
  EXPECT_EQ(file_mode(file), 0600u);
  EXPECT_EQ(file_mode(file.parent_path()), 0700u);

  // The first store has gone out of scope, so what is loaded here must come from the disk.
  Storage next_run(folder.path() / "data");
  FileCredentials credentials(next_run);
  EXPECT_EQ(credentials.load("idToken"), "secret-id");
  credentials.erase("idToken");
  EXPECT_FALSE(fs::exists(file));  // nothing left, no file left

  // A broken file holds nothing, and the next sign-in replaces it.
  std::ofstream(file, std::ios::binary) << "garbage";
  // The temporary stream closed at the end of its statement, so the garbage is on disk before this
  // load.
  EXPECT_FALSE(credentials.load("idToken"));
  EXPECT_TRUE(credentials.store("idToken", "secret-2"));
  EXPECT_EQ(credentials.load("idToken"), "secret-2");
}

TEST(CredentialsTest, AnAnsweringKeyringHoldsTheSecretsAndLeavesNoCopyInTheFile) {
  TempFolder folder;
  Storage storage(folder.path());
  // Leaves an older copy in the file. Storing the same key in the keyring must remove it, or a
  // stale secret would stay on disk.
  FileCredentials(storage).store("idToken", "from-a-run-without-keyring");
  bool answering = true;
  LogCapture log;
  SystemCredentials credentials(std::make_unique<FakeKeyring>(&answering), storage);
  EXPECT_TRUE(credentials.store("idToken", "secret-id"));
  EXPECT_EQ(credentials.load("idToken"), "secret-id");
  EXPECT_TRUE(credentials.using_keyring());
  EXPECT_FALSE(storage.exists(FileCredentials::kFileName));
  EXPECT_TRUE(log.lines().empty());
}

TEST(CredentialsTest, ASilentKeyringFallsBackToTheFileSaysSoOnceAndTheNextRunSignsIn) {
  TempFolder folder;
  Storage storage(folder.path());
  bool answering = true;
  LogCapture log;
  {
    SystemCredentials credentials(std::make_unique<FakeKeyring>(&answering), storage);
    EXPECT_TRUE(credentials.store("refreshToken", "secret-refresh"));
    // The refresh token is in the keyring so far. The next two stores get no answer and go to the
    // file, so the newer refresh token is there when a later run starts without a keyring.
    answering = false;
    EXPECT_TRUE(credentials.store("idToken", "secret-id"));
    EXPECT_TRUE(credentials.store("refreshToken", "secret-refresh-2"));
    EXPECT_FALSE(credentials.using_keyring());
    answering = true;  // once fallen back, the run stays with the file
    EXPECT_EQ(credentials.load("idToken"), "secret-id");
  }
  answering = false;
  SystemCredentials next_run(std::make_unique<FakeKeyring>(&answering), storage);
  EXPECT_EQ(next_run.load("idToken"), "secret-id");
  EXPECT_EQ(next_run.load("refreshToken"), "secret-refresh-2");
  // A null keyring is treated like one that does not answer.
  SystemCredentials without_keyring(nullptr, storage);
  EXPECT_EQ(without_keyring.load("idToken"), "secret-id");

  ASSERT_EQ(log.lines().size(), 3u);  // one line for each run that fell back
  for (const std::string& line : log.lines()) {
    EXPECT_NE(line.find(FileCredentials::kFileName), std::string::npos);
    // The secrets used here all contain this word, so its absence shows that none leaked into the
    // log.
    EXPECT_EQ(line.find("secret"), std::string::npos);
  }
}

TEST(CredentialsTest, WithoutASecretServiceTheSecretsGoToTheDataFolderOnly) {
  TempFolder home;
  // Every place a per-user file could go points into the empty folder; no session bus answers.
  testing::ScopedEnv env;
  env.set("HOME", home.path().string());
  env.set("XDG_DATA_HOME", (home.path() / "data").string());
  env.set("XDG_CONFIG_HOME", (home.path() / "config").string());
  env.set("XDG_CACHE_HOME", (home.path() / "cache").string());
  env.set("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (home.path() / "no-bus").string());

  // The default folder depends on the environment, so it is asked for only after the variables are
  // set.
  Storage storage(Storage::default_folder());
  SystemCredentials credentials(secret_service_keyring(), storage);
  exercise(credentials);
  EXPECT_FALSE(credentials.using_keyring());
  std::vector<fs::path> written;
  for (const auto& entry : fs::recursive_directory_iterator(home.path())) written.push_back(entry.path());
  // Each folder on the way holds a single entry, so the order of the walk is certain. One extra
  // file under config or cache would break the match.
  EXPECT_EQ(written, (std::vector<fs::path>{home.path() / "data", home.path() / "data" / "creepline",
                                             home.path() / "data" / "creepline" / FileCredentials::kFileName}));
}

}  // namespace
}  // namespace engine
