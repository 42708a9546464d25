#pragma once
// `Global`: the whole player state while the game runs, with the shared operations on it (random
// draws, the stage advance, lucky boxes, the wallet, the stat formulas, the player document and
// the back-end addresses). Screens and actors of every subsystem read and write its members.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/variant.h"
#include "engine/scene/node.h"
#include "game/data/avatars_data.h"
#include "game/data/cards_data.h"
#include "game/data/chroma_types.h"
#include "game/data/equipment_data.h"
#include "game/data/runes_data.h"
#include "game/numbers/ascii_number.h"
#include "game/numbers/number.h"
#include "game/state/backend.h"
#include "game/state/bosses.h"
#include "game/state/records.h"

namespace engine {
class Random;
}

namespace game {

struct BodyKey;
class ChromasData;
class GainResource;
class Quests;
class Save;
class SpentResource;

// The catalogue singletons whose tables the defaults of `Global` are built from.
struct Catalogues {
  const CardsData& cards_data;
  const AvatarsData& avatars_data;
  const RunesData& runes_data;
  const SwordsData& swords_data;
  const ShieldsData& shields_data;
  const BootsData& boots_data;
  const AccessoriesData& accessories_data;
};

class Global : public engine::Node {
 public:
  explicit Global(const Catalogues& catalogues);
  ~Global() override;

  // ---- Level and campaign -------------------------------------------------------------------
  std::int64_t currentLevel = 1;
  std::int64_t current_sub_level = 1;  // 1 to 5; 5 is the boss stage
  std::int64_t last_sub_level = 0;
  // The flag named `get_chest`: a boss stage was just cleared (the function of that name counts boxes).
  bool get_chest_flag = false;
  std::int64_t total_died_creeps = 0;
  RebornState reborn;
  FastForwardState fast_forward;
  bool fast_forward_toggle = true;
  bool idle_auto = false;
  bool idle_auto_sending = false;
  std::array<PotionRecord, 5> consumables = default_consumables();
  PotionRecord& health_potion() { return consumables[0]; }
  PotionRecord& speed_potion() { return consumables[1]; }
  PotionRecord& defense_potion() { return consumables[2]; }
  PotionRecord& attack_potion() { return consumables[3]; }
  PotionRecord& time_glass_potion() { return consumables[4]; }
  ActivePotionFlags active_consumables;
  bool keep_consumables_openned = false;
  PotionDrop consumables_drop;
  Totems totems = default_totems();
  Number power = 0;
  bool dragon_raid_end = false;

  // ---- Player, account and shell ------------------------------------------------------------
  std::string game_state = "game_mode_selection";
  std::string player_name;
  std::string email;
  std::optional<std::string> country_code;
  PlayerOptions options;
  Number current_version = 1.75;
  std::int64_t time_played = 0;
  Number last_visit = 0;
  bool first_login = false;
  bool is_local = false;
  bool is_blocked = false;
  std::string blocker_reason;
  engine::VariantArray messages_read;       // ids as the back end sent them
  engine::VariantArray gift_already_taken;  // ids as the back end sent them
  std::vector<std::string> promo_code_taken;
  bool already_in_discord = false;
  std::string last_screen;
  engine::VariantArray avail_soft_resets;  // carried in the document, used by nothing
  std::vector<Number> used_soft_resets;
  Number soft_reset_soul_spent = 0;
  std::optional<ServerDate> last_reset_server_date;
  std::optional<ServerTime> last_reset_server_time;
  std::optional<ServerDate> server_date;
  std::optional<ServerTime> server_time;
  Number daily_gem_droped = 0;
  bool track_event_state = false;
  FreeDeals daily_free = default_free_deals();
  RewardedVideoFlags rewarded_video;
  std::int64_t level_per_pressed = 1;
  std::int64_t selected_card_index = 0;
  bool is_draging = false;

  // ---- Player-versus-player and raid --------------------------------------------------------
  std::int64_t pvpScore = 500;
  PvpDungeon player_dungeon;
  DragonRaidState dragon_raid;
  const std::array<DragonRewardRow, 21>& dragon_reward_table = dragon_reward_rows();

