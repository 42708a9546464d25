/*
 * Picks typed values out of a document and overwrites a member only when the value fits. Lookups
 * give null for a missing key or a non-map, and the typed getters accept null, so calls can be
 * nested without checks in between. They return pointers, not copies, so the document must outlive
 * them.
 */
#include "game/state/document_values.h"

#include <algorithm>
#include <cmath>

#include "game/data/chroma_document.h"

namespace game::doc {

using engine::Variant;

const Variant* field(const Variant& map, std::string_view key) {
  const engine::Dictionary* dictionary = map.dictionary_ptr();
  return dictionary ? dictionary->find(Variant(key)) : nullptr;
}

const Variant* field(const Variant* map, std::string_view key) { return map ? field(*map, key) : nullptr; }

namespace {
// A figure beyond the limit is pulled to it, not rejected.
std::int64_t clamp_whole(std::int64_t value) {
  return value > kWholeLimit ? kWholeLimit : (value < -kWholeLimit ? -kWholeLimit : value);
}
}  // namespace

std::optional<std::int64_t> whole(const Variant* value) {
  if (!value) return std::nullopt;
  if (value->is_int()) return clamp_whole(value->as_int());
  // Infinity and NaN have no whole part, so they count as no value; 3.9 gives 3.
  if (value->is_real() && std::isfinite(value->as_real())) return clamp_whole(Number::cut(value->as_real()));
  return std::nullopt;
}

std::optional<Number> number(const Variant* value) {
  if (!value) return std::nullopt;
  if (value->is_int()) return Number(clamp_whole(value->as_int()));
  // A real is neither cut nor limited here; only whole figures are clamped.
  if (value->is_real() && std::isfinite(value->as_real())) return Number(value->as_real());
  return std::nullopt;
}

std::optional<bool> boolean(const Variant* value) {
  if (!value || !value->is_bool()) return std::nullopt;
  return value->as_bool();
}

std::optional<std::string> text(const Variant* value) {
  if (!value || !value->is_string()) return std::nullopt;
  return value->as_string();
}

const engine::VariantArray* list(const Variant* value) { return value ? value->array_ptr() : nullptr; }
const engine::Dictionary* map(const Variant* value) { return value ? value->dictionary_ptr() : nullptr; }

const engine::VariantArray& entries_of(const Variant* value) {
  // Static, so the returned reference stays valid and callers can loop over a missing list without
  // a check.
  static const engine::VariantArray none;
  const engine::VariantArray* entries = list(value);
  return entries ? *entries : none;
}

std::optional<std::int64_t> whole_key(const Variant& key) {
  std::optional<std::int64_t> value = chroma_key(key);
  return value ? std::optional(clamp_whole(*value)) : std::nullopt;
}

void read(const Variant& map, std::string_view key, std::int64_t& out) {
  if (auto value = whole(field(map, key))) out = *value;
}
void read(const Variant& map, std::string_view key, Number& out) {
  if (auto value = number(field(map, key))) out = *value;
}
void read(const Variant& map, std::string_view key, bool& out) {
  if (auto value = boolean(field(map, key))) out = *value;
}
void read(const Variant& map, std::string_view key, std::string& out) {
  if (auto value = text(field(map, key))) out = std::move(*value);
}
// A value that is too low is raised, not dropped: -3 with a floor of 1 gives 1. When the key is
// missing or of another kind, `out` stays as it is, even below the floor.
void read_at_least(const Variant& map, std::string_view key, std::int64_t& out, std::int64_t floor) {
  if (auto value = whole(field(map, key))) out = std::max(*value, floor);
}
void read(const Variant& map, std::string_view key, std::optional<std::int64_t>& out) {
  const Variant* value = field(map, key);
  // Null has to be tested first: `whole` gives nothing for null as well as for a wrong kind, and
  // the old value would then stay.
  if (value && value->is_null()) out.reset();
  else if (auto number_value = whole(value)) out = *number_value;
}
void read(const Variant& map, std::string_view key, std::optional<std::string>& out) {
  const Variant* value = field(map, key);
  if (value && value->is_null()) out.reset();
  else if (auto text_value = text(value)) out = std::move(*text_value);
}

// Keeps whole and real apart, so a figure is read back in the kind it was saved in.
Variant to_variant(Number value) {
  return value.is_real() ? Variant(value.real()) : Variant(value.whole());
}

}  // namespace game::doc
