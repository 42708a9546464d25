/*
 * Sets up the SQLite layout: one script creates the tables and indexes by name, then a helper
 * looks for a column and adds it if it is absent. Both parts test for what is already there, so
 * running them again on a finished database leaves its rows alone. The script keeps figures such
 * as scores and block flags in columns beside the deflated document, which lets indexes order and
 * filter players without opening a body.
 */
#include "backend/schema.h"

#include "backend/database.h"

namespace backend {

namespace {

// Folders made before a column existed get it with its default.
void add_column_if_missing(Database& db, const char* table, const char* column, const char* alter_sql) {
  auto s = db.prepare(std::string("SELECT 1 FROM pragma_table_info('") + table + "') WHERE name = ?1");
  s.bind(1, std::string_view(column));
  // SQLite has no IF NOT EXISTS for ADD COLUMN and fails on a duplicate name, hence the test
  // first.
  if (!s.step()) db.exec(alter_sql);
}

}  // namespace

// IF NOT EXISTS compares names only. Editing a table or index definition below changes nothing in
// a database that already has one of that name: a changed index needs a new name, and a new column
// needs its own ALTER TABLE.
void create_schema(Database& db) {
  // The board and matching indexes are partial: SQLite uses them only for queries whose own WHERE
  // implies both flags are 0. Column order is rank order, so on the level board reborn 2, level 1
  // stands above reborn 1, level 50, and full ties go to the earlier updated_at, then the id. The
  // three dropped index names must not be reused, as each run drops them. The ON DELETE CASCADE
  // clauses act only on a connection with foreign key enforcement on.
  db.exec(R"sql(
    CREATE TABLE IF NOT EXISTS documents (
      id TEXT PRIMARY KEY,
      body BLOB NOT NULL,  -- the document's JSON text, deflated
      updated_at INTEGER NOT NULL,
      level INTEGER NOT NULL DEFAULT 0,
      sublevel INTEGER NOT NULL DEFAULT 0,
      reborn INTEGER NOT NULL DEFAULT 0,
      pvp_score REAL NOT NULL DEFAULT 0,
      dragon_score REAL NOT NULL DEFAULT 0,
      is_blocked INTEGER NOT NULL DEFAULT 0,  -- the player's own flag, as its document says
      server_blocked INTEGER NOT NULL DEFAULT 0  -- blocked by the operator (a row in blocks)
    );
    -- A board's order and the figures it shows, read without the documents' rows (and their bodies).
    DROP INDEX IF EXISTS documents_by_level;
    DROP INDEX IF EXISTS documents_by_pvp;
    DROP INDEX IF EXISTS documents_by_dragon;
    CREATE INDEX IF NOT EXISTS board_by_level
      ON documents (reborn DESC, level DESC, sublevel DESC, updated_at, id, is_blocked, server_blocked)
      WHERE is_blocked = 0 AND server_blocked = 0;
    CREATE INDEX IF NOT EXISTS board_by_pvp ON documents (pvp_score DESC, updated_at, id, is_blocked, server_blocked)
      WHERE is_blocked = 0 AND server_blocked = 0;
    CREATE INDEX IF NOT EXISTS board_by_dragon
      ON documents (dragon_score DESC, updated_at, id, is_blocked, server_blocked)
      WHERE is_blocked = 0 AND server_blocked = 0;
    -- The body as a leaderboard row carries it, kept at each save so a board reads no document.
    CREATE TABLE IF NOT EXISTS board_rows (
      id TEXT PRIMARY KEY REFERENCES documents (id) ON DELETE CASCADE,
      row TEXT NOT NULL  -- JSON text, deflated (a blob); rows kept before that are plain text
    );
    -- The players match-making may pick, by score: a window is counted and entered here without a document.
    CREATE INDEX IF NOT EXISTS documents_for_matching ON documents (pvp_score)
      WHERE is_blocked = 0 AND server_blocked = 0;

    CREATE TABLE IF NOT EXISTS blocks (
      id TEXT PRIMARY KEY,  -- a player id, with or without a document
      reason TEXT NOT NULL,
      created_at INTEGER NOT NULL
    );

    CREATE TABLE IF NOT EXISTS names (
      id TEXT PRIMARY KEY REFERENCES documents (id) ON DELETE CASCADE,
      name TEXT NOT NULL,
      name_key TEXT NOT NULL
    );
    CREATE INDEX IF NOT EXISTS names_by_key ON names (name_key);

    CREATE TABLE IF NOT EXISTS settings (
      key TEXT PRIMARY KEY,
      value TEXT NOT NULL
    );

    CREATE TABLE IF NOT EXISTS messages (
      id TEXT PRIMARY KEY,
      created_at INTEGER NOT NULL,
      deliver_to TEXT NOT NULL,
      message TEXT NOT NULL,
      need_adjust INTEGER NOT NULL,
      gold INTEGER NOT NULL,
      soul INTEGER NOT NULL,
      blood INTEGER NOT NULL,
      gem INTEGER NOT NULL,
      is_blocked INTEGER NOT NULL,
      blocked_reason TEXT NOT NULL
    );
    CREATE INDEX IF NOT EXISTS messages_by_recipient ON messages (deliver_to, created_at);

    CREATE TABLE IF NOT EXISTS gifts (
      id TEXT PRIMARY KEY,
      created_at INTEGER NOT NULL,
      type INTEGER NOT NULL,
      amount INTEGER NOT NULL,
      en TEXT NOT NULL,
      pt TEXT NOT NULL,
      es TEXT NOT NULL
    );

    CREATE TABLE IF NOT EXISTS promo_codes (
      code TEXT PRIMARY KEY,
      gems INTEGER NOT NULL,
      created_at INTEGER NOT NULL
    );

    CREATE TABLE IF NOT EXISTS events (
      uuid TEXT PRIMARY KEY,
      user_id TEXT NOT NULL,
      event_type TEXT NOT NULL,
      body TEXT NOT NULL,
      created_at INTEGER NOT NULL
    );

    CREATE TABLE IF NOT EXISTS reports (
      uuid TEXT PRIMARY KEY,
      user_id TEXT NOT NULL,
      body TEXT NOT NULL,
      created_at INTEGER NOT NULL
    );

    CREATE TABLE IF NOT EXISTS accounts (
      id TEXT PRIMARY KEY,
      email TEXT NOT NULL UNIQUE,
      password_hash TEXT NOT NULL,
      created_at INTEGER NOT NULL
    );

    CREATE TABLE IF NOT EXISTS tokens (
      token_hash TEXT PRIMARY KEY,
      account_id TEXT NOT NULL REFERENCES accounts (id) ON DELETE CASCADE,
      kind TEXT NOT NULL,
      created_at INTEGER NOT NULL
    );

    CREATE TABLE IF NOT EXISTS password_resets (
      id INTEGER PRIMARY KEY AUTOINCREMENT,
      account_id TEXT NOT NULL,
      created_at INTEGER NOT NULL
    );
  )sql");
  // SQLite accepts a NOT NULL column here only with a non-null default; existing rows then read as
  // 0, not blocked. Keep this definition the same as the one in the script.
  add_column_if_missing(db, "documents", "server_blocked",
                        "ALTER TABLE documents ADD COLUMN server_blocked INTEGER NOT NULL DEFAULT 0");
}

}  // namespace backend
