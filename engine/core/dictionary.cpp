/*
 * Keeps the entries in a vector in insertion order and finds keys by a plain scan or, above
 * kScanLimit entries, through a hash index beside it. Lookups go through index_of, and new entries
 * go through append, which also grows the index. The index holds positions in the vector, so
 * whatever shifts entries has to rebuild it. `index_` is null exactly while the map holds at most
 * kScanLimit entries.
 */
#include "engine/core/dictionary.h"

#include <bit>

namespace engine {
namespace {

// Up to this many entries comparing keys one by one beats hashing them.
constexpr std::size_t kScanLimit = 8;

}  // namespace

struct Dictionary::Index {
  std::vector<std::uint64_t> hashes;  // of each entry's key
  std::vector<std::uint32_t> slots;   // open addressing, linear probing: entry index + 1, 0 = free

  // Needs hashes[entry] to be filled in already and at least one free slot, or the probe would not
  // end. The mask replaces a modulo, which works because the slot count is a power of two.
  void insert(std::size_t entry) {
    const std::size_t mask = slots.size() - 1;
    std::size_t s = hashes[entry] & mask;
    while (slots[s] != 0) s = (s + 1) & mask;
    slots[s] = static_cast<std::uint32_t>(entry + 1);
  }
};

Dictionary::Dictionary() = default;
Dictionary::Dictionary(const Dictionary& other)
    : entries_(other.entries_), index_(other.index_ ? std::make_unique<Index>(*other.index_) : nullptr) {}
Dictionary::Dictionary(Dictionary&&) noexcept = default;
Dictionary& Dictionary::operator=(const Dictionary& other) {
  // The copy is complete before anything here is replaced, so an exception while copying leaves
  // this map as it was.
  if (this != &other) *this = Dictionary(other);
  return *this;
}
Dictionary& Dictionary::operator=(Dictionary&&) noexcept = default;
Dictionary::~Dictionary() = default;

Dictionary::Dictionary(std::initializer_list<Entry> entries) {
  reserve(entries.size());
  for (const Entry& entry : entries) set(entry.first, entry.second);
}

std::size_t Dictionary::size() const { return entries_.size(); }

bool Dictionary::empty() const { return entries_.empty(); }

Dictionary::const_iterator Dictionary::begin() const { return entries_.begin(); }

Dictionary::const_iterator Dictionary::end() const { return entries_.end(); }

bool Dictionary::has(const Variant& key) const { return index_of(key) >= 0; }

const Variant* Dictionary::find(const Variant& key) const {
  std::ptrdiff_t i = index_of(key);
  return i < 0 ? nullptr : &entries_[static_cast<std::size_t>(i)].second;
}

Variant* Dictionary::find(const Variant& key) {
  std::ptrdiff_t i = index_of(key);
  return i < 0 ? nullptr : &entries_[static_cast<std::size_t>(i)].second;
}

Variant& Dictionary::operator[](const Variant& key) {
  if (Variant* value = find(key)) return *value;
  // The key is copied before the vector grows, so `key` may refer to a value held in this map.
  return append(Variant(key), Variant());
}

Variant& Dictionary::operator[](Variant&& key) {
  if (Variant* value = find(key)) return *value;
  return append(std::move(key), Variant());
}

void Dictionary::set(Variant key, Variant value) {
  if (Variant* existing = find(key)) {
    *existing = std::move(value);
  } else {
    append(std::move(key), std::move(value));
  }
}

bool Dictionary::erase(const Variant& key) {
  std::ptrdiff_t i = index_of(key);
  if (i < 0) return false;
  entries_.erase(entries_.begin() + i);
  // Entries behind the erased one moved down a place, so their stored positions are stale. This
  // also drops the index when the map shrinks back to kScanLimit.
  rebuild_index();
  return true;
}

void Dictionary::clear() {
  entries_.clear();
  index_.reset();
}

void Dictionary::reserve(std::size_t count) { entries_.reserve(count); }

std::vector<Variant> Dictionary::keys() const {
  std::vector<Variant> out;
  out.reserve(entries_.size());
  for (const Entry& entry : entries_) out.push_back(entry.first);
  return out;
}

std::vector<Variant> Dictionary::values() const {
  std::vector<Variant> out;
  out.reserve(entries_.size());
  for (const Entry& entry : entries_) out.push_back(entry.second);
  return out;
}

bool Dictionary::operator==(const Dictionary& other) const {
  if (size() != other.size()) return false;
  // Keys are unique and the sizes match, so finding each of our keys in `other` is enough; no
  // check the other way is needed.
  for (const auto& [key, value] : entries_) {
    const Variant* match = other.find(key);
    if (!match || !(*match == value)) return false;
  }
  return true;
}

std::ptrdiff_t Dictionary::index_of(const Variant& key) const {
  if (!index_) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (entries_[i].first == key) return static_cast<std::ptrdiff_t>(i);
    }
    return -1;
  }
  const std::uint64_t hash = key.hash();
  const std::size_t mask = index_->slots.size() - 1;
  // Ends at a free slot, which exists because the table is at most half full. Comparing the stored
  // hashes first spares most key comparisons.
  for (std::size_t s = hash & mask;; s = (s + 1) & mask) {
    std::uint32_t slot = index_->slots[s];
    if (slot == 0) return -1;
    std::size_t i = slot - 1;
    if (index_->hashes[i] == hash && entries_[i].first == key) return static_cast<std::ptrdiff_t>(i);
  }
}

Variant& Dictionary::append(Variant&& key, Variant&& value) {
  entries_.emplace_back(std::move(key), std::move(value));
  if (entries_.size() <= kScanLimit) return entries_.back().second;
  // Keep the table at most half full.
  if (!index_ || entries_.size() * 2 > index_->slots.size()) {
    rebuild_index();
  } else {
    // The hash goes in first because insert reads it, and `hashes` must stay parallel to
    // `entries_`.
    index_->hashes.push_back(entries_.back().first.hash());
    index_->insert(entries_.size() - 1);
  }
  return entries_.back().second;
}

void Dictionary::rebuild_index() {
  if (entries_.size() <= kScanLimit) {
    index_.reset();
    return;
  }
  index_ = std::make_unique<Index>();
  index_->hashes.reserve(entries_.capacity());
  for (const Entry& entry : entries_) index_->hashes.push_back(entry.first.hash());
  // Between 4 and 8 slots per entry, leaving room to grow before the next rebuild: 9 entries get
  // 64 slots, which last until the 33rd entry, when the table becomes 256.
  index_->slots.assign(std::bit_ceil(entries_.size() * 4), 0);
  for (std::size_t i = 0; i < entries_.size(); ++i) index_->insert(i);
}

}  // namespace engine
