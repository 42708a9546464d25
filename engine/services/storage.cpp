/*
 * Reads and writes whole files by name in one folder. A read uses a single descriptor and a size
 * limit; a write fills a hidden temporary file and renames it over the target. Claiming the folder
 * takes a lock first, then clears temporaries left by earlier processes. For a broken file,
 * keep_aside links or copies it under a stamped name, and the order of those names decides which
 * copies are pruned.
 */
#include "engine/services/storage.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <tuple>
#include <system_error>

#include "engine/core/value_file.h"

namespace engine {
namespace {

std::filesystem::path home_folder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') return home;
  if (const passwd* user = getpwuid(getuid()); user != nullptr && user->pw_dir != nullptr) return user->pw_dir;
  return std::filesystem::current_path();
}

StorageRead read_file(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {errno == ENOENT ? StorageStatus::Missing : StorageStatus::Unreadable, {}};
  // Unreadable stands until the whole file is in, so a folder, an oversized file or a failed read
  // all end here without partial bytes.
  StorageRead out{StorageStatus::Unreadable, {}};
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
      static_cast<std::uint64_t>(info.st_size) <= Storage::kMaxFileBytes) {
    std::string bytes;
    char buffer[65536];
    bool failed = false;
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      // The size is checked again because the file can grow after fstat. A negative n ends the
      // test first, so -1 is not cast to a huge size.
      if (n < 0 || bytes.size() + static_cast<std::size_t>(n) > Storage::kMaxFileBytes) failed = true;
      if (n <= 0 || failed) break;
      bytes.append(buffer, static_cast<std::size_t>(n));
    }
    if (!failed) out = {StorageStatus::Ok, std::move(bytes)};
  }
  ::close(fd);
  return out;
}

}  // namespace

const char* storage_status_name(StorageStatus status) {
  switch (status) {
    case StorageStatus::Ok: return "ok";
    case StorageStatus::Missing: return "missing";
    case StorageStatus::Unreadable: return "unreadable";
    case StorageStatus::Corrupt: return "corrupt";
    case StorageStatus::BadName: return "bad name";
    case StorageStatus::WriteFailed: return "write failed";
    case StorageStatus::TooLarge: return "too large to read back";
  }
  return "unknown";
}

Storage::Storage(std::filesystem::path folder, std::unique_ptr<FileOps> ops)
    : folder_(std::move(folder)), ops_(std::move(ops)) {}

Storage::~Storage() {
  if (lock_fd_ >= 0) ::close(lock_fd_);
}

bool Storage::claim_for_this_process() {
  if (lock_fd_ >= 0) return true;
  if (!ensure_folder()) return false;
  // O_CLOEXEC keeps a program started from this process from inheriting the descriptor and holding
  // the lock after this process ends.
  const int fd = ::open((folder_ / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  // The lock goes with the process, however it ends, so a crash never leaves the folder claimed.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return false;
  }
  lock_fd_ = fd;
  // Must follow the lock: before it, a matching file could be a write still under way in another
  // process that holds the folder.
  remove_stale_temporaries();
  return true;
}

void Storage::remove_stale_temporaries() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
    const std::string file = entry.path().filename().string();
    // A leftover looks like ".save.tmp-412-1". No valid name starts with a dot, so stored files
    // are not matched, and ".lock" lacks the ".tmp-" part.
    if (file.front() == '.' && file.find(".tmp-") != std::string::npos) ops_->remove(entry.path());
  }
}

std::filesystem::path Storage::default_folder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
    return std::filesystem::path(xdg) / "creepline";
  }
  return home_folder() / ".local" / "share" / "creepline";
}

bool Storage::is_valid_name(std::string_view name) {
  // The length 2 is given because a plain literal would end at its NUL, leaving only the slash to
  // search for.
  return !name.empty() && name.size() <= 200 && name.front() != '.' &&
         name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos &&
         name.find("..") == std::string_view::npos;
}

StorageRead Storage::read(std::string_view name) const {
  if (!is_valid_name(name)) return {StorageStatus::BadName, {}};
  return read_file(path_of(name));
}

StorageValue Storage::read_value(std::string_view name) const {
  StorageRead raw = read(name);
  if (raw.status != StorageStatus::Ok) return {raw.status, {}, {}};
  ParseResult<Variant> decoded = decode_value(raw.bytes);
  if (!decoded) return {StorageStatus::Corrupt, {}, decoded.error};
  return {StorageStatus::Ok, std::move(*decoded.value), {}};
}

bool Storage::exists(std::string_view name) const {
  std::error_code error;
  return is_valid_name(name) && std::filesystem::exists(path_of(name), error);
}

bool Storage::ensure_folder() const {
  std::error_code error;
  if (std::filesystem::is_directory(folder_, error)) return true;
  std::filesystem::create_directories(folder_, error);
  if (error) return false;
  std::filesystem::permissions(folder_, std::filesystem::perms::owner_all, error);
  return true;
}

