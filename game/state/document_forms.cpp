#include "game/state/document_forms.h"

#include "game/data/rune_effects.h"
#include "game/state/document_values.h"

namespace game {

using engine::Dictionary;
using engine::Variant;
using doc::read_at_least;

namespace {

Variant id_or_null(const std::optional<std::int64_t>& id) { return id ? Variant(*id) : Variant(); }

// Null clears the slot; an id of the slot's kind fills it; anything else leaves it.
void read_item_slot(const Variant& entry, std::string_view kind, std::optional<std::int64_t>& slot) {
  const Variant* value = doc::field(entry, kind);
  if (!value) return;
  if (value->is_null()) {
    slot.reset();
    return;
  }
  auto id = doc::whole(value);
  if (id && equipment_type_of_id(*id) == kind) slot = *id;
}

}  // namespace

// ---- Creeps --------------------------------------------------------------------------------------

CompressedUnit CompressedUnit::of(const CreepRecord& creep) {
  return {creep.id,         decrypt(creep.rank), creep.own,   creep.is_on_deck,     decrypt(creep.level),
          decrypt(creep.quantity), creep.sword,  creep.shield, creep.boots,         creep.accessory};
}

void CompressedUnit::read(const Variant& entry) {
  read_at_least(entry, "rank", rank, 0);
  doc::read(entry, "own", own);
  doc::read(entry, "is_on_deck", is_on_deck);
  read_at_least(entry, "level", level, 1);
  read_at_least(entry, "quantity", quantity, 0);
  read_item_slot(entry, "sword", sword);
  read_item_slot(entry, "shield", shield);
  read_item_slot(entry, "boots", boots);
  read_item_slot(entry, "accessory", accessory);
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
  entry.reserve(10);
  entry.set("id", id);
  entry.set("rank", rank);
  entry.set("own", own);
  entry.set("is_on_deck", is_on_deck);
  entry.set("level", level);
  entry.set("quantity", quantity);
  entry.set("sword", id_or_null(sword));
  entry.set("shield", id_or_null(shield));
  entry.set("boots", id_or_null(boots));
  entry.set("accessory", id_or_null(accessory));
  return entry;
}

// ---- Items ---------------------------------------------------------------------------------------

CompressedEquip CompressedEquip::of(const EquipmentRecord& item) {
  return {item.id, decrypt(item.level), item.equipped, decrypt(item.reforged), item.type};
}

void CompressedEquip::read(const Variant& entry) {
  read_at_least(entry, "level", level, 1);
  doc::read(entry, "equipped", equipped);
  read_at_least(entry, "reforged", reforged, 0);
}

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
  entry.set("level", level);
  entry.set("equipped", equipped);
  entry.set("reforged", reforged);
  entry.set("type", type);
  return entry;
}

// ---- Runes ---------------------------------------------------------------------------------------

CompressedRune CompressedRune::of(const RuneRecord& rune) {
  return {rune.id, rune.created, clamp_rune_level(decrypt(rune.level))};
}

void CompressedRune::read(const Variant& entry) {
  doc::read(entry, "created", created);
  if (auto saved = doc::whole(doc::field(entry, "level"))) level = clamp_rune_level(*saved);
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

void CompressedBoss::read(const Variant& entry) {
  doc::read(entry, "enable", enable);
  doc::read(entry, "completed", completed);
}

void CompressedBoss::apply_to(BossProgress& boss) const {
  boss.enable = enable;
  boss.completed = completed;
}

Variant CompressedBoss::to_variant() const {
  Dictionary entry;
  entry.set("name", name);
  entry.set("enable", enable);
  entry.set("completed", completed);
  return entry;
}

// ---- Commanders ----------------------------------------------------------------------------------

CompressedCommander CompressedCommander::of(const CommanderRecord& commander) {
  return {commander.id,         commander.hold_exp,  commander.experience,
          commander.next_level, commander.avaliable, decrypt(commander.level)};
}

void CompressedCommander::read(const Variant& entry) {
  doc::read(entry, "hold_exp", hold_exp);
  doc::read(entry, "experience", experience);
  doc::read(entry, "next_level", next_level);
  doc::read(entry, "avaliable", avaliable);
  read_at_least(entry, "level", level, 1);
}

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
  entry.set("hold_exp", doc::to_variant(hold_exp));
  entry.set("experience", doc::to_variant(experience));
  entry.set("next_level", doc::to_variant(next_level));
  entry.set("avaliable", avaliable);
  entry.set("level", level);
  return entry;
}

}  // namespace game
