#pragma once
// What Confirm grants in the confirmation window's shop mode, and the event it reports.

#include <cstdint>
#include <optional>
#include <string_view>

#include "game/ui/confirmation_props.h"

namespace engine {
class SceneTree;
}

namespace game {

class EventSave;

struct PurchaseOutcome {
  bool granted = false;
  std::optional<std::int64_t> card_id;  // the creep a card pack drew
};

// Checks the gems (and for a box, that one more can be held) in this call; when they allow it,
// grants the goods, takes the gems, plays "ItemBuy" and posts the shop event through `tracker`.
// Otherwise changes nothing.
PurchaseOutcome grant_shop_purchase(engine::SceneTree& tree, const ConfirmationProps& props, EventSave* tracker);

}  // namespace game
