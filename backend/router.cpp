/*
 * Answers a request by one exact lookup on method and path, without patterns or prefixes.
 */
#include "backend/router.h"

#include "backend/http_util.h"

namespace backend {

void Router::dispatch(const Request& req, Response& res) const {
  const auto route = routes_.find({req.method, req.path});
  if (route == routes_.end()) return reply_error(res, 404, "no such function");
  route->second(req, res);
}

}  // namespace backend
