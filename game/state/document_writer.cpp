// Building the player document from the live state, and the compressed list forms.

#include "engine/scene/scene_tree.h"
#include "engine/services/clock.h"
#include "game/data/chromas_data.h"
#include "game/data/rune_effects.h"
#include "game/state/document_forms.h"
#include "game/state/document_values.h"
#include "game/state/global.h"
#include "game/state/quests.h"
#include "game/state/record_codec.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"

namespace game {

using engine::Dictionary;
using engine::Variant;
using engine::VariantArray;

namespace {

template <class List>
Variant list_of(const List& values) {
  VariantArray out;
  out.reserve(values.size());
  for (const auto& value : values) {
    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, Number>) out.push_back(doc::to_variant(value));
    else out.push_back(Variant(value));
  }
  return out;
}

// day/month/year - hour:minute:second, numbers without leading zeros.
std::string human_time(const engine::DateTime& local) {
  return std::to_string(local.day) + "/" + std::to_string(local.month) + "/" + std::to_string(local.year) + " - " +
         std::to_string(local.hour) + ":" + std::to_string(local.minute) + ":" + std::to_string(local.second);
}

Variant colors_variant(const ChromaMap& colors) {
  Dictionary out;
  out.reserve(colors.size());
  for (const auto& [creep, palette] : colors) {
    Dictionary states;
    states.reserve(palette.size());
    for (const auto& [colour, state] : palette) {
      Dictionary entry;
      entry.set("selected", state.selected);
      entry.set("own", state.own);
      states.set(colour, std::move(entry));
    }
    out.set(creep, std::move(states));
  }
  return out;
}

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
  if (Utils* utils = find_utils(tree())) utils->compress_colors();
  const engine::Clock* clock = tree() ? tree()->service<engine::Clock>() : nullptr;
  engine::DateTime local = clock ? clock->local_datetime() : engine::DateTime{};

  Dictionary daily_counts;
  daily_counts.reserve(kBossCount);
  for (std::size_t i = 0; i < kBossCount; ++i) daily_counts.set(boss_key(i), decrypt(daily_bosses[i]));

  Dictionary chests;
  for (std::size_t i = 0; i < player_resources.chests.size(); ++i) {
    chests.set(player_resources.chests.keys[i], decrypt(player_resources.chests.values[i]));
  }
  Dictionary resources;
  resources.set("soul", get_soul());
  resources.set("gold", get_gold());
  resources.set("gem", get_gems());
  resources.set("blood", get_blood());
  resources.set("dragon_stone", get_dragon_stone());
  resources.set("chests", std::move(chests));
  resources.set("gold_drop_rate", player_resources.gold_drop_rate);

  Dictionary level;
  level.set("level", currentLevel);
  level.set("sublevel", current_sub_level);
  level.set("last_sub_level", last_sub_level);

  VariantArray potions;
  potions.reserve(consumables.size());
  for (const PotionRecord& potion : consumables) potions.push_back(codec::to_variant(potion));

  ChromasData* colours = chromas();
  Quests* quest_store = quests();

  Dictionary body;
  body.reserve(45);
  body.set("daily_bosses", std::move(daily_counts));
  body.set("promo_code_taken", list_of(promo_code_taken));
  body.set("time_played", time_played);
  body.set("soft_reset_soul_spent", doc::to_variant(soft_reset_soul_spent));
  body.set("avail_soft_resets", avail_soft_resets);
  body.set("used_soft_resets", list_of(used_soft_resets));
  body.set("country_code", country_code ? Variant(*country_code) : Variant());
  body.set("colors", colours ? colors_variant(colours->get_data()) : Variant());
  body.set("already_in_discord", already_in_discord);
  body.set("power", doc::to_variant(power));
  body.set("equipments_owned", codec::to_variant(equipments_owned));
  body.set("last_screen", last_screen);
  body.set("messages_read", messages_read);
  body.set("is_blocked", is_blocked);
  body.set("blocker_reason", blocker_reason);
  body.set("version", doc::to_variant(current_version));
  body.set("mobile_updated_time", clock ? clock->unix_seconds() : 0);
  body.set("mobile_updated_time_human", human_time(local));
  body.set("player_name", player_name);
  body.set("units", Utils::compress_units(Units));
  body.set("available_equips", Utils::compress_available_equips(available_equips));
  body.set("player_resources", std::move(resources));
  body.set("level", std::move(level));
  body.set("runes", Utils::compress_runes(runes));
  body.set("deck", list_of(deck));
  body.set("daily_free", codec::to_variant(daily_free));
  body.set("consumables", std::move(potions));
  body.set("bosses", Utils::compress_bosses(bosses));
  body.set("shadow_bosses", Utils::compress_bosses(shadow_bosses));
  body.set("dragon_raid", codec::to_variant(dragon_raid));
  body.set("options", codec::to_variant(options));
  body.set("gift_already_taken", gift_already_taken);
  body.set("reborn", codec::to_variant(reborn));
  body.set("player_dungeon", codec::to_variant(player_dungeon));
  body.set("pvpScore", pvpScore);
  body.set("fast_forward", codec::to_variant(fast_forward));
  body.set("email", email);
  body.set("track", codec::to_variant(track));
  body.set("avatar", avatar);
  body.set("avatars", Utils::compress_commander(Avatars));
  body.set("avatar_coins", codec::to_variant(avatar_coins));
  body.set("last_reset_server_date", last_reset_server_date ? codec::to_variant(*last_reset_server_date) : Variant());
  body.set("last_reset_server_time", last_reset_server_time ? codec::to_variant(*last_reset_server_time) : Variant());
  body.set("totems", codec::to_variant(totems));
  body.set("quests", quest_store ? quest_store->to_variant() : Variant(Dictionary()));

  Dictionary document;
  document.set("data", std::move(body));
  return document;
}

}  // namespace game
