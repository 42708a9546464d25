// The mode hub as the main menu opens it: the card, the document post, the gates and the next boss.

#include <gtest/gtest.h>

#include "engine/2d/animated_sprite2d.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "engine/ui/ui_testing.h"
#include "game/battle/bosses_berserker_form.h"
#include "game/modes/game_modes.h"
#include "game/modes/mode_rules.h"
#include "game/modes/player_card.h"
#include "game/state/constants.h"
#include "game/state/utils.h"
#include "game/ui/shell_layout.h"
#include "tests/game/modes/hub_fixture.h"

namespace game {
namespace {

// Opens the hub from the main menu over a prepared state and reads back its controls, the state
// and the recorded requests. Some tests open one hub and change the state under it, where a frame
// is needed before the controls follow; others open a new hub for each case. The last tests press
// buttons twice before a frame runs, to show that one press is enough to claim the raid or the
// screen change.
TEST_F(HubTest, OpeningPostsTheDocumentAndClearsTheFightFlags) {
  // Both values are left as a finished fight might leave them, so the checks below show that
  // opening the hub clears them.
  state->is_shadow = true;
  state->player_dungeon.victory = "red";
  // Forgets what was sent while the test was being set up, so the count of one belongs to this
  // opening.
  services.http().clear_requests();
  GameModes& hub = open_hub();
  EXPECT_EQ(state->game_state, Constants::GAME_MODE_SELECTION);
  EXPECT_FALSE(state->is_shadow);
  EXPECT_FALSE(state->player_dungeon.victory);
  run_for(shell_layout::kSaveDelay + 0.2);  // the post waits for the switch's save count
  const auto posts = services.http().requests_to("updateUserInfo");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_NE(posts[0].url.find("userId=player-1"), std::string::npos);
  EXPECT_FALSE(hub.alpha_banner()->visible) << "the alpha is long over";
}

TEST_F(HubTest, TheAlphaBannerShowsOnlyWhileDaysAreLeft) {
  constexpr std::int64_t day = 24 * 60 * 60;
  struct Case {
    std::int64_t now;
    bool shown;
  };
  // The banner needs at least one whole day. Five seconds either side of two days before the end
  // it shows, and one second short of a full day it is already hidden.
  for (const Case& c : {Case{kAlphaEndUnix - 2 * day - 5, true}, Case{kAlphaEndUnix - 2 * day + 5, true},
                        Case{kAlphaEndUnix - day + 1, false}, Case{kAlphaEndUnix + 3 * day, false}}) {
    SCOPED_TRACE(c.now);
    services.clock().set(double(c.now));
    GameModes& hub = open_hub();
    EXPECT_EQ(hub.alpha_banner()->visible, c.shown);
    // The number expected in the text comes from `alpha_days_left` for the same moment, so the
    // banner and the rule cannot disagree.
    if (c.shown) { EXPECT_NE(hub.alpha_banner()->text.find(std::to_string(alpha_days_left(c.now))), std::string::npos); }
  }
}

TEST_F(HubTest, TheCardShowsTheSelectedCommander) {
  CommanderRecord* commander = state->Avatars.find(state->avatar);
  ASSERT_TRUE(commander);
  // Set before the hub opens and stored encrypted like the other levels, so the card has to
  // decrypt it to show "7".
  commander->level = Utils::encrypt(7);
  GameModes& hub = open_hub();
  step();
  PlayerSectionGameMode& card = *hub.player_card();
  EXPECT_EQ(card.name_label()->text, "Tester");
  EXPECT_EQ(card.level_label()->text, "7");
  EXPECT_EQ(card.picture()->texture, commander->texture);
  // The frame's colour is looked up by the commander's type, not stored with the commander.
  EXPECT_EQ(card.frame()->color, *Utils::Colors.find(commander->type));
}

TEST_F(HubTest, GatesFollowTheLevelDeckAndRaids) {
  GameModes& hub = open_hub();
  // Just below both limits: one level short of 20 and one card short of 4, so both entries must be
  // closed.
  state->currentLevel = 19;
  state->deck = {1, 2, 3};
  step();
  EXPECT_TRUE(hub.pvp().button->disabled);
  EXPECT_TRUE(hub.pvp().notice->visible);
  EXPECT_TRUE(hub.dragon_raid().button->disabled);
  EXPECT_TRUE(hub.dragon_raid().notice->visible);
  EXPECT_EQ(hub.endless().info->text, "Level: 19 - 1");

  state->currentLevel = 20;
  state->deck = {1, 2, 3, 4};
  state->dragon_raid.times_played = 2;
  // The same hub stays open; one frame is enough for its gates to follow the changed state.
  step();
  EXPECT_FALSE(hub.pvp().button->disabled);
  EXPECT_FALSE(hub.pvp().notice->visible);
  EXPECT_FALSE(hub.dragon_raid().button->disabled);
  EXPECT_EQ(hub.dragon_raid().count->text, "2/3");
  // Three plays use up the day's raids: "2/3" still left the button enabled, and the third closes
  // it although level and deck are unchanged.
  state->dragon_raid.times_played = 3;
  step();
  EXPECT_TRUE(hub.dragon_raid().button->disabled);
}

TEST_F(HubTest, TheBossEntryShowsTheNextBossFromLevelFive) {
  // Level 4 is the last one without bosses, and the step to 5 happens under the open hub.
  state->currentLevel = 4;
  GameModes& hub = open_hub();
  EXPECT_TRUE(hub.boss_challenge().notice->visible);
  EXPECT_FALSE(hub.next_boss_figure()->visible);
  state->currentLevel = 5;
  step();
  EXPECT_FALSE(hub.boss_challenge().notice->visible);
  EXPECT_TRUE(hub.next_boss_figure()->visible);
  EXPECT_TRUE(hub.boss_challenge().info->visible);
  EXPECT_NE(hub.boss_challenge().info->text.find(": Man Hammer"), std::string::npos);
}

TEST_F(HubTest, TheNextBossIsDrawnBySizeOrInItsShadowForm) {
  struct Case {
    const char* what;
    std::size_t normal_beaten, shadow_beaten;
    // An empty string also means that the scale beside it is not checked.
    const char* animation;  // "" when the normal figure hides
    double scale;
    bool shadow_shown;
    bool description_shown;
  };
  const Case cases[] = {
      {"a small boss", 0, 0, "manhammer", 5, false, true},
      {"a big boss", 9, 0, "freak", 3.5, false, true},
      {"a huge boss", 15, 0, "death", 2.5, false, true},
      {"the shadow chain next", 18, 0, "", 0, true, false},
      {"both chains beaten", 18, 18, "", 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    state->currentLevel = 30;
    // The next boss is the first unbeaten one, so the number beaten is also its index: 9 beaten
    // gives "freak" and 15 gives "death". With all 18 beaten the shadow chain takes over from its
    // own first boss.
    beat_first(state->bosses, c.normal_beaten);
    beat_first(state->shadow_bosses, c.shadow_beaten);
    GameModes& hub = open_hub();
    step();
    const bool normal = *c.animation != '\0';
    EXPECT_EQ(hub.next_boss_figure()->visible, normal);
    if (normal) {
      EXPECT_EQ(hub.next_boss_figure()->animation(), c.animation);
      EXPECT_EQ(hub.next_boss_figure()->scale.x, c.scale);
    }
    EXPECT_EQ(hub.next_shadow_figure()->visible, c.shadow_shown);
    if (c.shadow_shown) { EXPECT_EQ(hub.next_shadow_figure()->get_node<engine::AnimatedSprite2D>("Red")->animation(), "manhammer"); }
    EXPECT_EQ(hub.boss_challenge().info->visible, c.description_shown);
  }
}

TEST_F(HubTest, TwoRaidPressesInOneFrameStartOneRaidAndCountOnePlay) {
  state->deck = {1, 2, 3, 4};
  GameModes& hub = open_hub();
  step();
  // Both presses fall in one frame, before the raid from the first could cover or disable the
  // button.
  ASSERT_TRUE(engine::ui_testing::press_within_one_frame(*hub.dragon_raid().button, 2));
  int raids = 0;
  // Adds 1 for each child in the group, so a second raid would make the sum 2.
  for (engine::Node* child : hub.children()) raids += child->is_in_group("dragon_raid");
  EXPECT_EQ(raids, 1);
  EXPECT_EQ(state->dragon_raid.times_played, 1);
}

TEST_F(HubTest, ButtonCaptionsFitAcrossTheirButtonsInEveryLanguage) {
  for (const char* code : {"en", "pt", "es", "it"}) {
    // The language is set before the hub is opened, so the captions are built in it.
    services.translation().set_locale(code);
    GameModes& hub = open_hub();
    for (const engine::Button* button : {hub.commanders_button(), hub.change_name_button(), hub.overall_button(),
                                         hub.rank_button(), hub.raid_rank_button()})
      EXPECT_LT(engine::estimate_text_size(button->text, button->font_size).x, button->size().x) << code << " " << button->text;
  }
}

// A long translation, in capitals above all, once ran a mode's name into its daily count.
TEST_F(HubTest, ModeNamesEndBeforeTheirCountsInEveryLanguage) {
  for (const char* code : {"en", "pt", "es", "it"}) {
    services.translation().set_locale(code);
    GameModes& hub = open_hub();
    for (const char* entry : {"DungeonButton", "BossChallengeButton", "DragonRaidButton", "PvpButton", "MysticButton"}) {
      const auto* name = hub.get_node<engine::Label>(std::string(entry) + "/Name");
      const auto* count = hub.get_node<engine::Label>(std::string(entry) + "/Count");
      ASSERT_TRUE(name && count) << entry;
      // Adds the width of the text to the label's left edge. The label's own size would not do,
      // since a long text can run past its box.
      const double end = name->global_rect().position.x + engine::estimate_text_size(name->text, name->font_size).x;
      EXPECT_LT(end, count->global_rect().position.x) << code << " " << name->text;
    }
  }
}

TEST_F(HubTest, ThePvpAndMysticButtonsHandOverOnce) {
  struct Case {
    const char* entry;
    const char* last_screen;
    const char* screen;
  };
  for (const Case& c : {Case{"pvp", "PVP_VIEW_BUTTON", "PVPSelectScreen"},
                        Case{"mystic", "MYSTIC_VIEW_BUTTON", "MysticSelectScreen"}}) {
    SCOPED_TRACE(c.entry);
    // Opens the PvP gate, whose button is disabled at level 19 in the gate test.
    state->currentLevel = 20;
    GameModes& hub = open_hub();
    step();
    // The entry is turned into a `std::string` because comparing two `const char*` would compare
    // addresses, not letters.
    engine::Button* button = std::string(c.entry) == "pvp" ? hub.pvp().button : hub.mystic().button;
    button->pressed.emit();
    // The hub is still alive here, since no frame has run, so this press does reach it and must
    // not add a second screen.
    button->pressed.emit();
    EXPECT_EQ(state->last_screen, c.last_screen);
    step();
    EXPECT_EQ(game->scenes()->get_node("GameModes"), nullptr);
    ASSERT_EQ(game->scenes()->child_count(), 1u);
    EXPECT_EQ(game->scenes()->get_child(0)->name(), c.screen);
  }
}

}  // namespace
}  // namespace game
