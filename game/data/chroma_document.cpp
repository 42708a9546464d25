/*
 * Reads colour states from loosely typed values and drops what does not fit instead of failing.
 * The map reader passes each key through chroma_key and each record through state_of, and keeps an
 * entry only when both give a result. Callers therefore get a usable, perhaps empty, map for any
 * input.
 */
#include "game/data/chroma_document.h"

#include <charconv>
#include <cmath>

namespace game {

namespace {

// Only a record that is not a dictionary is refused. A missing flag counts as false, so an empty
// dictionary still gives a state, neither selected nor owned.
std::optional<ChromaState> state_of(const engine::Variant& record) {
  const engine::Dictionary* fields = record.dictionary_ptr();
  if (!fields) return std::nullopt;
  auto flag = [&](const char* name) {
    const engine::Variant* value = fields->find(name);
    return value && value->get_bool(false);
  };
  return ChromaState{flag("selected"), flag("own")};
}

}  // namespace

// Brings the different forms of a key to one number: 3, 3.0 and "3" all give 3, while 2.5 and "3x"
// give none.
std::optional<std::int64_t> chroma_key(const engine::Variant& key) {
  if (key.is_int()) return key.as_int();
  if (key.is_real()) {
    const double value = key.as_real();
    // The limit lies just under 2^53, up to which a double holds every whole number exactly; it
    // also keeps the cast below within the range of int64. The finite test rules out NaN and the
    // infinities.
    if (!std::isfinite(value) || value != std::trunc(value) || std::abs(value) > 9.0e15) return std::nullopt;
    return static_cast<std::int64_t>(value);
  }
  if (!key.is_string()) return std::nullopt;
  const std::string& text = key.as_string();
  std::int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so the end must be compared too: "12a"
  // parses as 12 but leaves "a" over. A leading space or plus sign is refused, a minus sign is
  // accepted, and a number too large for int64 comes back as an error.
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// A value that is not a dictionary gives an empty map.
CreepChromaStates chroma_states_from_variant(const engine::Variant& creep_states) {
  CreepChromaStates out;
  const engine::Dictionary* colors = creep_states.dictionary_ptr();
  if (!colors) return out;
  for (const auto& [key, record] : *colors) {
    const std::optional<std::int64_t> color = chroma_key(key);
    const std::optional<ChromaState> state = state_of(record);
    // Two keys that mean the same number, such as 1 and "1", fall on one entry, and the one
    // visited later wins.
    if (color && state) out[*color] = *state;
  }
  return out;
}

}  // namespace game
