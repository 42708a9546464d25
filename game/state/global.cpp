/*
 * Fills the state from the catalogues and carries out random draws, the stage advance, box counts
 * and the free-deal timers. Draws go through one generator, taken from the tree's service or,
 * failing that, from a private fallback. Free deals are stamped in ready and then checked against
 * the clock on each physics step, while the badge count also leaves out a deal whose box is full.
 * The clock, the quests and the save node are looked up on every call, and the methods cope when
 * one is absent. Box counts are held encrypted, so they are decrypted before being compared.
 */
#include "game/state/global.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_tree.h"
#include "engine/services/clock.h"
#include "engine/services/random.h"
#include "game/data/chromas_data.h"
#include "game/state/quests.h"
#include "game/state/save.h"
#include "game/state/singletons.h"

namespace game {
namespace {

// Creep ids of each rarity pool, in pool order.
constexpr std::array<std::int64_t, 9> kCommonPool = {1, 2, 3, 12, 13, 14, 28, 35, 34};
constexpr std::array<std::int64_t, 6> kUncommonPool = {9, 16, 19, 21, 23, 29};
constexpr std::array<std::int64_t, 11> kRarePool = {5, 10, 15, 17, 18, 20, 22, 30, 39, 43, 44};
constexpr std::array<std::int64_t, 19> kLegendaryPool = {4,  6,  7,  8,  11, 24, 25, 26, 27, 31,
                                                         32, 33, 36, 37, 38, 40, 41, 42, 45};

// The pool points into `units` instead of copying, so a change to a card shows in both. The
// pointers hold only while the table keeps its records in place. An id the table lacks is skipped,
// so a pool can be shorter than its id list.
template <std::size_t N>
std::vector<CreepRecord*> pool_of(CreepTable& units, const std::array<std::int64_t, N>& ids) {
  std::vector<CreepRecord*> pool;
  pool.reserve(N);
  for (std::int64_t id : ids)
    if (CreepRecord* creep = units.find(id)) pool.push_back(creep);
  return pool;
}

}  // namespace

// Keys and entries pair up by position, so both lists must stay in the same order; the same goes
// for the tables below.
const KeyedSlots<TextureEntry, 5> Global::equipment_textures{
    {"common", "uncommon", "rare", "legendary", "default"},
    {{{"Sprites/UI/Misc/equipment_slot_common.png", "Common Equip"},
      {"Sprites/UI/Misc/equipment_slot_uncommon.png", "Uncommon Equip"},
      {"Sprites/UI/Misc/equipment_slot_rare.png", "Rare Equip"},
      {"Sprites/UI/Misc/equipment_slot_legendary.png", "Legendary Equip"},
      {"Sprites/UI/Misc/inventory_item_bg.png", "Default"}}}};
const RaritySlots<TextureEntry> Global::chest_textures{
    {"common", "uncommon", "rare", "legendary"},
    {{{"Sprites/UI/Shop/chest_1.png", "Common"},
      {"Sprites/UI/Shop/chest_2.png", "Uncommon"},
      {"Sprites/UI/Shop/chest_3.png", "Rare"},
      {"Sprites/UI/Shop/chest_4.png", "Legendary"}}}};
const KeyedSlots<TextureEntry, 4> Global::gold_textures{
    {"small", "medium", "big", "huge"},
    {{{"Sprites/UI/Shop/gold_1.png", "Small Gold"},
      {"Sprites/UI/Shop/gold_2.png", "Medium Gold"},
      {"Sprites/UI/Shop/gold_3.png", "Big Gold"},
      {"Sprites/UI/Shop/gold_4.png", "Huge Gold"}}}};
const RaritySlots<TextureEntry> Global::card_textures{
    {"common", "uncommon", "rare", "legendary"},
    {{{"Sprites/UI/Deck/card_common.png", ""},
      {"Sprites/UI/Deck/card_uncommon.png", ""},
      {"Sprites/UI/Deck/card_rare.png", ""},
      {"Sprites/UI/Deck/card_legendary.png", ""}}}};

// Members are initialised in the order the class declares them. Units must stay declared before
// the four card pools, because they take pointers into it.
Global::Global(const Catalogues& catalogues)
    : engine::Node("Global"),
      Units(catalogues.cards_data.get_data()),
      card_common(pool_of(Units, kCommonPool)),
      card_uncommon(pool_of(Units, kUncommonPool)),
      card_rare(pool_of(Units, kRarePool)),
      card_legendary(pool_of(Units, kLegendaryPool)),
      Avatars(catalogues.avatars_data.get_data()),
      runes(catalogues.runes_data.get_data()),
      sword_equipments(catalogues.swords_data.get_data()),
      shield_equipments(catalogues.shields_data.get_data()),
      boots_equipments(catalogues.boots_data.get_data()),
      accessory_equipments(catalogues.accessories_data.get_data()),
      skill_icons(game::skill_icons()) {
  for (std::size_t i = 0; i < kBossCount; ++i) daily_bosses[i] = encrypt(0);
}

Global::~Global() = default;

// ---- Random draws ----------------------------------------------------------------------------

engine::Random& Global::generator() {
  if (tree()) {
    if (auto* shared = tree()->service<engine::Random>()) return *shared;
  }
  // Created on first need and then kept, so later draws continue one sequence instead of seeding
  // again.
  if (!fallback_random_) fallback_random_ = std::make_unique<engine::Random>(engine::Random::from_entropy());
  return *fallback_random_;
}

std::size_t Global::draw_index(std::size_t count) { return generator().index(count); }

std::int64_t Global::random(std::int64_t low, std::int64_t high) {
  // An empty or reversed range returns here, so the generator is only asked for ranges where low
  // <= high - 1.
  if (high <= low) return low;
  return generator().integer(low, high - 1);
}

std::vector<int> Global::create_drop_rate(Number p) {
  // A whole p gives p ones in 100 entries. A fraction is kept exact by a longer list: 0.25 per
  // cent is 1 one in 400 entries, not the next whole number of ones in 101.
  double chance = p.real();
  // Written as a negated test so that a NaN also becomes 0; `chance <= 0` would let it through.
  if (!(chance > 0)) chance = 0;
  if (chance > 100) chance = 100;
  // In rising order, so the first scale that makes the count of ones whole also gives the shortest
  // list: 12.5 stops at 2, for 25 ones in 200 entries.
  constexpr std::array<int, 9> scales = {1, 2, 4, 5, 10, 20, 25, 50, 100};
  // Used when no scale fits. The count is then rounded: 0.125 gives 12.5, so 13 ones in 10000
  // entries.
  int scale = scales.back();
  for (int candidate : scales) {
    double scaled = chance * candidate;
    // The tolerance absorbs binary rounding, since 0.07 * 100 comes out slightly above 7 and an
    // exact test would reject it.
    if (std::abs(scaled - std::round(scaled)) < 1e-9) {
      scale = candidate;
      break;
    }
  }
  auto ones = static_cast<std::size_t>(std::llround(chance * scale));
  std::vector<int> list(static_cast<std::size_t>(100 * scale), 0);
  std::fill(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(ones), 1);
  return list;
}

std::string_view Global::get_random_rarity() {
  // Draws 1 to 100, as the upper bound is exclusive. Two values give rare, four give uncommon and
  // the other 94 common; legendary cannot come from here.
  std::int64_t d = random(1, 101);
  if (d == 45 || d == 46) return "rare";
  if (d >= 12 && d <= 15) return "uncommon";
  return "common";
}

std::string_view Global::get_random_rarity_necro() {
  // Four equal bands of 25 values, so each rarity has a chance of 25 in 100.
  std::int64_t d = random(1, 101);
  if (d <= 25) return "common";
  if (d <= 50) return "uncommon";
  if (d <= 75) return "rare";
  return "legendary";
}

std::string_view Global::get_random_drop_type() {
  constexpr std::array<std::string_view, 5> kinds = {"card", "equip", "gold", "soul", "blood"};
  // The draw is 1 to 5, and taking 1 off gives the indices 0 to 4. A new kind needs the upper
  // bound raised with it.
  return kinds[static_cast<std::size_t>(random(1, 6) - 1)];
}

// ---- Stage advance, boxes, quests' date, bullets ----------------------------------------------

void Global::update_level() {
  // Taken before the advance, so it names the stage just finished.
  last_sub_level = current_sub_level;
  // Clearing stage 5 of level 7 leads to level 8, stage 1, with one more common box unless the cap
  // is reached.
  if (current_sub_level == 5) {
    get_chest_flag = true;
    currentLevel += 1;
    // Unlike add_new_chest, the boss box also brings a count above the cap back to it.
    AsciiNumber& common = *player_resources.chests.find("common");
    common = encrypt(std::min<std::int64_t>(decrypt(sum_encrypted(common, 1)), PlayerResources::kMaxChests));
  }
  current_sub_level += 1;
  // Wraps 6 to 1 and also brings a stage that was out of range back to 1.
  if (current_sub_level > 5 || current_sub_level < 1) current_sub_level = 1;
  if (Quests* quest_store = quests()) {
    // Comes after the advance, so the quest sees the new level.
    quest_store->update_quest_current_amount_commander("reach_stage_level", currentLevel, false);
  }
}

void Global::add_new_chest(std::string_view type) {
  AsciiNumber* count = player_resources.chests.find(type);
  // An unknown type and a full count are both ignored, and the caller is not told.
  if (!count || decrypt(*count) >= PlayerResources::kMaxChests) return;
  *count = sum_encrypted(*count, 1);
}

std::int64_t Global::get_chest(std::string_view type) const {
  const AsciiNumber* count = player_resources.chests.find(type);
  return count ? decrypt(*count) : 0;
}

void Global::clear_bullets() {
  if (!tree()) return;
  // queue_free puts the deletion off, so no bullet is destroyed while the group is being walked.
  tree()->call_group("bullets", [](engine::Node* bullet) { bullet->queue_free(); });
}

void Global::update_quests_created(Number time) {
  if (Quests* quest_store = quests()) quest_store->daily.created = time.whole();
}

std::int64_t Global::get_quests_created() const {
  Quests* quest_store = quests();
  return quest_store ? quest_store->daily.created : 0;
}

// ---- Free deals --------------------------------------------------------------------------------

void Global::ready() {
  std::int64_t now = now_seconds();
  // A slot that already has a start keeps it, so its wait is not begun again.
  for (FreeDealSlot& slot : daily_free.values)
    if (!slot.startedAt) slot.startedAt = now;
}

void Global::physics_process(double) { update_free_deals(now_seconds()); }

void Global::update_free_deals(std::int64_t unix_seconds) {
  for (FreeDealSlot& slot : daily_free.values) {
    if (!slot.startedAt) continue;
    // A deal started at 1000 with a wait of 600 opens at 1600, not at 1599. The flag is only ever
    // set here, so claiming a deal has to clear it elsewhere.
    if (Number(*slot.startedAt) + slot.default_time - unix_seconds <= 0) slot.available = true;
  }
}

bool Global::free_deal_full(std::string_view daily_slot) const {
  return daily_slot == "two" && get_chest("uncommon") >= PlayerResources::kMaxChests;
}

std::int64_t Global::free_deals_to_claim() const {
  std::int64_t count = 0;
  // Walks by index because the slot's key, needed for the full-box test, sits in a list parallel
  // to the values.
  for (std::size_t i = 0; i < daily_free.size(); ++i)
    count += daily_free.values[i].available && !free_deal_full(daily_free.keys[i]) ? 1 : 0;
  return count;
}

// ---- Neighbours ----------------------------------------------------------------------------

Quests* Global::quests() const { return find_quests(tree()); }
Save* Global::save_node() const { return find_save(tree()); }
ChromasData* Global::chromas() const { return find_chromas_data(tree()); }

std::int64_t Global::now_seconds() const {
  const engine::Clock* clock = tree() ? tree()->service<engine::Clock>() : nullptr;
  // Without a tree or a clock the time is 0.
  return clock ? clock->unix_seconds() : 0;
}

std::string Global::player_id() const {
  Save* save = save_node();
  if (!save) return {};
  // The record is loaded on each call and not cached here.
  std::optional<PlayData> record = save->load_play_data();
  return record ? record->id : std::string();
}

}  // namespace game
