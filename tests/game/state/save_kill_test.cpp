// The play-data file under kill -9: a child process saves or recovers and is killed, and the next
// start must find the player, never a missing file or a hollow record.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include "game/state/document_values.h"
#include "state_fixture.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Real file steps, but the process kills itself at the chosen point: before step n (a write first
// puts half of its bytes in place, as a kill in the middle of it would) or right after it.
class KillingFileOps final : public engine::FileOps {
 public:
  explicit KillingFileOps(int kill_point) : kill_point_(kill_point) {}

  bool write_synced(const fs::path& path, std::string_view bytes) override {
    if (next_is_kill()) {
      real_.write_synced(path, bytes.substr(0, bytes.size() / 2));
      die();
    }
    return after(real_.write_synced(path, bytes));
  }
  bool rename(const fs::path& from, const fs::path& to) override { return before() && after(real_.rename(from, to)); }
  bool sync_folder(const fs::path& folder) override { return before() && after(real_.sync_folder(folder)); }
  bool remove(const fs::path& path) override { return before() && after(real_.remove(path)); }
  bool link(const fs::path& from, const fs::path& to) override { return before() && after(real_.link(from, to)); }

 private:
  bool next_is_kill() { return point_++ == kill_point_; }
  [[noreturn]] static void die() {
    ::raise(SIGKILL);
    ::_exit(1);
  }
  bool before() {
    if (next_is_kill()) die();
    return true;
  }
  bool after(bool result) {
    if (next_is_kill()) die();
    return result;
  }

  engine::PosixFileOps real_;
  int point_ = 0;
  const int kill_point_;
};

class SaveKillTest : public StateTest {
 protected:
  static std::int64_t level_of(const PlayData& record) { return record.dungeon_level(); }
  // The tree's storage of the moment (each start below brings its own).
  engine::Storage& storage() { return *services.tree.service<engine::Storage>(); }

  // Runs `work` in a child process and waits for it; true when the child was killed, false when it
  // ran to its end.
  template <typename Work>
  static bool killed_in_child(Work work) {
    const pid_t child = ::fork();
    if (child == 0) {
      work();
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status);
  }

  // What the next start finds: the folder claimed (stale temporaries go), then the play data read.
  std::optional<PlayData> next_start() {
    services.tree.provide(std::make_unique<engine::Storage>(services.data_folder()));
    EXPECT_TRUE(services.tree.service<engine::Storage>()->claim_for_this_process());
    return files->load_play_data();
  }

  std::vector<std::string> names_containing(std::string_view part) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(services.data_folder())) {
      std::string name = entry.path().filename().string();
      if (name.find(part) != std::string::npos) names.push_back(std::move(name));
    }
    return names;
  }

  void clear_folder() {
    for (const auto& entry : fs::directory_iterator(services.data_folder())) fs::remove(entry.path());
  }
};

// A broken play-data file with a sound backup, recovered by a child killed at every step of the
// recovery in turn: each next start finds the backup's player.
TEST_F(SaveKillTest, RecoveryKilledAtEachStepLeavesThePlayerRecoverable) {
  write_play_data(services.tree, "player-1", "");
  state->currentLevel = 5000;
  ASSERT_TRUE(helpers->save());
  const std::string sound = storage().read("play3.data").bytes;
  const std::string backup = storage().read("backup.data").bytes;
  std::string broken = sound;
  std::fill(broken.end() - 6, broken.end(), '\0');

  int kill_point = 0;
  for (;; ++kill_point) {
    SCOPED_TRACE("killed at step " + std::to_string(kill_point));
    clear_folder();
    ASSERT_EQ(storage().write("play3.data", broken), engine::StorageStatus::Ok);
    ASSERT_EQ(storage().write("backup.data", backup), engine::StorageStatus::Ok);
    const bool killed = killed_in_child([&] {
      services.tree.provide(std::make_unique<engine::Storage>(services.data_folder(), std::make_unique<KillingFileOps>(kill_point)));
      files->load_play_data();
    });
    std::optional<PlayData> record = next_start();
    ASSERT_TRUE(record) << "status " << static_cast<int>(files->last_load_status());
    EXPECT_NE(files->last_load_status(), PlayDataStatus::Missing);
    EXPECT_EQ(level_of(*record), 5000);
    EXPECT_EQ(record->id, services.os().device_id());
    EXPECT_TRUE(names_containing(".tmp-").empty());
    EXPECT_LE(names_containing(".broken-").size(), engine::Storage::kBrokenCopiesKept);
    if (!killed) break;
  }
  EXPECT_GE(kill_point, 6) << "the recovery keeps a copy, writes, renames and flushes";
}

// A child saving a growing player in a loop is killed at random moments: each next start loads the
// last save it finished or the one it was making, and the backup is never behind the file.
TEST_F(SaveKillTest, SaveLoopKilledAtRandomMomentsLosesAtMostTheSaveInFlight) {
  write_play_data(services.tree, "player-1", "");
  state->currentLevel = 1;
  // The kills fall within the time of a few saves, however long a save takes on this build (the
  // sanitized one is many times slower).
  const auto started = std::chrono::steady_clock::now();
  ASSERT_TRUE(helpers->save());
  const auto one_save = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
  std::mt19937 random(20270104);
  std::uniform_int_distribution<std::int64_t> delay_us(0, std::max<std::int64_t>(15000, 4 * one_save.count()));
  std::int64_t level = 2;
  int cycles_with_saves = 0;
  for (int cycle = 0; cycle < 200; ++cycle) {
    SCOPED_TRACE("cycle " + std::to_string(cycle));
    int acks[2];
    ASSERT_EQ(::pipe(acks), 0);
    const std::int64_t first = level;
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(acks[0]);
      for (std::int64_t next = first;; ++next) {
        state->currentLevel = next;
        if (!helpers->save()) ::_exit(2);
        if (::write(acks[1], &next, sizeof next) != sizeof next) ::_exit(3);
      }
    }
    ::close(acks[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the save loop stopped by itself: " << WEXITSTATUS(status);
    std::int64_t acked = first - 1, read_level = 0;
    while (::read(acks[0], &read_level, sizeof read_level) == sizeof read_level) acked = read_level;
    ::close(acks[0]);
    if (acked >= first) ++cycles_with_saves;

    std::optional<PlayData> record = next_start();
    ASSERT_TRUE(record);
    ASSERT_EQ(files->last_load_status(), PlayDataStatus::Ok);
    EXPECT_EQ(record->id, "player-1");
    const std::int64_t saved = level_of(*record);
    EXPECT_TRUE(saved == acked || saved == acked + 1) << "saved " << saved << ", acknowledged " << acked;
    if (acked >= 1) {
      std::optional<PlayData> backup = files->load_play_data_backup();
      ASSERT_TRUE(backup);
      EXPECT_GE(level_of(*backup), saved);
    }
    EXPECT_TRUE(names_containing(".tmp-").empty());
    level = std::max(saved, acked) + 1;
  }
  EXPECT_GT(cycles_with_saves, 0);
}

}  // namespace
}  // namespace game
