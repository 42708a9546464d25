#pragma once
// The saved forms of the player document's lists. Each form is made from its in-memory record
// (`of`), written as a document entry (`to_variant`), and read back by overlaying an entry's
// fields onto the record's current form (`read`: only fields of the right kind and range count)
// before it is written into the record (`apply_to`). Ids are matched by the readers.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/variant.h"
#include "game/data/commander_record.h"
#include "game/data/creep_record.h"
#include "game/data/equipment_record.h"
#include "game/data/rune_record.h"
#include "game/numbers/number.h"
#include "game/state/bosses.h"
#include "game/state/document_values.h"

namespace game {

// The player's whole saved state: {"data": body}.
using PlayerDocument = engine::Variant;

struct CompressedUnit {
  std::int64_t id = 0;
  std::int64_t rank = 0;
  bool own = false;
  bool is_on_deck = false;
  std::int64_t level = 1;
  std::int64_t quantity = 1;
  std::optional<std::int64_t> sword, shield, boots, accessory;  // ids of the worn items

  static CompressedUnit of(const CreepRecord& creep);
  // An item id counts only when it is null or an id of that slot's kind.
  void read(const engine::Variant& entry);
  void apply_to(CreepRecord& creep) const;
  engine::Variant to_variant() const;
};

struct CompressedEquip {
  std::int64_t id = 0;
  std::int64_t level = 1;
  bool equipped = false;
  std::int64_t reforged = 0;
  std::string type;

  static CompressedEquip of(const EquipmentRecord& item);
  void read(const engine::Variant& entry);
  // The owned item on a catalogue row: the row's fixed fields with the saved progress.
  EquipmentRecord on(const EquipmentRecord& row) const;
  engine::Variant to_variant() const;
};

struct CompressedRune {
  std::int64_t id = 0;
  bool created = false;
  std::int64_t level = 1;  // 1 to 100 when written; as read, a saved level above 100 stays

  static CompressedRune of(const RuneRecord& rune);
  void read(const engine::Variant& entry);
  void apply_to(RuneRecord& rune) const;
  engine::Variant to_variant() const;
};

struct CompressedBoss {
  std::string name;  // the display name, by which the reader finds the boss
  bool enable = false;
  bool completed = false;

  static CompressedBoss of(const BossProgress& boss);
  void read(const engine::Variant& entry);
  void apply_to(BossProgress& boss) const;
  engine::Variant to_variant() const;
};

struct CompressedCommander {
  std::int64_t id = 0;
  Number hold_exp = 0;
  Number experience = 0;
  Number next_level = 0;
  bool avaliable = false;
  std::int64_t level = 1;

  static CompressedCommander of(const CommanderRecord& commander);
  void read(const engine::Variant& entry);
  void apply_to(CommanderRecord& commander) const;
  engine::Variant to_variant() const;
};

// Overlays each listed entry on the record of its id (cut to a whole number) in the table.
template <class Form, class Table>
void apply_by_id(Table& table, const engine::Variant* list) {
  for (const engine::Variant& entry : doc::entries_of(list)) {
    auto id = doc::whole(doc::field(entry, "id"));
    auto* record = id ? table.find(*id) : nullptr;
    if (!record) continue;
    Form form = Form::of(*record);
    form.read(entry);
    form.apply_to(*record);
  }
}

// The known creep ids of a saved deck (one's own or another player's), each once, at most four;
// empty when none is fit.
std::vector<std::int64_t> read_deck(const engine::Variant* saved, const CreepTable& units);

}  // namespace game
