#pragma once
// Reading fields of outside documents (the back end's replies, other players' documents, the
// local files). Nothing here trusts a type: each reader gives nothing when the value is missing
// or of the wrong kind, and whole numbers are cut toward zero and kept within ±2^53, the range in
// which a document's reals still count exactly, so later arithmetic on them cannot overflow.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/variant.h"
#include "game/numbers/number.h"

namespace game::doc {

inline constexpr std::int64_t kWholeLimit = std::int64_t{1} << 53;

// The value under a text key of a map, or nullptr when `map` is no map or lacks the key.
const engine::Variant* field(const engine::Variant& map, std::string_view key);
const engine::Variant* field(const engine::Variant* map, std::string_view key);

std::optional<std::int64_t> whole(const engine::Variant* value);
std::optional<Number> number(const engine::Variant* value);  // whole stays whole, real stays real
std::optional<bool> boolean(const engine::Variant* value);
std::optional<std::string> text(const engine::Variant* value);
const engine::VariantArray* list(const engine::Variant* value);
const engine::Dictionary* map(const engine::Variant* value);
// The entries of a list; none when the value is missing or no list.
const engine::VariantArray& entries_of(const engine::Variant* value);

// A map key as a whole number: a whole number, a whole-valued real, or the decimal text of one.
std::optional<std::int64_t> whole_key(const engine::Variant& key);

// Overwrite `out` only when the field holds a value of the right kind.
void read(const engine::Variant& map, std::string_view key, std::int64_t& out);
void read(const engine::Variant& map, std::string_view key, Number& out);
void read(const engine::Variant& map, std::string_view key, bool& out);
void read(const engine::Variant& map, std::string_view key, std::string& out);
// A whole number raised to `floor` when lower; `out` stays when the field is unfit.
void read_at_least(const engine::Variant& map, std::string_view key, std::int64_t& out, std::int64_t floor);
// An optional field: null clears it, a value of the right kind sets it, anything else leaves it.
void read(const engine::Variant& map, std::string_view key, std::optional<std::int64_t>& out);
void read(const engine::Variant& map, std::string_view key, std::optional<std::string>& out);

// The Variant of a figure, keeping its kind.
engine::Variant to_variant(Number value);

}  // namespace game::doc
