#pragma once
// A request node owned by the screen that sends it: the reply reaches the screen's handler, and
// freeing the screen drops a reply still on its way.

#include <string>
#include <utility>

#include "engine/services/http_request.h"

namespace game::ui {

template <class Handler>
engine::HttpRequest* add_request(engine::Node& owner, std::string name, Handler&& on_reply) {
  auto* request = owner.add_child_new<engine::HttpRequest>(std::move(name));
  request->request_completed.connect(&owner, std::forward<Handler>(on_reply));
  return request;
}

}  // namespace game::ui
