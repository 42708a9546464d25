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

}  // namespace backend
