#pragma once
// What the operator puts on the server for every player: the lowest client version, the server status,
// messages, gifts and promo codes. The admin command writes it; the functions read it.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/store.h"

namespace backend {

struct ServerStatus {
  bool open = true;
  std::map<std::string, std::string> notices;  // language code → notice text
};

struct ServerMessage {
  std::string id;
  std::int64_t created_at = 0;
  std::string deliver_to = "all";  // a player id or "all"
  std::string message;
  bool need_adjust = false;
  std::int64_t gold = 0;
  std::int64_t soul = 0;
  std::int64_t blood = 0;
  std::int64_t gem = 0;
  bool is_blocked = false;
  std::string blocked_reason;
};

struct ServerGift {
  std::string id;
  std::int64_t created_at = 0;
  std::int64_t type = 1;  // 1 gems, 2 blood, 3 gold, 4 dragon stones
  std::int64_t amount = 0;
  std::string en, pt, es;
};

// The lowest client version a fresh server lets in: the current client's.
constexpr double kDefaultMinimumVersion = 1.75;

class Content {
 public:
  explicit Content(Store& store) : store_(store) {}

  double minimum_version();
  void set_minimum_version(double version);

  ServerStatus server_status();
  void set_server_status(const ServerStatus& status);

  // Messages addressed to everyone or to `player_id` (when not empty), oldest first.
  std::vector<ServerMessage> messages_for(const std::string& player_id);
  // Stores a new message and returns its id.
  std::string add_message(ServerMessage message);
  // Every message, oldest first.
  std::vector<ServerMessage> all_messages();
  // Removes a message; false when there was none.
  bool remove_message(const std::string& id);

  // The gift on offer: the one added last.
  std::optional<ServerGift> current_gift();
  std::string add_gift(ServerGift gift);
  // Every gift, oldest first.
  std::vector<ServerGift> all_gifts();
  bool remove_gift(const std::string& id);

  // Gems that `code` pays, nullopt for an unknown code. Codes compare exactly (clients send upper case).
  std::optional<std::int64_t> promo_gems(const std::string& code);
  void set_promo_code(const std::string& code, std::int64_t gems);

  // A stored setting, or nullopt. Values are JSON text.
  std::optional<std::string> setting(const std::string& key);
  void set_setting(const std::string& key, const std::string& value);

 private:
  Store& store_;
};

}  // namespace backend
