/*
 * Implements the storage steps directly on POSIX calls, reporting each failure as false and
 * closing descriptors on early returns through a small guard.
 */
#include "engine/services/file_ops.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace engine {
namespace {

// Closes a descriptor when it goes out of scope.
struct Fd {
  int fd;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

bool PosixFileOps::write_synced(const std::filesystem::path& path, std::string_view bytes) {
  Fd file{::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600)};
  if (file.fd < 0) return false;
  std::size_t written = 0;
  // A write may take only part of the bytes, so the loop continues from what was written; an
  // interrupted call is simply repeated.
  while (written < bytes.size()) {
    const ssize_t n = ::write(file.fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<std::size_t>(n);
  }
  if (::fsync(file.fd) != 0) return false;
  const int fd = file.fd;
  // Disarms the guard so the descriptor is not closed twice; closing by hand lets an error that
  // surfaces only at close be reported.
  file.fd = -1;
  return ::close(fd) == 0;
}

bool PosixFileOps::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

bool PosixFileOps::sync_folder(const std::filesystem::path& folder) {
  Fd dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  return dir.fd >= 0 && ::fsync(dir.fd) == 0;
}

bool PosixFileOps::remove(const std::filesystem::path& path) { return ::unlink(path.c_str()) == 0; }

bool PosixFileOps::link(const std::filesystem::path& from, const std::filesystem::path& to) {
  return ::link(from.c_str(), to.c_str()) == 0;
}

}  // namespace engine
