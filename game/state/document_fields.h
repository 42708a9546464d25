#pragma once
// Field tables for the saved records: a record lists each saved field once, with its key, its member
// and, for a whole number, the lowest value kept; the writer and the reader both walk that list, so
// the keys and their order are written in one place.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "engine/core/variant.h"
#include "game/state/document_values.h"
#include "game/state/record_codec.h"

namespace game::doc {

// The document value of a field, keeping a figure's kind; an empty optional is null.
inline engine::Variant value_of(std::int64_t value) { return value; }
inline engine::Variant value_of(bool value) { return value; }
inline engine::Variant value_of(const std::string& value) { return value; }
inline engine::Variant value_of(Number value) { return to_variant(value); }
inline engine::Variant value_of(const DateTimeRecord& value) { return codec::to_variant(value); }
template <class T>
engine::Variant value_of(const std::optional<T>& value) {
  return value ? value_of(*value) : engine::Variant();
}

// Overwrites `out` only with a value of the right kind; a date that is no map reads as the default
// (or, when optional, as none).
template <class T>
void read_value(const engine::Variant& map, std::string_view key, T& out) {
  read(map, key, out);
}
inline void read_value(const engine::Variant& map, std::string_view key, DateTimeRecord& out) {
  if (const engine::Variant* date = field(map, key)) out = codec::read_date_time(*date).value_or(DateTimeRecord{});
}
inline void read_value(const engine::Variant& map, std::string_view key, std::optional<DateTimeRecord>& out) {
  if (const engine::Variant* date = field(map, key)) out = codec::read_date_time(*date);
}

// One saved field of a record: its key, its member and, for a whole number, the lowest value kept.
// A record's table lists its fields in their saved order, so the writer and the reader share one key list.
template <class Record, class T>
struct Field {
  std::string_view key;
  T Record::*member;
  std::int64_t floor = std::numeric_limits<std::int64_t>::min();
};
template <class Record, class T>
Field(std::string_view, T Record::*) -> Field<Record, T>;
template <class Record, class T>
Field(std::string_view, T Record::*, std::int64_t) -> Field<Record, T>;

template <class Record, class... T>
void write_fields(engine::Dictionary& out, const Record& record, const std::tuple<Field<Record, T>...>& fields) {
  std::apply([&](const auto&... field) { (out.set(field.key, value_of(record.*field.member)), ...); }, fields);
}

template <class Record, class... T>
engine::Variant fields_to_variant(const Record& record, const std::tuple<Field<Record, T>...>& fields) {
  engine::Dictionary out;
  out.reserve(sizeof...(T));
  write_fields(out, record, fields);
  return out;
}

template <class Record, class T>
void read_field(const engine::Variant& map, Record& record, const Field<Record, T>& field) {
  if constexpr (std::is_same_v<T, std::int64_t>) {
    read_at_least(map, field.key, record.*field.member, field.floor);
  } else {
    read_value(map, field.key, record.*field.member);
  }
}

template <class Record, class... T>
void read_fields(const engine::Variant& map, Record& record, const std::tuple<Field<Record, T>...>& fields) {
  std::apply([&](const auto&... field) { (read_field(map, record, field), ...); }, fields);
}

// The record with each field the map holds in the right kind, the defaults elsewhere; none without a map.
template <class Record, class... T>
std::optional<Record> read_record(const engine::Variant& value, const std::tuple<Field<Record, T>...>& fields) {
  if (!value.is_dictionary()) return std::nullopt;
  Record out;
  read_fields(value, out, fields);
  return out;
}

}  // namespace game::doc
