#pragma once
// The per-user data folder: whole files read and written by name, writes atomic.
//
// A name is one plain file name: not empty, at most 200 bytes, no "/" or NUL, not starting with
// "." (those are kept for temporary files), no "..". Anything else is refused with BadName, so
// outside text can never reach a path outside the folder.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/variant.h"
#include "engine/services/file_ops.h"

namespace engine {

enum class StorageStatus {
  Ok,
  Missing,      // no such file
  Unreadable,   // there, but could not be read (permissions, a folder, an I/O error, too large)
  Corrupt,      // read, but the bytes are not a value (read_value only)
  BadName,
  WriteFailed,  // the old file, if any, is unchanged
  TooLarge,     // write_value only: a value the reader would refuse; nothing was written
};

const char* storage_status_name(StorageStatus status);

struct StorageRead {
  StorageStatus status = StorageStatus::Missing;
  std::string bytes;
};

struct StorageValue {
  StorageStatus status = StorageStatus::Missing;
  Variant value;
  std::string error;  // why a Corrupt file did not decode
};

class Storage {
 public:
  static constexpr std::size_t kMaxFileBytes = 64u << 20;

  explicit Storage(std::filesystem::path folder, std::unique_ptr<FileOps> ops = std::make_unique<PosixFileOps>());
  ~Storage();
  Storage(const Storage&) = delete;
  Storage& operator=(const Storage&) = delete;

  // $XDG_DATA_HOME/creepline when that is an absolute path, else ~/.local/share/creepline.
  static std::filesystem::path default_folder();
  static bool is_valid_name(std::string_view name);

  const std::filesystem::path& folder() const { return folder_; }

  StorageRead read(std::string_view name) const;
  // Reads a file written by write_value (the engine's value encoding).
  StorageValue read_value(std::string_view name) const;
  bool exists(std::string_view name) const;

  // Writes a temporary file in the folder, flushes it, renames it over `name` and flushes the
  // folder: afterwards the file holds either all of the new bytes or, on failure, the old ones.
  StorageStatus write(std::string_view name, std::string_view bytes);
  // Writes only what read_value can take back, so a readable file is never replaced by one that
  // is not.
  StorageStatus write_value(std::string_view name, const Variant& value);
  StorageStatus remove(std::string_view name);
  // Keeps a copy of a broken file to look at later, as "<name>.broken-<stamp>" (a free variant of
  // that name if it is taken), and returns the copy's name; nothing when there is no such file or
  // no copy could be made. The file itself stays where it is, so that a process killed at any
  // moment afterwards still finds it broken rather than missing. A file already kept is not kept
  // twice, and only the newest kBrokenCopiesKept copies of a name stay.
  std::optional<std::string> keep_aside(std::string_view name, std::int64_t stamp);
  static constexpr std::size_t kBrokenCopiesKept = 3;

  // Keeps the folder for this process until the Storage goes (a lock on its ".lock" file): false
  // when another live process holds it. Two games on one folder would overwrite each other's saves
  // and post one player with two different progresses. With the lock held, the temporary files of
  // writes that an earlier process never finished are removed.
  bool claim_for_this_process();

 private:
  std::filesystem::path path_of(std::string_view name) const { return folder_ / std::string(name); }
  bool ensure_folder() const;
  // A kept copy of a file, "<name>.broken-<stamp>" or "<name>.broken-<stamp>-<number>".
  struct KeptCopy {
    std::int64_t stamp, number;
    std::string file;
  };
  // The kept copies of `name`, oldest first.
  std::vector<KeptCopy> broken_copies(std::string_view name) const;
  void remove_stale_temporaries();

  std::filesystem::path folder_;
  std::unique_ptr<FileOps> ops_;
  std::uint64_t temp_counter_ = 0;
  int lock_fd_ = -1;
};

}  // namespace engine
