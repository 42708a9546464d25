#pragma once
// Shop events and player reports, kept as the client sent them. A resent post (same uuid) is kept once.

#include <string>

#include "backend/store.h"

namespace backend {

class Journal {
 public:
  explicit Journal(Store& store) : store_(store) {}

  void save_event(const std::string& uuid, const std::string& player_id, const std::string& event_type,
                  const std::string& body);
  void save_report(const std::string& uuid, const std::string& player_id, const std::string& body);

 private:
  Store& store_;
};

}  // namespace backend
