#include "backend/http_util.h"
#include "backend/services.h"

namespace backend {

bool may_access(Services& services, const Request& req, Response& res,
                const std::string& player_id) {
  if (!services.accounts.is_account(player_id)) return true;
  if (services.accounts.token_belongs_to(bearer_token(req), player_id)) return true;
  reply_error(res, 401, "this account's token is required");
  return false;
}

// What a row costs the file beyond its values: its header, its key's index entry, its share of a page.
constexpr std::size_t kRowBytes = 256;

std::size_t stored_bytes(const Request& req, std::initializer_list<std::string_view> kept_values) {
  std::size_t bytes = req.body.size() + kRowBytes;
  for (const std::string_view value : kept_values) bytes += value.size();
  return bytes;
}

bool may_write(Services& services, const Request& req, Response& res, const std::string& player_id,
               std::size_t bytes) {
  const auto amount = static_cast<double>(bytes);
  if (services.player_writes.take(player_id, amount)) {
    // An account's writes carry its proof (checked before), so its own allowance is the one that bites:
    // guests, who cost nothing to make, share their address's.
    if (services.accounts.is_account(player_id) || services.address_writes.take(req.remote_address, amount)) {
      return true;
    }
    services.player_writes.give_back(player_id, amount);
  }
  reply_error(res, 429, "too many writes from this player or address: try again in a minute");
  return false;
}

}  // namespace backend
