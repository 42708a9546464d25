/*
 * Stores, finds, ranks and randomly picks player documents in SQL tables. A save deflates the body
 * and board row on the calling thread, then one write callback updates documents, board_rows and
 * names. Reading a document back inflates its body but takes the figures from columns, without
 * parsing JSON. Server blocks live in their own table and are copied into
 * documents.server_blocked, which rankings and match-making filter on. Besides the store, calls
 * share the kept window counts, guarded by window_mutex_.
 */
#include "backend/documents.h"

#include <random>

#include "backend/clock.h"
#include "backend/compression.h"
#include "backend/document_reader.h"

namespace backend {
namespace {

// Folds ASCII letters only: "Ana" and "ANA" both give "ana", while accented letters keep their
// bytes. Saving and name_in_use must fold alike, or a lookup would miss stored keys.
std::string name_key(const std::string& name) {
  std::string key = name;
  for (char& c : key) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return key;
}

// row() reads these by position, 0 for id up to 9 for the name, so a change of order here must be
// made there too. A player without a names row gets ''.
constexpr const char* kColumns =
    "id, body, updated_at, level, sublevel, reborn, pvp_score, dragon_score, is_blocked,"
    " coalesce((SELECT name FROM names WHERE names.id = documents.id), '')";

StoredDocument row(const Statement& s) {
  // A body that cannot be inflated within the limit throws, so it is not mistaken for an absent
  // document, which find reports as nullopt.
  auto text = inflate_text(s.blob(1), kMaxDocumentBytes);
  if (!text) throw DatabaseError("the stored document of " + s.text(0) + " is damaged");
  // Column 8 is the document's own flag. server_blocked is not selected, so a player blocked only
  // by the server reads as is_blocked = false here.
  const DocumentSummary summary{s.text(9), s.integer(3), s.integer(4), s.integer(5), s.real(6), s.real(7),
                                s.integer(8) != 0};
  return {s.text(0), std::move(*text), s.integer(2), summary};
}

// One generator a thread: picks run on many threads at once.
std::mt19937_64& random_engine() {
  thread_local std::mt19937_64 engine{std::random_device{}()};
  return engine;
}

bool server_blocked(Database& db, const std::string& id) {
  auto s = db.prepare("SELECT 1 FROM blocks WHERE id = ?1");
  s.bind(1, id);
  return s.step();
}

// A row is kept deflated: it carries most of its document, and every save writes it (unless it is the same
// as before: a save that changes nothing shown writes none of its pages). Rows kept before were plain text,
// and are read as they stand.
void write_board_row(Database& db, const std::string& id, const std::string& deflated_row) {
  // IS NOT also compares NULL, and a text value never equals a blob, so a row kept as plain text
  // is replaced by its deflated form at the player's next save.
  db.prepare("INSERT INTO board_rows (id, row) VALUES (?1, ?2) ON CONFLICT (id) DO UPDATE SET row = ?2"
             " WHERE row IS NOT ?2")
      .bind(1, id)
      .bind_blob(2, deflated_row)
      .run();
}

// The storage class tells the two forms apart. The '{}' that ranking puts in for a missing row is
// text as well, so it is returned without inflating.
std::string board_row_text(const Statement& s, int column) {
  if (!s.is_blob(column)) return s.text(column);
  auto row = inflate_text(s.blob(column), kMaxBoardRowBytes);
  if (!row) throw DatabaseError("a stored board row is damaged");
  return std::move(*row);
}

// A document as the writer stores it, its deflating done beforehand by the caller's thread.
struct DeflatedDocument {
  std::string body;
  std::string board_row;
};

DeflatedDocument deflated(const std::string& text, const DocumentSummary& summary) {
  return {deflate_text(text), deflate_text(summary.board_row)};
}

void write_document(Database& db, const std::string& id, const DeflatedDocument& document,
                    const DocumentSummary& summary, std::int64_t updated_at) {
  // server_blocked is looked up again at each save: a block made before the player's first
  // document takes effect here, and later saves cannot clear it.
  db.prepare(R"sql(
      INSERT INTO documents (id, body, updated_at, level, sublevel, reborn, pvp_score, dragon_score, is_blocked,
        server_blocked)
      VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)
      ON CONFLICT (id) DO UPDATE SET body = ?2, updated_at = ?3, level = ?4, sublevel = ?5, reborn = ?6,
        pvp_score = ?7, dragon_score = ?8, is_blocked = ?9, server_blocked = ?10)sql")
      .bind(1, id)
      .bind_blob(2, document.body)
      .bind(3, updated_at)
      .bind(4, summary.level)
      .bind(5, summary.sublevel)
      .bind(6, summary.reborn)
      .bind(7, summary.pvp_score)
      .bind(8, summary.dragon_score)
      .bind(9, std::int64_t{summary.is_blocked})
      .bind(10, std::int64_t{server_blocked(db, id)})
      .run();
  write_board_row(db, id, document.board_row);
  // An unnamed player has no names row at all, so name_in_use cannot match one on the empty name.
  if (summary.player_name.empty()) {
    db.prepare("DELETE FROM names WHERE id = ?1").bind(1, id).run();
    return;
  }
  // The comparison is on the exact name, so going from "Ana" to "ANA" is written although the key
  // stays "ana". The key follows from the name and needs no test of its own.
  db.prepare(R"sql(
      INSERT INTO names (id, name, name_key) VALUES (?1, ?2, ?3)
      ON CONFLICT (id) DO UPDATE SET name = ?2, name_key = ?3 WHERE name IS NOT ?2)sql")
      .bind(1, id)
      .bind(2, summary.player_name)
      .bind(3, name_key(summary.player_name))
      .run();
}

// The board row (deflated) of a document stored before rows were kept, read from its body.
std::string board_row_of(const std::string& deflated) {
  const auto text = inflate_text(deflated, kMaxDocumentBytes);
  std::string error;
  // A body that does not inflate or parse gets "{}" instead of stopping the constructor. As it
  // then has a row, the next start does not pick it up again.
  const auto summary = text ? read_document_summary(*text, error) : std::nullopt;
  return deflate_text(summary ? summary->board_row : "{}");
}

}  // namespace

