#pragma once
// Messages and gifts as JSON objects: what the game reads of them, also what the operator's listings print.

#include "backend/content.h"
#include "backend/json_input.h"

namespace backend {

OrderedJson message_json(const ServerMessage& m);
OrderedJson gift_json(const ServerGift& g);

}  // namespace backend
