#pragma once
// Player documents by player id, with the player-name table and the queries over them.

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "backend/player_document.h"
#include "backend/store.h"

namespace backend {

struct StoredDocument {
  std::string id;
  std::string text;  // the document as its owner last posted it
  std::int64_t updated_at = 0;
  DocumentSummary summary;  // the figures taken when it was stored (its block flag: the player's own)
};

enum class Board { level, pvp, dragon };

// One player on a board, as its last save left it.
struct BoardEntry {
  std::int64_t updated_at = 0;
  std::int64_t level = 0;
  std::int64_t sublevel = 0;
  std::string row;  // the body's shown keys (JSON text), trimmed and bounded when it was saved
};

// The largest document the server stores and reads back; the body limit of a request stays within it.
constexpr std::size_t kMaxDocumentBytes = 64 * 1024 * 1024;

// One stored document as the operator's listing shows it.
struct DocumentListing {
  std::string id;
  std::string player_name;
  std::int64_t updated_at = 0;
  std::int64_t stored_bytes = 0;  // deflated
  bool blocked = false;           // by its own flag or by the server
};

class Documents {
 public:
  // Documents stored before boards kept their rows get theirs.
  explicit Documents(Store& store);

  std::optional<StoredDocument> find(const std::string& id);

  // Stores `text` (a checked document) as the player's document.
  void put(const std::string& id, const std::string& text, const DocumentSummary& summary);

  // Stores `text` only when the player has no document yet: true when it was stored. Otherwise `existing`
  // receives the stored one.
  bool create(const std::string& id, const std::string& text, const DocumentSummary& summary, StoredDocument& existing);

  // Removes the document; false when there was none.
  bool remove(const std::string& id);

  // Every stored document, oldest update first.
  std::vector<DocumentListing> list();

  // Whether a player other than `asker` holds `name` (letter case ignored).
  bool name_in_use(const std::string& name, const std::string& asker);

  // The best `limit` players of a board, best first; blocked players are left out.
  std::vector<BoardEntry> ranking(Board board, int limit);

  // Blocks `id` on the server's word: left out of rankings and match-making whatever its document says.
  void block(const std::string& id, const std::string& reason);

  // A random unblocked player other than `exclude_id` whose PVP score lies in [low, high].
  std::optional<StoredDocument> random_in_score_window(double low, double high, const std::string& exclude_id);

 private:
  // How many players may be picked in [low, high]. Counting a large window costs more than the rest of a
  // search, and many searches ask for the same one (new players share a score): its count is kept a moment.
  std::int64_t players_in_window(Database& db, double low, double high);

  struct WindowCount {
    std::int64_t players = 0;
    std::int64_t counted_at = 0;
  };
  Store& store_;
  std::mutex window_mutex_;
  std::map<std::pair<double, double>, WindowCount> window_counts_;
};

}  // namespace backend