  // ---- Collections ---------------------------------------------------------------------------
  CreepTable Units;
  std::vector<std::int64_t> deck = {1};
  // The very records of `Units`, by rarity.
  std::vector<CreepRecord*> card_common, card_uncommon, card_rare, card_legendary;
  std::int64_t avatar = 2;
  CommanderTable Avatars;
  CommanderCoins avatar_coins = rarity_slots<std::int64_t>(0);
  RuneTable runes;
  EquipmentTable sword_equipments, shield_equipments, boots_equipments, accessory_equipments;
  std::vector<EquipmentRecord> available_equips;
  std::vector<CollectedEquip> equipments_owned;
  ForgeSlots runes_to_be_created;
  const std::vector<std::string_view> drop_equip_or_card = {"card", "equip"};
  const std::vector<std::string_view> drop_type_equip = {"sword", "shield", "accessory", "boots"};
  const std::vector<SkillIcon>& skill_icons;
  static const KeyedSlots<TextureEntry, 5> equipment_textures;
  static const RaritySlots<TextureEntry> chest_textures;
  static const KeyedSlots<TextureEntry, 4> gold_textures;
  static const RaritySlots<TextureEntry> card_textures;

  // ---- Wallet --------------------------------------------------------------------------------
  PlayerResources player_resources;
  TrackCounters track = default_track();

  // ---- Bosses --------------------------------------------------------------------------------
  BossChain bosses = default_boss_chain();
  BossChain shadow_bosses = default_boss_chain();
  DailyBossCounts daily_bosses;
  const BossStatsTable& bosses_stats = normal_boss_stats();
  const BossStatsTable& shadow_bosses_stats = shadow_boss_stats();
  const BossMap<std::string_view>& boss_fire = boss_fire_table();
  const std::array<std::string_view, 10>& boss_list = kBossList;
  BossProgress* selected_boss = bosses.find("darkwizard");  // a record of `bosses` or `shadow_bosses`
  std::string selected_boss_index;
  bool is_shadow = false;

  // ---- Random draws (the engine's one generator, seeded once) --------------------------------
  // A whole number from low to high - 1 (low when high <= low).
  std::int64_t random(std::int64_t low, std::int64_t high);
  // One element of the list itself, each position equally likely; nullptr for an empty list.
  template <class T>
  T* get_random(std::vector<T>& items) {
    return items.empty() ? nullptr : &items[draw_index(items.size())];
  }
  template <class T>
  const T* get_random(const std::vector<T>& items) {
    return items.empty() ? nullptr : &items[draw_index(items.size())];
  }
  // Ones, then zeros: one draw of a 1 is a chance of p in 100 (see the definition for fractions).
  static std::vector<int> create_drop_rate(Number p);
  std::string_view get_random_rarity();
  std::string_view get_random_rarity_necro();
  std::string_view get_random_drop_type();

  // ---- Stage advance, boxes, quests' date, bullets --------------------------------------------
  void update_level();
  void add_new_chest(std::string_view type);
  std::int64_t get_chest(std::string_view type) const;
  void clear_bullets();
  void update_quests_created(Number time);
  std::int64_t get_quests_created() const;
  Number get_dragon_raid_created() const { return dragon_raid.updated_at; }
  Number get_pvp_created() const { return player_dungeon.updated_at; }
  // Marks every free deal whose wait is over as available.
  void update_free_deals(std::int64_t unix_seconds);
  // Deal "two" pays an uncommon box, so it cannot pay while those boxes are full: the shop shows it
  // as "Max" and no badge counts it.
  bool free_deal_full(std::string_view daily_slot) const;
  // The free deals waiting for the player, as the shop's and the bottom menu's badges count them.
  std::int64_t free_deals_to_claim() const;

  // ---- Wallet --------------------------------------------------------------------------------
  void spend_player_souls(Number amount);
  void spend_player_gold(Number amount);
  void spend_player_blood(Number amount);
  void spend_player_gems(Number amount);
  void receive_souls(Number amount, bool shop);
  void receive_gold(Number amount, bool shop);
  void receive_blood(Number amount, bool shop);
  void receive_gems(Number amount, bool shop, bool is_gift = false);
  void receive_dragon_stone(Number amount);
  void receive_fast_forward(Number amount);
  std::int64_t get_soul() const { return decrypt(player_resources.soul); }
  std::int64_t get_gold() const { return decrypt(player_resources.gold); }
  std::int64_t get_gems() const { return decrypt(player_resources.gem); }
  std::int64_t get_blood() const { return decrypt(player_resources.blood); }
  std::int64_t get_dragon_stone() const { return decrypt(player_resources.dragon_stone); }
  bool do_player_have_enough_gold(Number amount) const { return amount <= Number(get_gold()); }
  bool do_player_have_enough_souls(Number amount) const { return amount <= Number(get_soul()); }
  // New pop-ups, not yet added anywhere.
  std::unique_ptr<SpentResource> spent_resource_visual(Number soul, Number gold, Number blood, Number gem) const;
  std::unique_ptr<GainResource> gain_resource_visual(Number soul, Number gold, Number blood, Number gem) const;

