// The hub's boss list: which bosses it shows and how each row looks for what the player has done.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/2d/animated_sprite2d.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/battle/bosses_berserker_form.h"
#include "game/modes/boss_list.h"
#include "game/modes/boss_list_window.h"
#include "game/modes/boss_row.h"
#include "game/ui/screen_text.h"
#include "tests/game/modes/boss_probe.h"
#include "tests/game/modes/hub_fixture.h"

namespace game {
namespace {

// Checks the boss list in three stages: which entries the state yields, which texts and values an
// entry turns into, and what the rows built in the hub show. The first two stages call
// `boss_list_entries` and `boss_row_fields` on the state alone, while the others press the hub's
// boss button and read the row controls. All of them depend on the level, the two boss chains and
// today's wins, which have to be set before the list is filled.
class BossListTest : public HubTest {
 protected:
  // The rows the list holds now, and whether its last child is the separator.
  std::vector<BossRow*> rows(GameModes& hub, bool* separator_last = nullptr) {
    const engine::VBoxContainer& list = *hub.boss_list()->list();
    // The count is tested first, so an empty list gives false instead of asking for the child
    // before index 0.
    if (separator_last) *separator_last = list.child_count() > 0 && list.get_child(list.child_count() - 1)->name() == "Separator";
    return boss_rows(hub);
  }

