#pragma once
// Which function answers which method and path.

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "backend/http_message.h"

namespace backend {

class Router {
 public:
  using Route = std::function<void(const Request&, Response&)>;

  void get(const std::string& path, Route route) { routes_[{"GET", path}] = std::move(route); }
  void post(const std::string& path, Route route) { routes_[{"POST", path}] = std::move(route); }

  // Runs the route of the request's method and path; an unknown one (or a known path with another method)
  // gets 404 with a JSON error.
  void dispatch(const Request& req, Response& res) const;

 private:
  std::map<std::pair<std::string, std::string>, Route> routes_;
};

}  // namespace backend