  // ---- Stat formulas -------------------------------------------------------------------------
  Number calculate_base_stats(Number stats, Number rank, std::string_view type) const;
  Number calculate_base_stats(Number stats, const AsciiNumber& rank, std::string_view type) const {
    return calculate_base_stats(stats, Number(decrypt(rank)), type);
  }
  Number calculate_base_from_level(Number level, Number factor, Number rank) const;
  Number calculate_base_from_level(const AsciiNumber& level, Number factor, const AsciiNumber& rank) const {
    return calculate_base_from_level(Number(decrypt(level)), factor, Number(decrypt(rank)));
  }
  Number calculate_commander_increase_stats(std::string_view type) const;
  // Over a list of owned items (the player's or an opponent's): the bonus as a number.
  Number calculate_equip_value_level_stats(std::int64_t equip_id,
                                           const std::vector<EquipmentRecord>& equip_collection) const;
  // Over a catalogue copy: the player's own item of that id, as "+" and its text.
  std::string calculate_equip_value_level_stats(std::int64_t equip_id, const EquipmentTable& equip_collection) const;
  // The item's base part, from the record of its id in `available_equips` (own) or the list.
  Number calculate_base_stats_equipment(const EquipmentRecord& equipment_,
                                        const std::vector<EquipmentRecord>& equip_collection, bool own) const;
  static Number calculate_plus_base_stats(const EquipmentRecord& equipment);
  static Number calculate_reforged(Number base, Number reforged);
  static Number calculate_defense_equipment(const EquipmentRecord& equipment, Number defense);
  static Number calculate_boss_player_damage(Number attack, Number level);
  // The rebirth multiplier: rebirths done + 1.
  std::int64_t rebirth_multiplier() const;

  // ---- Player document -----------------------------------------------------------------------
  engine::Variant prepare_data_to_update();
  void read_and_update_global_variables(const engine::Variant& data, bool is_login);

  // ---- Back-end calls: each gives the address and the headers (backend_call.h) ----------------
  // getUserInfo for the player's id; `is_login` after a sign-in choice.
  backend::Call get_url(bool is_login = false) const;
  backend::Call get_create_new_user(std::string_view id) const;
  backend::Call get_url_update_user() const;
  backend::Call get_url_update_user_custom(std::string_view id) const;
  backend::Call get_url_delete_document_by_id(std::string_view id) const;
  backend::Call get_url_check_user_name(std::string_view name) const;
  backend::Call get_server_version_url() const;
  backend::Call get_server_status_url() const;
  backend::Call get_unix_url() const;
  backend::Call get_messages() const;
  backend::Call get_gift_url() const;
  backend::Call get_promo_code(std::string_view code) const;
  backend::Call get_ranking_url() const;
  backend::Call get_pvp_ranking_url() const;
  backend::Call get_dragon_raid_ranking_url() const;
  backend::Call get_pvp_player(Number score, Number range) const;

 protected:
  // Stamps the free deals that have never been started.
  void ready() override;
  // The free-deal check runs at the fixed physics rate.
  void physics_process(double delta) override;

 private:
  std::size_t draw_index(std::size_t count);
  engine::Random& generator();
  Quests* quests() const;
  Save* save_node() const;
  ChromasData* chromas() const;
  std::int64_t now_seconds() const;
  // The id of the play-data file, "" when there is none.
  std::string player_id() const;
  void add_popup(std::unique_ptr<engine::Node> popup);
  // The document body's keys in their saved order, walked by the writer and the reader.
  static const std::vector<BodyKey>& body_keys();
  // The colour step of the document reader; only colours the catalogue knows are taken.
  void read_colors(const engine::Dictionary& saved, ChromaMap& colors_db, const ChromaColors& catalogue) const;
  void spend(AsciiNumber& balance, std::string_view resource, Number amount, int place);
  void receive(AsciiNumber& balance, std::string_view resource, Number amount, bool shop, int place);

  std::unique_ptr<engine::Random> fallback_random_;
};

}  // namespace game
