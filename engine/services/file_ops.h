#pragma once
// The few file-system steps Storage takes, behind an interface so a test can make one fail.

#include <filesystem>
#include <string_view>

namespace engine {

class FileOps {
 public:
  virtual ~FileOps() = default;
  // Creates (or truncates) `path`, writes all of `bytes` and flushes them to the disk.
  virtual bool write_synced(const std::filesystem::path& path, std::string_view bytes) = 0;
  // Atomically replaces `to` with `from`.
  virtual bool rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  // Flushes a folder's entries (a rename in it) to the disk.
  virtual bool sync_folder(const std::filesystem::path& folder) = 0;
  virtual bool remove(const std::filesystem::path& path) = 0;
  // Gives the file at `from` the second name `to` without copying it; false when `to` exists or
  // the file system has no such links.
  virtual bool link(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
};

// The real steps, with POSIX calls. Files are created readable by their owner only.
class PosixFileOps final : public FileOps {
 public:
  bool write_synced(const std::filesystem::path& path, std::string_view bytes) override;
  bool rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  bool sync_folder(const std::filesystem::path& folder) override;
  bool remove(const std::filesystem::path& path) override;
  bool link(const std::filesystem::path& from, const std::filesystem::path& to) override;
};

}  // namespace engine
