#pragma once
// A thin RAII layer over SQLite: one connection, prepared statements with bound values only.

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace backend {

struct DatabaseError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Statement;

class Database {
 public:
  // Opens (and creates) the file in WAL mode with a busy timeout, so the admin command can write beside a
  // running server.
  explicit Database(const std::string& path);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Runs fixed SQL text without values (schema, pragmas, transaction control). Never pass outside input.
  void exec(const char* sql);
  // The statement of `sql`, compiled at its first use on this connection and kept for the next: a statement
  // goes back, reset and with its values cleared, when its handle goes.
  Statement prepare(std::string_view sql);
  int changes() const;
  // Pages in the write-ahead log after this connection's last commit: what a checkpoint has to copy.
  int log_pages() const { return log_pages_; }
  // Pages this connection has fetched (from its cache or the file) since it opened: what its queries read.
  std::int64_t pages_fetched() const;

 private:
  friend class Statement;
  void keep(sqlite3_stmt* stmt);

  sqlite3* handle_ = nullptr;
  int log_pages_ = 0;
  // Compiled statements not in use, by their SQL text. One SQL text in use twice at once compiles twice.
  std::multimap<std::string, sqlite3_stmt*, std::less<>> kept_;
};

class Statement {
 public:
  ~Statement();
  Statement(Statement&& other) noexcept;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  Statement& operator=(Statement&&) = delete;

  // Binding positions count from 1, as in SQLite.
  Statement& bind(int index, std::string_view text);
  Statement& bind(int index, std::int64_t value);
  Statement& bind(int index, double value);
  Statement& bind_null(int index);
  Statement& bind_blob(int index, std::string_view bytes);

  // Steps once: true while a row is available.
  bool step();
  // Steps to the end (for statements without rows).
  void run();
  void reset();

  std::string text(int column) const;
  std::string blob(int column) const;
  std::int64_t integer(int column) const;
  double real(int column) const;
  bool is_null(int column) const;
  bool is_blob(int column) const;

 private:
  friend class Database;
  Statement(Database& db, sqlite3_stmt* stmt) : db_(&db), stmt_(stmt) {}

  Database* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

// BEGIN IMMEDIATE ... COMMIT, rolled back when left by an exception. A read transaction (plain BEGIN, never
// committed) lets several statements see one snapshot of the file.
class Transaction {
 public:
  enum class Kind { read, write };
  explicit Transaction(Database& db, Kind kind = Kind::write);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void commit();

 private:
  Database& db_;
  bool done_ = false;
};

}  // namespace backend
