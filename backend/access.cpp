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

bool may_write(Services& services, const Request& req, Response& res, const std::string& player_id) {
  const auto bytes = static_cast<double>(req.body.size());
  if (services.player_writes.take(player_id, bytes)) {
    if (services.address_writes.take(req.remote_address, bytes)) return true;
    services.player_writes.give_back(player_id, bytes);
  }
  reply_error(res, 429, "too many writes from this player or address: try again in a minute");
  return false;
}

}  // namespace backend
