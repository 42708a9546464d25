/*
 * Turns creeps, items, runes, bosses and commanders into entries of the saved document and back.
 * Inside a form all figures are plain: `of` decrypts those that the record holds encrypted, and
 * `apply_to` (for items, `on`) encrypts them again. A load has to start with `of`, because `read`
 * leaves a member alone when its key is missing, and that member then carries the record's current
 * value back. Most forms share one field table between `read` and `to_variant`, so adding a saved
 * field means adding one table row and its two copies in `of` and the store step.
 */
#include "game/state/document_forms.h"

#include "game/data/rune_effects.h"
#include "game/state/document_fields.h"
#include "game/state/document_values.h"

namespace game {

using doc::Field;
using doc::read_fields;
using doc::write_fields;
using engine::Dictionary;
using engine::Variant;

namespace {

// The saved fields after each entry's id (or name), which the readers match and never overwrite.
constexpr std::tuple kUnitFields{Field{"rank", &CompressedUnit::rank, 0}, Field{"own", &CompressedUnit::own},
                                 Field{"is_on_deck", &CompressedUnit::is_on_deck},
                                 Field{"level", &CompressedUnit::level, 1},
                                 Field{"quantity", &CompressedUnit::quantity, 0}};
// `type` is left out because `read` must not change an item's kind; `to_variant` adds it by hand.
// A saved level of -3 is raised to 1, and a negative `reforged` to 0.
constexpr std::tuple kEquipFields{Field{"level", &CompressedEquip::level, 1},
                                  Field{"equipped", &CompressedEquip::equipped},
                                  Field{"reforged", &CompressedEquip::reforged, 0}};
// Both flags accept only a boolean, so a saved 1 leaves the current value.
constexpr std::tuple kBossFields{Field{"enable", &CompressedBoss::enable},
                                 Field{"completed", &CompressedBoss::completed}};
// The experience figures are Numbers, which keep their whole or real kind when written. The lowest
// value works only on whole-number members, here `level`.
constexpr std::tuple kCommanderFields{
    Field{"hold_exp", &CompressedCommander::hold_exp}, Field{"experience", &CompressedCommander::experience},
    Field{"next_level", &CompressedCommander::next_level}, Field{"avaliable", &CompressedCommander::avaliable},
    Field{"level", &CompressedCommander::level, 1}};

// The worn items of a creep, after its other fields.
constexpr std::tuple kItemSlots{Field{"sword", &CompressedUnit::sword}, Field{"shield", &CompressedUnit::shield},
                                Field{"boots", &CompressedUnit::boots},
                                Field{"accessory", &CompressedUnit::accessory}};

// Null clears the slot; an id of the slot's kind fills it; anything else leaves it.
void read_item_slot(const Variant& entry, std::string_view kind, std::optional<std::int64_t>& slot) {
  // A missing key leaves the slot as it was, unlike a null, which empties it.
  const Variant* value = doc::field(entry, kind);
  if (!value) return;
  if (value->is_null()) {
    slot.reset();
    return;
  }
  auto id = doc::whole(value);
  // The slot's key doubles as the item kind, so a shield's id saved under "sword" is ignored and
  // the creep keeps the sword it had.
  if (id && equipment_type_of_id(*id) == kind) slot = *id;
}

}  // namespace

// ---- Creeps --------------------------------------------------------------------------------------

CompressedUnit CompressedUnit::of(const CreepRecord& creep) {
  // The values are matched to the members by position. The four slots have the same type, so
  // swapping two of them would compile and mix up the worn items.
  return {creep.id,         decrypt(creep.rank), creep.own,   creep.is_on_deck,     decrypt(creep.level),
          decrypt(creep.quantity), creep.sword,  creep.shield, creep.boots,         creep.accessory};
}

void CompressedUnit::read(const Variant& entry) {
  read_fields(entry, *this, kUnitFields);
  // The slots bypass `read_fields`, which would take any whole number as an id without checking
  // the item's kind.
  std::apply([&](const auto&... slot) { (read_item_slot(entry, slot.key, this->*slot.member), ...); }, kItemSlots);
}

void CompressedUnit::apply_to(CreepRecord& creep) const {
  creep.rank = encrypt(rank);
  creep.own = own;
  creep.is_on_deck = is_on_deck;
  creep.level = encrypt(level);
  creep.quantity = encrypt(quantity);
  creep.sword = sword;
  creep.shield = shield;
  creep.boots = boots;
  creep.accessory = accessory;
}

Variant CompressedUnit::to_variant() const {
  Dictionary entry;
  // One id, five fields and four slots.
  entry.reserve(10);
  entry.set("id", id);
  write_fields(entry, *this, kUnitFields);
  // An empty slot is written as null rather than left out, so reading the entry back clears the
  // slot instead of keeping an item put on since.
  write_fields(entry, *this, kItemSlots);
  return entry;
}

// ---- Items ---------------------------------------------------------------------------------------

CompressedEquip CompressedEquip::of(const EquipmentRecord& item) {
  return {item.id, decrypt(item.level), item.equipped, decrypt(item.reforged), item.type};
}

void CompressedEquip::read(const Variant& entry) { read_fields(entry, *this, kEquipFields); }

// Works on a copy, so the catalogue row stays unchanged. The id and type come from the row, not
// from the form.
EquipmentRecord CompressedEquip::on(const EquipmentRecord& row) const {
  EquipmentRecord item = row;
  item.level = encrypt(level);
  item.reforged = encrypt(reforged);
  item.equipped = equipped;
  return item;
}

Variant CompressedEquip::to_variant() const {
  Dictionary entry;
  entry.reserve(5);
  entry.set("id", id);
  write_fields(entry, *this, kEquipFields);
  // The loader looks up the catalogue row by type and id together and drops an entry that lacks
  // either.
  entry.set("type", type);
  return entry;
}

// ---- Runes ---------------------------------------------------------------------------------------

CompressedRune CompressedRune::of(const RuneRecord& rune) {
  // The clamp covers only the level taken from the record. A saved 250 read over it passes through
  // `apply_to` as 250, and the next `of` on that record gives 100.
  return {rune.id, rune.created, clamp_rune_level(decrypt(rune.level))};
}

void CompressedRune::read(const Variant& entry) {
  doc::read(entry, "created", created);
  // Above 100 is kept until the next write, which cuts it.
  doc::read_at_least(entry, "level", level, kMinRuneLevel);
}

void CompressedRune::apply_to(RuneRecord& rune) const {
  rune.created = created;
  rune.level = encrypt(level);
}

Variant CompressedRune::to_variant() const {
  Dictionary entry;
  entry.set("id", id);
  entry.set("created", created);
  entry.set("level", level);
  return entry;
}

// ---- Bosses --------------------------------------------------------------------------------------

CompressedBoss CompressedBoss::of(const BossProgress& boss) { return {boss.name, boss.enable, boss.completed}; }

void CompressedBoss::read(const Variant& entry) { read_fields(entry, *this, kBossFields); }

// The name stays out, since it is what the entry was matched by.
void CompressedBoss::apply_to(BossProgress& boss) const {
  boss.enable = enable;
  boss.completed = completed;
}

Variant CompressedBoss::to_variant() const {
  Dictionary entry;
  entry.set("name", name);
  write_fields(entry, *this, kBossFields);
  return entry;
}

// ---- Commanders ----------------------------------------------------------------------------------

CompressedCommander CompressedCommander::of(const CommanderRecord& commander) {
  // Only the level is encrypted in the record; the experience figures are copied as they are, and
  // `apply_to` mirrors this.
  return {commander.id,         commander.hold_exp,  commander.experience,
          commander.next_level, commander.avaliable, decrypt(commander.level)};
}

void CompressedCommander::read(const Variant& entry) { read_fields(entry, *this, kCommanderFields); }

void CompressedCommander::apply_to(CommanderRecord& commander) const {
  commander.hold_exp = hold_exp;
  commander.experience = experience;
  commander.next_level = next_level;
  commander.avaliable = avaliable;
  commander.level = encrypt(level);
}

Variant CompressedCommander::to_variant() const {
  Dictionary entry;
  entry.reserve(6);
  entry.set("id", id);
  write_fields(entry, *this, kCommanderFields);
  return entry;
}

}  // namespace game
