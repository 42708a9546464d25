// Building the player document from the live state (its keys: document_body.cpp), and the
// compressed list forms.

#include "game/data/rune_effects.h"
#include "game/state/document_body.h"
#include "game/state/document_forms.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"

namespace game {

using engine::Dictionary;
using engine::Variant;
using engine::VariantArray;

namespace {

// Form::of turns each record into its compressed form, and the result keeps the table's order, so
// every public function below differs only in its form and table.
template <class Form, class Table>
Variant list_of_forms(const Table& table) {
  VariantArray out;
  out.reserve(table.size());
  for (const auto& record : table) out.push_back(Form::of(record).to_variant());
  return out;
}

}  // namespace

Variant Utils::compress_units(const CreepTable& units) { return list_of_forms<CompressedUnit>(units); }

Variant Utils::compress_available_equips(const std::vector<EquipmentRecord>& equipments) {
  return list_of_forms<CompressedEquip>(equipments);
}

// The clamp is written into the live table, not a copy, so a rune above kMaxRuneLevel stays
// lowered in the running game too; hence the non-const parameter.
Variant Utils::compress_runes(RuneTable& runes) {
  for (RuneRecord& rune : runes)
    if (decrypt(rune.level) > kMaxRuneLevel) rune.level = encrypt(kMaxRuneLevel);
  return list_of_forms<CompressedRune>(runes);
}

Variant Utils::compress_bosses(const BossChain& bosses) { return list_of_forms<CompressedBoss>(bosses); }

Variant Utils::compress_commander(const CommanderTable& commanders) {
  return list_of_forms<CompressedCommander>(commanders);
}

Variant Global::prepare_data_to_update() {
  // Runs before any row is written, and is skipped when the tree has no Utils.
  if (Utils* utils = find_utils(tree())) utils->compress_colors();
  Dictionary body;
  body.reserve(body_keys().size());
  // Each row reads the live state through *this.
  for (const BodyKey& row : body_keys()) body.set(row.key, row.write(*this));
  Dictionary document;
  document.set("data", std::move(body));
  return document;
}

}  // namespace game
