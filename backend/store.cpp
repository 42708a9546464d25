#include "backend/store.h"

#include <chrono>
#include <filesystem>
#include <iostream>

#include "backend/schema.h"

namespace backend {
namespace {

// Enough to share one flush among every save that a busy moment brings, small enough to keep each
// transaction short.
constexpr std::size_t kMaxBatch = 256;
constexpr auto kCheckpointInterval = std::chrono::milliseconds(200);

std::string database_path(const std::string& folder) {
  std::filesystem::create_directories(folder);
  return folder + "/backend.db";
}

int page_size(Database& db) {
  auto s = db.prepare("PRAGMA page_size");
  s.step();
  return static_cast<int>(s.integer(0));
}

}  // namespace

Store::Store(const std::string& folder, std::size_t log_limit_bytes)
    : path_(database_path(folder)), writer_db_(path_),
      log_limit_pages_(static_cast<int>(log_limit_bytes / static_cast<std::size_t>(page_size(writer_db_)))) {
  create_schema(writer_db_);
  // Once checkpointed, the log file is cut back to its limit instead of keeping its largest size.
  writer_db_.exec(("PRAGMA journal_size_limit=" + std::to_string(log_limit_bytes)).c_str());
  // A save's savepoint keeps the pages it changes, for undoing it alone: in memory, not in a temporary file.
  writer_db_.exec("PRAGMA temp_store=MEMORY");
  writer_ = std::thread([this] { writer_loop(); });
  checkpointer_ = std::thread([this] { checkpoint_loop(); });
}

Store::~Store() {
  try {
    close();
  } catch (const std::exception& e) {
    std::cerr << "creepline-backend: " << e.what() << std::endl;
  }
}

void Store::close() {
  {
    std::lock_guard lock(queue_mutex_);
    if (closed_) return;
    closed_ = true;
    stopping_ = true;
  }
  queue_ready_.notify_all();
  checkpoint_ready_.notify_all();
  writer_.join();
  checkpointer_.join();
  try {
    writer_db_.exec("PRAGMA wal_checkpoint(TRUNCATE)");
  } catch (const DatabaseError& e) {
    throw DatabaseError(std::string("the write-ahead log was not folded into the database on closing (") + e.what() +
                        "); nothing is lost: the next start reads it back");
  }
}

void Store::write(Job job) {
  std::future<void> done;
  {
    std::lock_guard lock(queue_mutex_);
    if (stopping_) throw DatabaseError("the store is closing");
    Pending pending{std::move(job), {}};
    done = pending.done.get_future();
    queue_.push_back(std::move(pending));
  }
  queue_ready_.notify_one();
  done.get();
}

void Store::writer_loop() {
  for (;;) {
    std::vector<Pending> batch;
    {
      std::unique_lock lock(queue_mutex_);
      queue_ready_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) return;  // stopping, and every queued write is done
      while (!queue_.empty() && batch.size() < kMaxBatch) {
        batch.push_back(std::move(queue_.front()));
        queue_.pop_front();
      }
    }
    commit_batch(batch);
    {
      std::lock_guard lock(queue_mutex_);
      log_grew_ = true;
    }
    checkpoint_ready_.notify_one();
  }
}

// Copies run back to back while commits come (and every interval for writes of other processes, such as
// the admin command), so each copy is short.
void Store::checkpoint_loop() {
  Database db(path_);
  std::unique_lock lock(queue_mutex_);
  for (;;) {
    checkpoint_ready_.wait_for(lock, kCheckpointInterval, [this] { return stopping_ || log_grew_; });
    if (stopping_) return;
    log_grew_ = false;
    lock.unlock();
    try {
      const std::lock_guard one_at_a_time(checkpoint_mutex_);
      db.exec("PRAGMA wal_checkpoint(PASSIVE)");
    } catch (const DatabaseError&) {
      // Busy or interrupted: the next round copies what this one could not.
    }
    lock.lock();
  }
}

// Under writes without a pause the copies never catch up with the end of the log, and it would grow without
// end: past its limit the writer copies what is left (little, the checkpointer being right behind) and starts
// the log again from the beginning, holding up writes (never reads) for that copy. The writer does it, as it
// alone is sure to get the file between two commits.
void Store::bound_log() {
  if (writer_db_.log_pages() <= log_limit_pages_) return;
  try {
    const std::lock_guard one_at_a_time(checkpoint_mutex_);  // else the file's own lock would refuse it
    writer_db_.exec("PRAGMA wal_checkpoint(RESTART)");
  } catch (const DatabaseError&) {
    // Busy: the next commit tries again.
  }
}

void Store::commit_batch(std::vector<Pending>& batch) {
  std::vector<std::exception_ptr> errors(batch.size());
  try {
    Transaction transaction(writer_db_);
    const auto run = [this](const char* sql) { writer_db_.prepare(sql).run(); };
    for (std::size_t i = 0; i < batch.size(); ++i) {
      run("SAVEPOINT job");
      try {
        batch[i].job(writer_db_);
        run("RELEASE job");
      } catch (...) {
        errors[i] = std::current_exception();
        run("ROLLBACK TO job");
        run("RELEASE job");
      }
    }
    transaction.commit();
    bound_log();
  } catch (...) {
    // The whole batch is lost: every waiting caller hears of it, none is told it succeeded.
    const auto error = std::current_exception();
    for (auto& e : errors) e = error;
  }
  for (std::size_t i = 0; i < batch.size(); ++i) {
    if (errors[i]) {
      batch[i].done.set_exception(errors[i]);
    } else {
      batch[i].done.set_value();
    }
  }
}

bool remove_by_id(Store& store, const char* table, const std::string& id) {
  bool removed = false;
  store.write([&](Database& db) {
    db.prepare(std::string("DELETE FROM ") + table + " WHERE id = ?1").bind(1, id).run();
    removed = db.changes() > 0;
  });
  return removed;
}

Store::Lease::Lease(Store& owner) : store(owner) {
  {
    std::lock_guard lock(store.pool_mutex_);
    if (!store.readers_.empty()) {
      db = std::move(store.readers_.back());
      store.readers_.pop_back();
    }
  }
  if (!db) db = std::make_unique<Database>(store.path_);
}

Store::Lease::~Lease() {
  std::lock_guard lock(store.pool_mutex_);
  store.readers_.push_back(std::move(db));
}

}  // namespace backend