StorageStatus Storage::write(std::string_view name, std::string_view bytes) {
  if (!is_valid_name(name)) return StorageStatus::BadName;
  if (!ensure_folder()) return StorageStatus::WriteFailed;
  // The temporary sits in the same folder so that the rename stays within one file system. The
  // first write of "save" by process 412 uses ".save.tmp-412-1"; the counter keeps later writes
  // apart.
  const std::filesystem::path temp =
      folder_ / ("." + std::string(name) + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++temp_counter_));
  if (!ops_->write_synced(temp, bytes) || !ops_->rename(temp, path_of(name))) {
    ops_->remove(temp);
    return StorageStatus::WriteFailed;
  }
  // The new file is in place; a failed folder flush only means it might not survive a power cut.
  ops_->sync_folder(folder_);
  return StorageStatus::Ok;
}

StorageStatus Storage::write_value(std::string_view name, const Variant& value) {
  ParseResult<std::string> encoded = encode_value(value);
  if (!encoded) return is_valid_name(name) ? StorageStatus::TooLarge : StorageStatus::BadName;
  return write(name, *encoded.value);
}

StorageStatus Storage::remove(std::string_view name) {
  if (!is_valid_name(name)) return StorageStatus::BadName;
  if (!exists(name)) return StorageStatus::Missing;
  return ops_->remove(path_of(name)) ? StorageStatus::Ok : StorageStatus::WriteFailed;
}

namespace {

// "<name>.broken-<stamp>" or "<name>.broken-<stamp>-<n>": the stamp and n, for ordering copies.
std::optional<std::pair<std::int64_t, std::int64_t>> copy_order(std::string_view file, std::string_view prefix) {
  if (file.substr(0, prefix.size()) != prefix) return std::nullopt;
  std::pair<std::int64_t, std::int64_t> order{0, 0};
  std::int64_t* part = &order.first;
  // "save.broken-1700000000-2" gives {1700000000, 2}: the first '-' moves on to the second number,
  // and a further one is refused. The bound on *part leaves room for one more digit, so an
  // overlong number is refused before it can overflow.
  for (char c : file.substr(prefix.size())) {
    if (c == '-' && part == &order.first) {
      part = &order.second;
    } else if (c >= '0' && c <= '9' && *part < (std::numeric_limits<std::int64_t>::max() - 9) / 10) {
      *part = *part * 10 + (c - '0');
    } else {
      return std::nullopt;
    }
  }
  return order;
}

}  // namespace

std::vector<Storage::KeptCopy> Storage::broken_copies(std::string_view name) const {
  const std::string prefix = std::string(name) + ".broken-";
  std::vector<KeptCopy> found;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
    std::string file = entry.path().filename().string();
    if (auto order = copy_order(file, prefix)) found.push_back({order->first, order->second, std::move(file)});
  }
  // Numbers are compared as numbers, so copy 10 comes after copy 2, which plain name order would
  // reverse.
  std::sort(found.begin(), found.end(), [](const KeptCopy& a, const KeptCopy& b) {
    return std::tie(a.stamp, a.number, a.file) < std::tie(b.stamp, b.number, b.file);
  });
  return found;
}

std::optional<std::string> Storage::keep_aside(std::string_view name, std::int64_t stamp) {
  // exists also turns down invalid names, so the paths built below stay inside the folder.
  if (!exists(name)) return std::nullopt;
  std::vector<KeptCopy> copies = broken_copies(name);
  std::error_code error;
  // A linked copy is the same file as the original until a write renames a new one into place, so
  // a match means the current file is already kept.
  if (!copies.empty() && std::filesystem::equivalent(path_of(name), path_of(copies.back().file), error))
    return copies.back().file;
  // A copy made in the same second as kept ones is numbered after the newest of them, so that
  // pruning by name order drops the oldest.
  const std::string base = std::string(name) + ".broken-" + std::to_string(stamp);
  std::int64_t n = 0;
  // Copies are sorted, so the last match leaves n one past the highest number: with "-100" and
  // "-100-1" kept for stamp 100, n is 2. Reusing a lower number freed by pruning would sort the
  // new copy before older ones.
  for (const KeptCopy& copy : copies)
    if (copy.stamp == stamp) n = copy.number + 1;
  std::string target = n == 0 ? base : base + "-" + std::to_string(n);
  while (std::filesystem::exists(path_of(target), error)) target = base + "-" + std::to_string(++n);
  // A link costs nothing and also keeps a file this process cannot read; a copy serves where the
  // file system has no links.
  if (!ops_->link(path_of(name), path_of(target))) {
    StorageRead bytes = read(name);
    if (bytes.status != StorageStatus::Ok || !ops_->write_synced(path_of(target), bytes.bytes)) return std::nullopt;
  }
  ops_->sync_folder(folder_);
  copies = broken_copies(name);
  // Adding on the left avoids unsigned wrap-around with fewer than three copies. With five,
  // indexes 0 and 1, the oldest, go.
  for (std::size_t i = 0; i + kBrokenCopiesKept < copies.size(); ++i) ops_->remove(path_of(copies[i].file));
  return target;
}

}  // namespace engine
