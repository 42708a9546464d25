#pragma once
// The back end's SQLite file: one writer connection that commits queued writes in batches (so many
// concurrent saves share one disk flush), and a pool of reading connections.

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "backend/database.h"

namespace backend {

class Store {
 public:
  static constexpr std::size_t kDefaultLogLimit = 64 * 1024 * 1024;

  // Opens or creates "backend.db" in `folder` and its tables. The write-ahead log is copied into the file and
  // cut back whenever commits leave it over `log_limit_bytes`.
  explicit Store(const std::string& folder, std::size_t log_limit_bytes = kDefaultLogLimit);
  // Closes, telling standard error when the log could not be folded in.
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // Finishes the queued writes and folds the write-ahead log into the file. Throws DatabaseError when the
  // log cannot be folded in (a full disk): every committed write is still in the log, read back at the next
  // start. Later writes are refused.
  void close();

  using Job = std::function<void(Database&)>;

  // Runs `job` inside the writer's next transaction and returns once that transaction is committed to
  // disk. A job that throws is undone alone (its savepoint) and its exception is rethrown here.
  void write(Job job);

  // Runs `job` on a reading connection; the connection goes back to the pool afterwards.
  template <class F>
  auto read(F&& job) {
    Lease lease(*this);
    return job(*lease.db);
  }

 private:
  struct Pending {
    Job job;
    std::promise<void> done;
  };
  struct Lease {
    explicit Lease(Store& store);
    ~Lease();
    Store& store;
    std::unique_ptr<Database> db;
  };

  void writer_loop();
  void checkpoint_loop();
  void commit_batch(std::vector<Pending>& batch);
  void bound_log();

  std::string path_;
  Database writer_db_;
  int log_limit_pages_;
  std::mutex queue_mutex_;
  std::condition_variable queue_ready_;       // the writer's wake-up
  std::condition_variable checkpoint_ready_;  // the checkpointer's
  std::deque<Pending> queue_;
  bool log_grew_ = false;  // a commit since the checkpointer's last copy
  bool stopping_ = false;
  std::mutex checkpoint_mutex_;  // one checkpoint at a time: the checkpointer's copy or the writer's restart
  bool closed_ = false;

  std::mutex pool_mutex_;
  std::vector<std::unique_ptr<Database>> readers_;

  std::thread writer_;
  // Copies committed pages from the write-ahead log into the database file beside the writer, so commits
  // wait for that copy only while the log is started again.
  std::thread checkpointer_;
};

// Deletes the row of `table` whose id is `id`; false when there was none. `table` is fixed text of the caller.
bool remove_by_id(Store& store, const char* table, const std::string& id);

}  // namespace backend
