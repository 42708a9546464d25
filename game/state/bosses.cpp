/*
 * Holds the fixed boss data and works out from a player's progress which boss comes next. Keys,
 * names, stats and attack pictures are separate tables tied together by the boss's position, 0 to
 * 17. Progress is a chain in which each boss names its successor; the normal chain is walked
 * first, and the shadow chain counts only once the normal one is complete.
 */
#include "game/state/bosses.h"

namespace game {
namespace {

struct BossName {
  std::string_view key;
  std::string_view name;
};

// The order is the boss index used by the default chain, the stats rows and the attack pictures,
// so moving an entry here means moving it in all of them.
constexpr std::array<BossName, kBossCount> kChain = {{
    {"manhammer", "Man Hammer"},       {"wizard", "Wizard"},     {"darkwizard", "Dark Wizard"},
    {"archer", "Archer"},              {"darkarcher", "Dark Archer"}, {"bard", "Bard"},
    {"sacer", "Sacer"},                {"oldlady", "Old Lady"},  {"darkoldlady", "Dark Old Lady"},
    {"freak", "Freak"},                {"ratchy", "Ratchy"},     {"ifrit", "Ifrit"},
    {"stringiformes", "Stringiformes"}, {"yeti", "Yeti"},        {"beholder", "Beholder"},
    {"death", "Death"},                {"archangel", "Archangel"}, {"darkarchangel", "Dark Archangel"},
}};

// The last boss of the chain leads back to "death".
constexpr std::string_view kLastNext = "death";

// A chain walk: the last completed boss in chain order names the next one.
struct ChainWalk {
  std::size_t completed = 0;
  // Stays in force when no boss is completed. Otherwise the view points into the walked chain, so
  // it must be copied before that chain goes away; next_boss does so.
  std::string_view next_key = "manhammer";
};

ChainWalk walk(const BossChain& chain) {
  ChainWalk out;
  for (const BossProgress& boss : chain) {
    // Gaps don't stop the walk: with only bosses 0 and 2 completed the count is 2 and the next key
    // is the one boss 2 names, in the default chain "archer", not the open boss 1.
    if (!boss.completed) continue;
    ++out.completed;
    out.next_key = boss.next;
  }
  return out;
}

std::string display_name_of(std::string_view key) {
  auto index = boss_index(key);
  // A key outside the table, as a stored chain might hold, gives an empty name instead of an
  // error.
  return index ? std::string(boss_display_name(*index)) : std::string();
}

}  // namespace

// at() throws std::out_of_range for an index of 18 or more, here and for the display name.
std::string_view boss_key(std::size_t index) { return kChain.at(index).key; }
std::string_view boss_display_name(std::size_t index) { return kChain.at(index).name; }

std::optional<std::size_t> boss_index(std::string_view key) {
  for (std::size_t i = 0; i < kBossCount; ++i) {
    if (kChain[i].key == key) return i;
  }
  return std::nullopt;
}

BossChain default_boss_chain() {
  BossChain chain;
  for (std::size_t i = 0; i < kBossCount; ++i) {
    BossProgress& boss = chain[i];
    boss.index = static_cast<std::int64_t>(i);
    boss.name = std::string(kChain[i].name);
    // Only the first boss starts enabled.
    boss.enable = i == 0;
    // Boss 0 leads to "wizard"; boss 17 has no entry after it and takes the closing key, which
    // also keeps the table from being read past its end.
    boss.next = std::string(i + 1 < kBossCount ? kChain[i + 1].key : kLastNext);
  }
  return chain;
}

const BossStatsTable& normal_boss_stats() {
  // Built on the first call and shared from then on, so callers may keep the reference. Each row
  // begins with its own boss index, which must match its position. The last row holds 4750000000,
  // too large for 32 bits.
  static const BossStatsTable table{{{
      {0, 1, "small", 6, 20000, 15000, "DEFAULT_NONE", 0.35},
      {1, 13, "small", 8, 50000, 25000, "SKILL_HEAL", 0.31},
      {2, 32, "small", 10, 150000, 32000, "SKILL_HEAL", 0.3},
      {3, 56, "small", 12, 300000, 55000, "SKILL_HASTE", 0.29},
      {4, 89, "small", 12, 450000, 75000, "SKILL_HASTE", 0.28},
      {5, 102, "small", 18, 600000, 92000, "SKILL_REDUCE_DEFENSE", 0.27},
      {6, 169, "small", 18, 800000, 101500, "SKILL_REDUCE_SPEED", 0.26},
      {7, 298, "small", 20, 2200000, 153000, "SKILL_REDUCE_ATTACK", 0.25},
      {8, 401, "small", 22, 3450000, 857000, "SKILL_STUN", 0.24},
      {9, 600, "big", 25, 58500000, 1251000, "SKILL_STUN", 0.23},
      {10, 589, "big", 25, 88500000, 4251000, "SKILL_THUNDER", 0.23},
      {11, 609, "big", 30, 98000000, 7591000, "SKILL_FLAME", 0.22},
      {12, 645, "big", 30, 109500000, 13701000, "SKILL_REDUCE_SPEED", 0.22},
      {13, 712, "big", 34, 131000000, 32170000, "SKILL_REDUCE_DEFENSE", 0.21},
      {14, 788, "big", 32, 243000000, 72697000, "SKILL_HEAL", 0.21},
      {15, 850, "huge", 48, 385000000, 163210000, "SKILL_DEATH", 0.21},
      {16, 920, "huge", 56, 510000000, 383610000, "SKILL_LIGHT", 0.18},
      {17, 999, "huge", 72, 4750000000, 714110000, "SKILL_LIGHT", 0.17},
  }}};
  return table;
}

const BossStatsTable& shadow_boss_stats() {
  // Rows follow the same boss order as the normal table and repeat its size words and skills. The
  // first row takes up the two large numbers of the normal table's last row, 4750000000 and
  // 714110000, so the shadow chain carries on from there.
  static const BossStatsTable table{{{
      {0, 1299, "small", 6, 4750000000, 714110000, "DEFAULT_NONE", 0.15},
      {1, 1369, "small", 8, 6750000000, 814110000, "SKILL_HEAL", 0.15},
      {2, 1612, "small", 10, 8750000000, 914110000, "SKILL_HEAL", 0.15},
      {3, 1780, "small", 12, 12750000000, 1014110000, "SKILL_HASTE", 0.15},
      {4, 2540, "small", 12, 14750000000, 1214110000, "SKILL_HASTE", 0.15},
      {5, 2650, "small", 18, 16750000000, 1414110000, "SKILL_REDUCE_DEFENSE", 0.15},
      {6, 3253, "small", 18, 18750000000, 1614110000, "SKILL_REDUCE_SPEED", 0.15},
      {7, 3463, "small", 20, 23750000000, 1914110000, "SKILL_REDUCE_ATTACK", 0.15},
      {8, 4792, "small", 22, 28750000000, 2214110000, "SKILL_STUN", 0.15},
      {9, 4892, "big", 25, 31750000000, 2514110000, "SKILL_STUN", 0.15},
      {10, 5137, "big", 25, 34750000000, 2714110000, "SKILL_THUNDER", 0.15},
      {11, 5566, "big", 30, 48750000000, 2814110000, "SKILL_FLAME", 0.15},
      {12, 5674, "big", 30, 52750000000, 3214110000, "SKILL_REDUCE_SPEED", 0.15},
      {13, 6001, "big", 34, 59750000000, 3714110000, "SKILL_REDUCE_DEFENSE", 0.14},
      {14, 6253, "big", 32, 65750000000, 3914110000, "SKILL_HEAL", 0.13},
      {15, 6492, "huge", 48, 69750000000, 4214110000, "SKILL_DEATH", 0.12},
      {16, 6589, "huge", 56, 72750000000, 4314110000, "SKILL_LIGHT", 0.11},
      {17, 7382, "huge", 72, 88750000000, 4814110000, "SKILL_LIGHT", 0.1},
  }}};
  return table;
}

const BossMap<std::string_view>& boss_fire_table() {
  // Listed by boss index rather than built from the key, because some bosses share a picture:
  // "darkarcher" at 4 uses the archer's and "darkoldlady" at 8 the old lady's.
  static const BossMap<std::string_view> table{{
      "Sprites/Boss/manhammer/attack.png", "Sprites/Boss/wizard/attack.png",
      "Sprites/Boss/darkwizard/attack.png", "Sprites/Boss/archer/attack.png",
      "Sprites/Boss/archer/attack.png",    "Sprites/Boss/bard/attack.png",
      "Sprites/Boss/sacer/attack.png",     "Sprites/Boss/oldlady/attack.png",
      "Sprites/Boss/oldlady/attack.png",   "Sprites/Boss/Yeti/attack.png",
      "Sprites/Boss/ratchy/attack.png",    "Sprites/Boss/ifrit/attackt.png",
      "Sprites/Boss/Strigiformes/attack.png", "Sprites/Boss/Yeti/attack.png",
      "Sprites/Boss/beholder/attack.png",  "Sprites/Boss/death/attack.png",
      "Sprites/Boss/angel/attack.png",     "Sprites/Boss/angel/attack.png",
  }};
  return table;
}

std::string_view campaign_boss(std::int64_t level) {
  // Zero and negative levels end here too, so the digit below is always 1 to 9.
  if (level < 10) return kBossList[0];
  std::int64_t first_digit = level;
  while (first_digit >= 10) first_digit /= 10;
  // The leading digit picks the boss: 347 goes to 34, then 3, and so takes entry 3, as do 30 to
  // 39. The list therefore needs at least ten entries.
  return kBossList[static_cast<std::size_t>(first_digit)];
}

NextBossInfo next_boss(const BossChain& normal, const BossChain& shadow) {
  ChainWalk normal_walk = walk(normal);
  // While any normal boss is open the shadow chain is not looked at, whatever progress it holds.
  if (normal_walk.completed < kBossCount) {
    return {std::string(normal_walk.next_key), display_name_of(normal_walk.next_key), false};
  }
  ChainWalk shadow_walk = walk(shadow);
  NextBossInfo info{std::string(shadow_walk.next_key), display_name_of(shadow_walk.next_key), true};
  // With all 18 shadow bosses done there is no next fight, so the sprite is cleared. The name is
  // still filled from the last boss's successor, "Death" in the default chain, so callers must go
  // by the sprite.
  if (shadow_walk.completed == kBossCount) info.sprite.reset();
  return info;
}

}  // namespace game
