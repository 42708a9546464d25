#pragma once
// Ids the back end sent (gift and message ids), kept in the player's lists as they came.

#include <algorithm>

#include "engine/core/variant.h"

namespace game {

// Numbers compare by value, so an id that came back from JSON as a real still matches.
inline bool contains_id(const engine::VariantArray& ids, const engine::Variant& id) {
  return std::any_of(ids.begin(), ids.end(), [&](const engine::Variant& taken) { return taken.equals_loosely(id); });
}

}  // namespace game