Documents::Documents(Store& store) : store_(store) {
  store_.write([](Database& db) {
    auto missing = db.prepare("SELECT id, body FROM documents WHERE id NOT IN (SELECT id FROM board_rows)");
    while (missing.step()) write_board_row(db, missing.text(0), board_row_of(missing.blob(1)));
  });
}

std::optional<StoredDocument> Documents::find(const std::string& id) {
  return store_.read([&](Database& db) -> std::optional<StoredDocument> {
    auto s = db.prepare(std::string("SELECT ") + kColumns + " FROM documents WHERE id = ?1");
    s.bind(1, id);
    if (!s.step()) return std::nullopt;
    return row(s);
  });
}

void Documents::put(const std::string& id, const std::string& text, const DocumentSummary& summary) {
  // Taken before the deflating and the write, so it marks when the save began.
  const std::int64_t updated_at = now_ms();
  const DeflatedDocument document = deflated(text, summary);
  store_.write([&](Database& db) { write_document(db, id, document, summary, updated_at); });
}

bool Documents::create(const std::string& id, const std::string& text, const DocumentSummary& summary,
                       StoredDocument& existing) {
  bool created = false;
  const DeflatedDocument document = deflated(text, summary);
  // The lookup and the insert share one callback; split in two, another save could land between
  // them and be overwritten. `existing` is touched only when a document is found.
  store_.write([&](Database& db) {
    auto s = db.prepare(std::string("SELECT ") + kColumns + " FROM documents WHERE id = ?1");
    s.bind(1, id);
    if (s.step()) {
      existing = row(s);
      return;
    }
    write_document(db, id, document, summary, now_ms());
    created = true;
  });
  return created;
}

bool Documents::remove(const std::string& id) { return remove_by_id(store_, "documents", id); }

std::vector<DocumentListing> Documents::list() {
  return store_.read([&](Database& db) {
    // length(body) is the stored, deflated size, so listing inflates nothing. The id settles equal
    // times and keeps the order stable.
    auto s = db.prepare(R"sql(
        SELECT id, coalesce((SELECT name FROM names WHERE names.id = documents.id), ''), updated_at, length(body),
          is_blocked OR server_blocked
        FROM documents ORDER BY updated_at ASC, id ASC)sql");
    std::vector<DocumentListing> rows;
    while (s.step()) rows.push_back({s.text(0), s.text(1), s.integer(2), s.integer(3), s.integer(4) != 0});
    return rows;
  });
}

void Documents::block(const std::string& id, const std::string& reason) {
  store_.write([&](Database& db) {
    // Blocking again replaces the reason but keeps the first created_at.
    db.prepare(R"sql(
        INSERT INTO blocks (id, reason, created_at) VALUES (?1, ?2, ?3)
        ON CONFLICT (id) DO UPDATE SET reason = ?2)sql")
        .bind(1, id)
        .bind(2, reason)
        .bind(3, now_ms())
        .run();
    // Takes effect at once for a stored document. With none stored this changes no row, and
    // write_document finds the block at the first save.
    db.prepare("UPDATE documents SET server_blocked = 1 WHERE id = ?1").bind(1, id).run();
  });
}

bool Documents::name_in_use(const std::string& name, const std::string& asker) {
  return store_.read([&](Database& db) {
    // The asker's own row is left out, so a player may keep a name or change only its letter case.
    auto s = db.prepare("SELECT 1 FROM names WHERE name_key = ?1 AND id <> ?2 LIMIT 1");
    s.bind(1, name_key(name)).bind(2, asker);
    return s.step();
  });
}

