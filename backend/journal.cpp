/*
 * Stores events and reports through the shared store, one insert per call, letting the uuid
 * conflict rule absorb repeats.
 */
#include "backend/journal.h"

#include "backend/clock.h"

namespace backend {

// The first row wins: a later post with the same uuid leaves the stored body and time untouched,
// even if its content differs, and raises no error.
void Journal::save_event(const std::string& uuid, const std::string& player_id, const std::string& event_type,
                         const std::string& body) {
  store_.write([&](Database& db) {
    db.prepare(R"sql(
        INSERT INTO events (uuid, user_id, event_type, body, created_at) VALUES (?1, ?2, ?3, ?4, ?5)
        ON CONFLICT (uuid) DO NOTHING)sql")
        .bind(1, uuid)
        .bind(2, player_id)
        .bind(3, event_type)
        .bind(4, body)
        .bind(5, now_ms())
        .run();
  });
}

// Reports have their own table, so a uuid already used by an event doesn't block one here.
void Journal::save_report(const std::string& uuid, const std::string& player_id, const std::string& body) {
  store_.write([&](Database& db) {
    db.prepare(R"sql(
        INSERT INTO reports (uuid, user_id, body, created_at) VALUES (?1, ?2, ?3, ?4)
        ON CONFLICT (uuid) DO NOTHING)sql")
        .bind(1, uuid)
        .bind(2, player_id)
        .bind(3, body)
        .bind(4, now_ms())
        .run();
  });
}

}  // namespace backend
