// The boss chain: the boss to beat next, the campaign boss by level, the daily counts.

#include <gtest/gtest.h>

#include "game/state/bosses.h"
#include "state_fixture.h"

namespace game {
namespace {

// Checks the order of the bosses, the choice of the next one, the campaign boss by level and the
// stat tables. The choice takes a normal and a shadow chain: the shadow chain counts once the
// normal one is done. This helper marks the first bosses of a chain as completed, and count must
// not exceed kBossCount. The last test goes through Utils, which reads the chains from Global
// instead of taking them as arguments.
void complete_first(BossChain& chain, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) chain[i].completed = true;
}

TEST(BossChainTest, DefaultsFollowTheChain) {
  BossChain chain = default_boss_chain();
  EXPECT_TRUE(chain[0].enable);
  // Only the first boss is open in a fresh game.
  for (std::size_t i = 1; i < kBossCount; ++i) EXPECT_FALSE(chain[i].enable) << i;
  EXPECT_EQ(chain.find("darkoldlady")->name, "Dark Old Lady");
  EXPECT_EQ(chain.find("ifrit")->next, "stringiformes");
  EXPECT_EQ(chain.find("darkarchangel")->next, "death");
  EXPECT_EQ(chain.find("stringiformes")->index, 12);
  EXPECT_EQ(chain.find("nobody"), nullptr);
  // A key is the shown name in lower case with its spaces removed, inner ones too: "Dark Old Lady"
  // gives "darkoldlady".
  for (std::size_t i = 0; i < kBossCount; ++i) EXPECT_EQ(trim_and_lower(boss_display_name(i)), boss_key(i));
}

TEST(BossChainTest, NextBoss) {
  struct Case {
    const char* name;
    std::size_t normal_done, shadow_done;
    std::optional<std::string> sprite;
    std::string boss_name;
    bool is_shadow;
  };
  // With 5 done the boss at index 5 is next. With 18 and 3 the normal chain is used up, so index 3
  // of the shadow chain follows. With both used up there is no sprite, only the name "Death".
  const Case cases[] = {
      {"nothing completed", 0, 0, "manhammer", "Man Hammer", false},
      {"first five", 5, 0, "bard", "Bard", false},
      {"all but the last", 17, 0, "darkarchangel", "Dark Archangel", false},
      {"normal chain done", 18, 0, "manhammer", "Man Hammer", true},
      {"three shadows", 18, 3, "archer", "Archer", true},
      {"everything", 18, 18, std::nullopt, "Death", true},
  };
  for (const Case& c : cases) {
    BossChain normal = default_boss_chain(), shadow = default_boss_chain();
    complete_first(normal, c.normal_done);
    complete_first(shadow, c.shadow_done);
    NextBossInfo info = next_boss(normal, shadow);
    EXPECT_EQ(info.sprite, c.sprite) << c.name;
    EXPECT_EQ(info.name, c.boss_name) << c.name;
    EXPECT_EQ(info.is_shadow, c.is_shadow) << c.name;
  }
}

TEST(BossChainTest, LastCompletedInChainOrderDecides) {
  BossChain normal = default_boss_chain();
  // The bosses before these two are left open on purpose: the gaps are ignored and the answer is
  // the one after yeti.
  normal.find("wizard")->completed = true;
  normal.find("yeti")->completed = true;
  EXPECT_EQ(next_boss(normal, default_boss_chain()).sprite, "beholder");
}

TEST(BossChainTest, CampaignBossByLevel) {
  // Levels 10 and 19 share a boss, 100 is back at manhammer, and 0 and 2500 get the wizard like
  // levels 1 to 9.
  const std::pair<std::int64_t, std::string_view> cases[] = {
      {1, "wizard"},  {9, "wizard"},        {10, "manhammer"}, {19, "manhammer"}, {57, "darkarcher"},
      {99, "darkoldlady"}, {100, "manhammer"}, {1000, "manhammer"}, {2500, "wizard"}, {0, "wizard"},
  };
  for (const auto& [level, key] : cases) EXPECT_EQ(campaign_boss(level), key) << level;
}

TEST(BossChainTest, StatTablesAgreeAndHoldBigHealth) {
  const BossStatsTable& normal = normal_boss_stats();
  const BossStatsTable& shadow = shadow_boss_stats();
  for (std::size_t i = 0; i < kBossCount; ++i) {
    EXPECT_EQ(normal[i].index, static_cast<std::int64_t>(i));
    EXPECT_EQ(normal[i].skill, shadow[i].skill);
    EXPECT_EQ(normal[i].size, shadow[i].size);
  }
  // This value is above 4294967295, the most an unsigned 32-bit number holds, so health needs 64
  // bits.
  EXPECT_EQ(normal.find("darkarchangel")->health, 4750000000);
  EXPECT_EQ(shadow.find("darkarchangel")->health, 88750000000);
  // The shadow chain starts at the health where the normal chain ends.
  EXPECT_EQ(normal.find("darkarchangel")->health, shadow.find("manhammer")->health);
  EXPECT_EQ(boss_fire_table().find("ifrit")->substr(0), "Sprites/Boss/ifrit/attackt.png");
}

class UtilsBossTest : public StateTest {};

TEST_F(UtilsBossTest, ResetDailyBossesAndNextBossReadGlobal) {
  *state->daily_bosses.find("wizard") = encrypt(3);
  helpers->reset_daily_bosses();
  // The counts are stored encrypted, so they are compared after decrypting.
  for (const AsciiNumber& count : state->daily_bosses) EXPECT_EQ(decrypt(count), 0);
  complete_first(state->bosses, 2);
  EXPECT_EQ(helpers->get_next_boss().sprite, "darkwizard");
}

}  // namespace
}  // namespace game