  // Emits the signal directly and expects nothing of the list, because one test opens it below the
  // boss level, where it must stay hidden.
  GameModes& open_list() {
    GameModes& hub = open_hub();
    hub.boss_challenge().button->pressed.emit();
    step();
    return hub;
  }
};

// "n18" is the whole normal chain, "s2" the first two shadow bosses beaten.
std::string describe(const std::vector<BossListEntry>& entries) {
  std::string out;
  // Each entry becomes its kind, index and a space: normal boss 2 gives "n2 ". `chain` writes the
  // same form, trailing space included, so the strings can be compared whole.
  for (const BossListEntry& e : entries) out += (e.is_shadow ? "s" : "n") + std::to_string(e.index) + " ";
  return out;
}

// Covers `from` up to but not including `to`. The default `skip` is 18, an index no boss has, so
// nothing is left out; chain("n", 0, 18, 2) gives "n0 n1 n3" and so on to "n17".
std::string chain(const char* kind, std::size_t from, std::size_t to, std::size_t skip = kBossCount) {
  std::string out;
  for (std::size_t i = from; i < to; ++i) {
    if (i != skip) out += kind + std::to_string(i) + " ";
  }
  return out;
}

TEST_F(BossListTest, ShowsNormalBossesWithWinsLeftThenTheShadowChainOnceTheNormalOneIsBeaten) {
  struct Case {
    const char* what;
    std::int64_t level;
    std::size_t normal_beaten, shadow_beaten;
    // Counted from zero, so this is the third boss in the chain, the one that `chain` skips with a
    // last argument of 2.
    std::int64_t wins_of_boss_2;
    std::string expected;
  };
  const Case cases[] = {
      {"below the boss level", 4, 0, 0, 0, ""},
      {"at the boss level", 5, 0, 0, 0, chain("n", 0, 18)},
      {"a boss with 2 wins today stays", 5, 3, 0, 2, chain("n", 0, 18)},
      {"a boss with 3 wins today leaves", 5, 3, 0, 3, chain("n", 0, 18, 2)},
      {"17 beaten: no shadow rows yet", 40, 17, 0, 0, chain("n", 0, 18)},
      {"all beaten: every shadow boss follows", 40, 18, 0, 0, chain("n", 0, 18) + chain("s", 0, 18)},
      {"all beaten, one spent today: shadows still follow", 40, 18, 0, 3, chain("n", 0, 18, 2) + chain("s", 0, 18)},
      {"beaten shadow bosses leave", 40, 18, 2, 0, chain("n", 0, 18) + chain("s", 2, 18)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    state->currentLevel = c.level;
    // The cases run on one state, so each writes every input again. A count of 0 also clears the
    // chain, leaving only its first boss unlocked, and nothing carries over from the case before.
    beat_first(state->bosses, c.normal_beaten);
    beat_first(state->shadow_bosses, c.shadow_beaten);
    set_wins_today(2, c.wins_of_boss_2);
    EXPECT_EQ(describe(boss_list_entries(*state)), c.expected);
  }
}

TEST_F(BossListTest, RowFieldsComeFromTheirOwnTables) {
  const ScreenText text(&tree);
  // Index 15 counts from zero, so this is the sixteenth normal boss, and its health is compared
  // with the same index in `bosses_stats`.
  const BossRowFields normal = boss_row_fields(*state, text, {15, false});
  EXPECT_EQ(normal.name_boss, "Death");
  EXPECT_EQ(normal.boss_name_index, "death");
  EXPECT_EQ(normal.boss_title, "Death");
  EXPECT_EQ(normal.sprite, "death");
  EXPECT_EQ(normal.level, "850");
  EXPECT_EQ(normal.health_value, Utils::format_number(Number(state->bosses_stats[15].health)));
  EXPECT_EQ(normal.skill, text.tr("SKILL_DEATH"));
  EXPECT_EQ(normal.size, "huge");
  EXPECT_FALSE(normal.is_shadow);

  const BossRowFields shadow = boss_row_fields(*state, text, {0, true});
  // This matches the start of a shadow boss, which leaves `selected_boss_index` as it was.
  EXPECT_EQ(shadow.boss_name_index, "") << "a shadow row carries no index";
  EXPECT_EQ(shadow.sprite, "manhammer");
  // Level and health must come from the shadow table; reading the normal one at index 0 would
  // describe the wrong fight.
  EXPECT_EQ(shadow.level, std::to_string(state->shadow_bosses_stats[0].level));
  EXPECT_EQ(shadow.health_value, Utils::format_number(Number(state->shadow_bosses_stats[0].health)));
  EXPECT_TRUE(shadow.enable);
  EXPECT_TRUE(shadow.is_shadow);
}

TEST_F(BossListTest, EveryBossNameAndSkillTheRowsShowIsTranslated) {
  for (std::size_t i = 0; i < kBossCount; ++i) {
    EXPECT_TRUE(services.translation().has_key(boss_key(i))) << boss_key(i);
    // The two tables hold their own skill keys, so a key used only by a shadow boss is checked as
    // well.
    for (const BossStatsTable* table : {&state->bosses_stats, &state->shadow_bosses_stats}) {
      EXPECT_TRUE(services.translation().has_key((*table)[i].skill)) << (*table)[i].skill;
    }
  }
}

TEST_F(BossListTest, TheButtonFillsTheListFromTheBossLevelAndRefillsItFresh) {
  state->currentLevel = 4;
  GameModes& hub = open_list();
  EXPECT_FALSE(hub.boss_list()->visible);
  EXPECT_TRUE(rows(hub).empty());

  state->currentLevel = 5;
  beat_first(state->bosses, 1);
  // No frame follows this press, so the checks below also require the rows to be there as soon as
  // the signal returns.
  hub.boss_challenge().button->pressed.emit();
  bool separator_last = false;
  EXPECT_TRUE(hub.boss_list()->visible);
  // The beaten first boss still counts here, because it has no wins today; only three wins in a
  // day take a normal row away.
  ASSERT_EQ(rows(hub, &separator_last).size(), kBossCount);
  EXPECT_TRUE(separator_last);
  EXPECT_EQ(rows(hub).front()->fields.name_boss, "Man Hammer");

  // Three wins today over the first boss: filled again, the list has lost its row.
  set_wins_today(0, 3);
  hub.boss_challenge().button->pressed.emit();
  step();
  // Exactly 17 rows shows that the second filling replaced the 18 earlier rows and did not add to
  // them.
  ASSERT_EQ(rows(hub, &separator_last).size(), kBossCount - 1);
  EXPECT_TRUE(separator_last);
  EXPECT_EQ(boss_row_of(hub, "manhammer", false), nullptr);

  hub.boss_list()->close_button()->pressed.emit();
  EXPECT_FALSE(hub.boss_list()->visible);
}

TEST_F(BossListTest, RowsShowWhatIsUnlockedBeatenAndShadowed) {
  state->currentLevel = 40;
  beat_first(state->bosses, 18);
  // With none beaten, only shadow boss 0 is unlocked. That gives the table both an open shadow
  // row, Man Hammer, and a locked one, the wizard.
  beat_first(state->shadow_bosses, 0);
  // Index 1 is the wizard, hence "2/3" in his row while Death, with no wins set, shows "0/3".
  set_wins_today(1, 2);
  GameModes& hub = open_list();
  const ScreenText text(&tree);

  struct Case {
    const char* what;
    const char* key;
    bool shadow;
    std::string name;
    bool level_shown;
    std::string daily;  // "" when hidden
    // One flag for each of the row's three reward boxes: a beaten normal boss shows none and an
    // unbeaten shadow boss shows all three.
    std::vector<bool> boxes;
    bool figure_shown, card_notice;
    bool boss_shown, black;
    // Both scales are checked in every row, even for the figure that is hidden. Huge Death is
    // drawn at 2.5 and 0.5, the others at 4 and 1.
    double boss_scale, shadow_scale;
  };
  const Case cases[] = {
      {"a beaten boss with 2 wins today", "wizard", false, "Wizard", true, "2/3", {false, false, false}, false, true, true, false, 4, 1},
      {"a beaten huge boss", "death", false, "Death", true, "0/3", {false, false, false}, false, true, true, false, 2.5, 0.5},
      {"the first shadow boss", "manhammer", true, text.tr("BERSERK") + " Man Hammer", true, "", {true, true, true}, false, false, false, false, 4, 1},
      {"a locked shadow boss", "wizard", true, "???", false, "", {true, true, true}, false, false, false, true, 4, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BossRow* row = boss_row_of(hub, c.key, c.shadow);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->name_label()->text, c.name);
    EXPECT_EQ(row->level_label()->visible, c.level_shown);
    EXPECT_EQ(row->daily_count()->visible, !c.daily.empty());
    if (!c.daily.empty()) { EXPECT_EQ(row->daily_count()->text, c.daily); }
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(row->reward_boxes()[i]->visible, c.boxes[i]) << "box " << i + 1;
    EXPECT_EQ(row->reward_figure()->visible, c.figure_shown);
    EXPECT_EQ(row->random_card()->visible, c.card_notice);
    EXPECT_EQ(row->boss_sprite()->visible, c.boss_shown);
    // Exactly one of the two figures is visible in a row, never both and never neither.
    EXPECT_EQ(row->shadow_form()->visible, !c.boss_shown);
    EXPECT_EQ(row->boss_sprite()->animation(), c.key);
    EXPECT_EQ(row->shadow_form()->get_node<engine::AnimatedSprite2D>("Black")->animation(), c.key);
    // A red factor of 0 on both figures stands for the black tint; the visible figure alone would
    // not show that the hidden one is tinted too.
    const bool black = row->shadow_form()->modulate.r == 0 && row->boss_sprite()->modulate.r == 0;
    EXPECT_EQ(black, c.black);
    if (c.black) {
      for (engine::Label* value : {row->health_label(), row->attack_label(), row->skill_label()}) EXPECT_EQ(value->text, "???");
    } else {
      EXPECT_NE(row->skill_label()->text, "???");
    }
    EXPECT_EQ(row->boss_sprite()->scale.x, c.boss_scale);
    EXPECT_EQ(row->shadow_form()->scale.x, c.shadow_scale);
  }
}

TEST_F(BossListTest, AnUnbeatenRowShowsItsPrizeAndALockedOneHidesIt) {
  state->currentLevel = 5;
  // One win in the chain gives both rows needed here: the wizard at index 1 is unlocked but
  // unbeaten, and the dark wizard after him is locked.
  beat_first(state->bosses, 1);
  GameModes& hub = open_list();
  const ScreenText text(&tree);

  BossRow* open = boss_row_of(hub, "wizard", false);
  ASSERT_TRUE(open);
  EXPECT_EQ(open->name_label()->text, "Wizard");
  EXPECT_EQ(open->level_label()->text, text.tr("Lv") + ": 13");
  EXPECT_FALSE(open->daily_count()->visible) << "no counter before the first win";
  EXPECT_TRUE(open->reward_boxes()[0]->visible);
  EXPECT_TRUE(open->reward_figure()->visible);
  // The translated text takes the amount and the percent sign as separate arguments, so the
  // expected string is built the same way in whatever language is set.
  EXPECT_EQ(open->reward_figure()->text, text.tr_format("BOSS_REWARD", {"8", "%"}));
  EXPECT_FALSE(open->random_card()->visible);
  EXPECT_EQ(open->skill_label()->text, text.tr("SKILL_HEAL"));

  BossRow* locked = boss_row_of(hub, "darkwizard", false);
  ASSERT_TRUE(locked);
  EXPECT_EQ(locked->name_label()->text, "???");
  EXPECT_FALSE(locked->level_label()->visible);
  EXPECT_EQ(locked->boss_sprite()->modulate.r, 0) << "drawn in black";
  EXPECT_EQ(locked->health_label()->text, "???");
}

}  // namespace
}  // namespace game
