#pragma once
// What the request handlers work with; the server owns all of it.

#include <string>

#include "backend/accounts.h"
#include "backend/config.h"
#include "backend/content.h"
#include "backend/documents.h"
#include "backend/journal.h"
#include "backend/router.h"

namespace backend {

struct Services {
  const ServerConfig& config;
  Documents& documents;
  Content& content;
  Accounts& accounts;
  Journal& journal;
  std::string identity_key;
  std::string public_id_key;  // the secret behind the ids other players see
  Allowance player_writes;
  Allowance address_writes;

  // The id under which other players see `player_id`: never the stored id itself.
  std::string public_id(const std::string& player_id) const { return keyed_hash(public_id_key, player_id); }

  void log(const std::string& line) const;
};

// Whether the request may act for `player_id` (its document, its own messages): an e-mail account only with
// that account's token (it holds the account's e-mail), a guest by its id alone, which no reply to another
// player holds. Replies 401 and returns false when refused.
bool may_access(Services& services, const Request& req, Response& res, const std::string& player_id);

// What storing the request's body with `kept_values` (its query values stored beside it) adds to the file.
std::size_t stored_bytes(const Request& req, std::initializer_list<std::string_view> kept_values);

// Whether `player_id` may still write `bytes` this minute (a guest also within its address's allowance;
// an account, whose proof the caller has checked, within its own). Replies 429 and returns false when not.
bool may_write(Services& services, const Request& req, Response& res, const std::string& player_id,
               std::size_t bytes);

// A request handler and the route callback that runs it with `services`.
using Handler = void (*)(Services&, const Request&, Response&);
Router::Route bind_handler(Services& services, Handler handler);

// The functions that read and write player documents: user info, names, rankings, match-making.
void register_player_functions(Router& router, Services& services);

// The functions that serve the operator's content and take in events and reports.
void register_content_functions(Router& router, Services& services);

// The identity service's sign-up, password sign-in and password-reset calls, under "/identity/".
void register_identity_service(Router& router, Services& services);

}  // namespace backend
