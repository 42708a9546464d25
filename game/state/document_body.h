#pragma once
// The top level of the player document's body: one row per key, in the saved order, each with how
// the live state writes that key and how a read document's value is taken into the state. The
// writer (`Global::prepare_data_to_update`) and the reader (`Global::read_and_update_global_variables`)
// both walk `Global::body_keys()`, so a key is named once.

#include <string_view>

#include "engine/core/variant.h"

namespace game {

class Global;

// A key present in the body being read.
struct BodyValue {
  const engine::Variant& body;
  std::string_view key;
  const engine::Variant& value;
};

struct BodyKey {
  std::string_view key;
  engine::Variant (*write)(Global& state);
  // Takes the key's value into the state, each part only when it has the right kind; none for the
  // keys the game writes about itself (its version, the time of writing) and never reads back.
  void (*read)(Global& state, const BodyValue& in) = nullptr;
};

}  // namespace game
