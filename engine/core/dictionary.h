#pragma once
// An insertion-ordered map with Variant keys (the map type of documents, files and JSON).
//
// Keys compare with Variant::operator==, so the Int key 1, the Real key 1.0 and the String key "1"
// are three different keys. Lookup is O(1) on average (small maps scan, larger ones keep a hash
// index); erase is O(n) because it keeps the order of the remaining entries. As with a vector,
// insertions and erases invalidate pointers and references to values.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Variant;

class Dictionary {
 public:
  using Entry = std::pair<Variant, Variant>;
  using const_iterator = std::vector<Entry>::const_iterator;

  Dictionary();
  Dictionary(std::initializer_list<Entry> entries);  // a repeated key keeps its first place
  Dictionary(const Dictionary&);
  Dictionary(Dictionary&&) noexcept;
  Dictionary& operator=(const Dictionary&);
  Dictionary& operator=(Dictionary&&) noexcept;
  ~Dictionary();

  std::size_t size() const;
  bool empty() const;
  bool has(const Variant& key) const;
  const Variant* find(const Variant& key) const;  // nullptr if absent
  Variant* find(const Variant& key);
  Variant& operator[](const Variant& key);  // inserts null at the end if absent
  Variant& operator[](Variant&& key);       // the same, taking the key without a copy
  void set(Variant key, Variant value);  // keeps the position of an existing key
  bool erase(const Variant& key);  // false if absent
  void clear();
  void reserve(std::size_t count);

  const_iterator begin() const;
  const_iterator end() const;
  std::vector<Variant> keys() const;
  std::vector<Variant> values() const;

  // Same keys with equal values; the order of the entries does not matter.
  bool operator==(const Dictionary& other) const;

 private:
  struct Index;  // hash table over the entries, built once the map outgrows a plain scan

  std::ptrdiff_t index_of(const Variant& key) const;
  Variant& append(Variant&& key, Variant&& value);
  void rebuild_index();

  std::vector<Entry> entries_;
  std::unique_ptr<Index> index_;  // null while small
};

}  // namespace engine

#include "engine/core/variant.h"
