#pragma once
// A catalogue table: records keyed by their `id`, kept in the catalogue's own order (which need
// not be id order). The set of records is fixed when the table is made, so a record stays at one
// address for the table's whole life and may be shared by pointer (rarity pools, selections).

#include <cstddef>
#include <cstdint>
#include <vector>

namespace game {

template <class Record>
class IdTable {
 public:
  IdTable() = default;
  explicit IdTable(std::vector<Record> records) : records_(std::move(records)) {}

  // nullptr when no record has that id.
  Record* find(std::int64_t id) {
    for (Record& record : records_)
      if (record.id == id) return &record;
    return nullptr;
  }
  const Record* find(std::int64_t id) const { return const_cast<IdTable*>(this)->find(id); }
  bool has(std::int64_t id) const { return find(id) != nullptr; }

  std::size_t size() const { return records_.size(); }
  bool empty() const { return records_.empty(); }

  // The ids in table order.
  std::vector<std::int64_t> ids() const {
    std::vector<std::int64_t> out;
    out.reserve(records_.size());
    for (const Record& record : records_) out.push_back(record.id);
    return out;
  }

  auto begin() { return records_.begin(); }
  auto end() { return records_.end(); }
  auto begin() const { return records_.begin(); }
  auto end() const { return records_.end(); }

 private:
  std::vector<Record> records_;
};

}  // namespace game
