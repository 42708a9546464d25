#pragma once
// The named text values of every kind the game compares. Stored documents and back-end messages
// carry these values, so they are spelled exactly as they travel ("boss_challange" included).

#include <string_view>

#include "engine/scene/node.h"

namespace game {

class Constants : public engine::Node {
 public:
  using Text = std::string_view;

  Constants() : engine::Node("Constants") {}

  // Game states, the values of `game_state`.
  static constexpr Text GAME_MODE_SELECTION = "game_mode_selection";
  static constexpr Text IDLE = "idle";
  static constexpr Text BOSS_CHALLANGE = "boss_challange";
  static constexpr Text PLAYER_DUNGEON = "player_dungeon";
  static constexpr Text DRAGON_RAID = "dragon_raid";
  static constexpr Text MYSTIC = "mystic";
  static constexpr Text DECK = "deck";
  static constexpr Text BLACKSMITH = "blacksmith";
  static constexpr Text CHEST = "chest";
  static constexpr Text QUEST = "quest";
  static constexpr Text VIEW_COLLECTION = "view_collection";
  static constexpr Text VIEWING_CARDS_COLLECTION = "viewing_card_collection";

  // Screens named to the shell's leave-mode confirmation (and `SHOP`, `RUNES` as game states).
  static constexpr Text LUCKY_BOXES = "luck_boxes";
  static constexpr Text SHOP = "shop";
  static constexpr Text MAIN_MENU = "main_menu";
  static constexpr Text CREEP_INFO = "creep_info";
  static constexpr Text RUNES = "runes";

  // Sections of a creep card in the deck builder (and `DECK`).
  static constexpr Text AVAILABLE_CARDS = "available_cards";

  // Languages.
  static constexpr Text ENGLISH = "en";
  static constexpr Text PORTUGUESE = "pt";
  static constexpr Text SPANISH = "es";
  static constexpr Text ITALIAN = "it";

  // Shop tracking event types.
  static constexpr Text EVENT_SHOP_GOLD = "shop_gold";
  static constexpr Text EVENT_SHOP_LUCKY_BOXES = "shop_lucky_boxes";
  static constexpr Text EVENT_SHOP_FF = "shop_ff";
  static constexpr Text EVENT_SHOP_CARD = "shop_card";
  static constexpr Text EVENT_SHOP_TOTEM = "shop_totem";

  // Rarities.
  static constexpr Text COMMON = "common";
  static constexpr Text UNCOMMON = "uncommon";
  static constexpr Text RARE = "rare";
  static constexpr Text LEGENDARY = "legendary";

  // Elements; `NORMAL` is the plain element of a tower or bullet and the ordinary damage text.
  static constexpr Text WATER = "water";
  static constexpr Text FIRE = "fire";
  static constexpr Text LIGHT = "light";
  static constexpr Text DARK = "dark";
  static constexpr Text NORMAL = "normal";

  // Resources.
  static constexpr Text SOUL = "soul";
  static constexpr Text GOLD = "gold";
  static constexpr Text BLOOD = "blood";
  static constexpr Text GEM = "gem";

  // Equipment kinds.
  static constexpr Text SWORD = "sword";
  static constexpr Text SHIELD = "shield";
  static constexpr Text BOOTS = "boots";
  static constexpr Text ACCESSORY = "accessory";

  // Stats.
  static constexpr Text HEALTH = "health";
  static constexpr Text ATTACK = "attack";
  static constexpr Text DEFENSE = "defense";
  static constexpr Text SPEED = "speed";

  // Sizes (boss sizes, and the four free-deal kinds of a rewarded video).
  static constexpr Text SMALL = "small";
  static constexpr Text MEDIUM = "medium";
  static constexpr Text BIG = "big";
  static constexpr Text HUGE = "huge";

  // Battle, teams and prizes.
  static constexpr Text BLUE = "blue";
  static constexpr Text RED = "red";
  static constexpr Text DRAW = "draw";
  static constexpr Text MAIN = "main";
  static constexpr Text BOSS = "boss";
  static constexpr Text STATUE = "statue";
  static constexpr Text DUNGEON = "dungeon";
  static constexpr Text STATUE_BLUE = "statue_blue";
  static constexpr Text STATUE_BLUE_FIRE = "statue_blue_fire";
  static constexpr Text DRAGON = "dragon";
  static constexpr Text DRAGON_FIRE = "dragon_fire";
  // The two second-stage dragon names carry each other's suffix; the animations are named so.
  static constexpr Text DRAGON_LEVEL = "dragon_level_fire";
  static constexpr Text DRAGON_LEVEL_FIRE = "dragon_level_idle";
  static constexpr Text RECOVER = "recover";
  static constexpr Text UNIT_AREA = "UnitArea";
  static constexpr Text AVATAR_AREA = "AvatarArea";
  static constexpr Text CARD = "card";
  static constexpr Text EQUIP = "equip";
  static constexpr Text UNEQUIP = "unequip";
  static constexpr Text DEFAULT_NONE = "DEFAULT_NONE";
  static constexpr Text EMPTY = "";

  // Consumables and totems.
  static constexpr Text FAST_FORWARD = "fast forward";
  static constexpr Text TOTEM = "totem";
  static constexpr Text CYAN = "cyan";
  static constexpr Text GREEN = "green";
  static constexpr Text ALL = "all";
  static constexpr Text SPEED_UP = "speed_up";
  static constexpr Text DEFENSE_UP = "defense_up";
  static constexpr Text ATTACK_UP = "attack_up";

  // Quest kinds.
  static constexpr Text OPEN_CHEST = "open_chest";
  static constexpr Text COLLECT_GOLDS = "collect_golds";
  static constexpr Text COLLECT_SOULS = "collect_souls";
  static constexpr Text KILL_BOSSES = "kill_bosses";
  static constexpr Text CREATE_OR_LEVEL_UP_RUNE = "create_or_level_up_rune";
  static constexpr Text LEVEL_UP_CREEPS = "level_up_creeps";
  static constexpr Text PLAY_PVP = "play_pvp";
  static constexpr Text REACH_STAGE = "reach_stage_level";
  static constexpr Text COMMANDER_REACH_STAGE = "reach_commander_level";
  static constexpr Text LOGIN_CONSECUTIVE = "login_consecutive";
};

}  // namespace game