std::vector<BoardEntry> Documents::ranking(Board board, int limit) {
  // INDEXED BY makes the statement fail to prepare if the index is missing or unusable, rather
  // than fall back to a scan. Index names and the schema must therefore change together.
  const char* index = board == Board::level ? "board_by_level" : board == Board::pvp ? "board_by_pvp" : "board_by_dragon";
  // Reborn outweighs level: reborn 2 at level 1 ranks above reborn 1 at level 90. Full ties go to
  // the earlier update, then the lower id.
  const char* order = board == Board::level ? "d.reborn DESC, d.level DESC, d.sublevel DESC"
                      : board == Board::pvp ? "d.pvp_score DESC"
                                            : "d.dragon_score DESC";
  const std::string sql = std::string("SELECT d.updated_at, d.level, d.sublevel, coalesce(b.row, '{}') FROM documents d INDEXED BY ") +
                          index +
                          " LEFT JOIN board_rows b ON b.id = d.id WHERE d.is_blocked = 0 AND d.server_blocked = 0"
                          " ORDER BY " + order + ", d.updated_at ASC, d.id ASC LIMIT ?1";
  return store_.read([&](Database& db) {
    auto s = db.prepare(sql);
    s.bind(1, std::int64_t{limit});
    std::vector<BoardEntry> rows;
    while (s.step()) rows.push_back({s.integer(0), s.integer(1), s.integer(2), board_row_text(s, 3)});
    return rows;
  });
}

namespace {

// The players match-making may pick, on the score index that holds only them.
constexpr const char* kWindow =
    " FROM documents INDEXED BY documents_for_matching"
    " WHERE pvp_score BETWEEN ?1 AND ?2 AND is_blocked = 0 AND server_blocked = 0";
// Windows smaller than this are counted afresh for every search: it costs little, and a player who has just
// joined one is found at once.
constexpr std::int64_t kKeptCountPlayers = 1000;
constexpr std::int64_t kKeptCountMs = 1000;
constexpr std::size_t kMaxKeptCounts = 4096;

}  // namespace

std::int64_t Documents::players_in_window(Database& db, double low, double high) {
  const std::int64_t now = now_ms();
  {
    std::lock_guard lock(window_mutex_);
    // The key is the exact pair of bounds: [100, 200] and [100, 201] are counted separately.
    const auto kept = window_counts_.find({low, high});
    if (kept != window_counts_.end() && now - kept->second.counted_at < kKeptCountMs) return kept->second.players;
  }
  // Counted without the mutex, so a slow count does not hold up other searches. Two threads may
  // count the same window at once; the later result simply replaces the other.
  auto count = db.prepare(std::string("SELECT count(*)") + kWindow);
  count.bind(1, low).bind(2, high);
  count.step();
  const std::int64_t players = count.integer(0);
  if (players >= kKeptCountPlayers) {
    std::lock_guard lock(window_mutex_);
    // Dropping the whole map bounds its memory when bounds keep varying, and costs only fresh
    // counts.
    if (window_counts_.size() >= kMaxKeptCounts) window_counts_.clear();
    window_counts_[{low, high}] = {players, now};
  }
  return players;
}

std::optional<StoredDocument> Documents::random_in_score_window(double low, double high,
                                                                const std::string& exclude_id) {
  // Counting the window and stepping to a random place in it read the score index only; then one document.
  return store_.read([&](Database& db) -> std::optional<StoredDocument> {
    const Transaction snapshot(db, Transaction::Kind::read);  // the count and the step see one window
    const std::int64_t players = players_in_window(db, low, high);
    // Only counts of 1000 or more are kept, so a zero was counted just now. Returning here also
    // keeps the range below from becoming 0 to -1.
    if (players == 0) return std::nullopt;
    const std::int64_t place = std::uniform_int_distribution<std::int64_t>(0, players - 1)(random_engine());
    // Two ids from there (the next stands in for the caller), stepping from the nearer end of the window. A
    // kept count may be a little off: past the end, the window's first player stands in.
    auto ascending = db.prepare(std::string("SELECT id") + kWindow + " ORDER BY pvp_score ASC LIMIT 2 OFFSET ?3");
    auto descending = db.prepare(std::string("SELECT id") + kWindow + " ORDER BY pvp_score DESC LIMIT 2 OFFSET ?3");
    // Ids are unique, so at most one of the two rows can be exclude_id. The reset lets `ascending`
    // be bound and run a second time by the fallback.
    const auto pick_from = [&](Statement& ids, std::int64_t offset) -> std::optional<std::string> {
      ids.bind(1, low).bind(2, high).bind(3, offset);
      while (ids.step()) {
        if (ids.text(0) != exclude_id) return ids.text(0);
      }
      ids.reset();
      return std::nullopt;
    };
    // With 10 players, place 3 skips 3 rows from the low end, while place 8 skips 10 - 1 - 8 = 1
    // from the high end.
    auto id = place < players / 2 ? pick_from(ascending, place) : pick_from(descending, players - 1 - place);
    // A window holding only exclude_id fails this try too, and the search ends with nullopt.
    if (!id) id = pick_from(ascending, 0);
    if (!id) return std::nullopt;
    auto s = db.prepare(std::string("SELECT ") + kColumns + " FROM documents WHERE id = ?1");
    s.bind(1, *id);
    if (!s.step()) return std::nullopt;
    return row(s);
  });
}

}  // namespace backend
