#pragma once
// The shop's event tracker: reports every gem purchase to the back end. The shell holds it so
// that a post outlives the window that asked for it.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/variant.h"
#include "engine/scene/node.h"
#include "engine/services/clock.h"
#include "game/numbers/number.h"

namespace engine {
class HttpRequest;
}

namespace game {

// {"time": "9:5:7", "date": "3/2/2020"}: the clock's time and date without leading zeros.
engine::Dictionary text_timestamp(const engine::DateTime& local);

class EventSave : public engine::Node {
 public:
  // A post that has not completed by then is given up, so the shop does not stay locked.
  static constexpr double kPostTimeout = 15;

  EventSave();

  // Posts one tracking event; `track_event_state` of Global stays set while any post is open.
  void save(std::string_view eventType, const engine::Variant& data);
  // The tracking body: the purchase, the local timestamp and a summary of the player.
  engine::Variant prepare_data_to_event_shop_items(Number amount, Number gem_spent,
                                                   std::optional<std::string_view> rarity) const;

  int posts_in_flight() const { return in_flight_; }

 private:
  // Ends a post, answered, failed or timed out: its request goes, and the flag with the last one.
  void end_post(engine::HttpRequest* request);

  int in_flight_ = 0;
};

}  // namespace game
