// The store under saturating writes: its write-ahead log stays bounded.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <random>
#include <thread>
#include <vector>

#include "backend/documents.h"
#include "backend_fixture.h"

namespace backend::test {
namespace {

std::uintmax_t file_size_or_zero(const std::string& path) {
  std::error_code ignored;
  const auto size = std::filesystem::file_size(path, ignored);
  return ignored ? 0 : size;
}

// Writers that never pause leave no lull for a checkpoint: the log must be cut back on its size alone.
TEST(Store, WriteAheadLogStaysBoundedUnderSaturatingWrites) {
  const std::string folder = make_temp_folder();
  constexpr std::size_t kLogLimit = 1024 * 1024;
  std::atomic<std::uintmax_t> largest{0};
  {
    Store store(folder, kLogLimit);
    Documents documents(store);
    std::vector<std::thread> writers;
    for (int w = 0; w < 8; ++w) {
      writers.emplace_back([&, w] {
        std::mt19937 random(static_cast<unsigned>(w));
        std::string filler(32 * 1024, ' ');
        for (int i = 0; i < 150; ++i) {
          for (char& c : filler) c = static_cast<char>('a' + random() % 26);  // barely compresses
          const std::string id = "w" + std::to_string(w) + "-" + std::to_string(i % 20);
          documents.put(id, Json{{"data", {{"notes", filler}}}}.dump(), DocumentSummary{});
          const auto size = file_size_or_zero(folder + "/backend.db-wal");
          auto seen = largest.load();
          while (size > seen && !largest.compare_exchange_weak(seen, size)) {
          }
        }
      });
    }
    for (auto& writer : writers) writer.join();
  }
  // About 40 MB went through the log; it may exceed its limit by a batch in flight, never by the whole.
  EXPECT_LT(largest.load(), 4 * kLogLimit);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace backend::test
