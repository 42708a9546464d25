// The mode hub as the main menu opens it: the card, the document post, the gates and the next boss.

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/modes/game_modes.h"
#include "game/modes/player_card.h"
#include "game/shell/shell_layout.h"
#include "game/state/constants.h"
#include "game/state/utils.h"
#include "tests/game/battle/battle_fixture.h"

namespace game {
namespace {

class HubTest : public BattleTest {
 protected:
  GameModes& open_hub() {
    game->main_menu();
    step();
    GameModes* hub = game->scenes()->get_node<GameModes>("GameModes");
    EXPECT_TRUE(hub);
    return *hub;
  }
};

TEST_F(HubTest, OpeningPostsTheDocumentAndClearsTheFightFlags) {
  state->is_shadow = true;
  state->player_dungeon.victory = "red";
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

TEST_F(HubTest, TheCardShowsTheSelectedCommander) {
  CommanderRecord* commander = state->Avatars.find(state->avatar);
  ASSERT_TRUE(commander);
  commander->level = Utils::encrypt(7);
  GameModes& hub = open_hub();
  step();
  PlayerSectionGameMode& card = *hub.player_card();
  EXPECT_EQ(card.name_label()->text, "Tester");
  EXPECT_EQ(card.level_label()->text, "7");
  EXPECT_EQ(card.picture()->texture, commander->texture);
  EXPECT_EQ(card.frame()->color, *Utils::Colors.find(commander->type));
}

TEST_F(HubTest, GatesFollowTheLevelDeckAndRaids) {
  GameModes& hub = open_hub();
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
  step();
  EXPECT_FALSE(hub.pvp().button->disabled);
  EXPECT_FALSE(hub.pvp().notice->visible);
  EXPECT_FALSE(hub.dragon_raid().button->disabled);
  EXPECT_EQ(hub.dragon_raid().count->text, "2/3");
  state->dragon_raid.times_played = 3;
  step();
  EXPECT_TRUE(hub.dragon_raid().button->disabled);
}

TEST_F(HubTest, TheBossEntryShowsTheNextBossFromLevelFive) {
  state->currentLevel = 4;
  GameModes& hub = open_hub();
  EXPECT_TRUE(hub.boss_challenge().notice->visible);
  EXPECT_FALSE(hub.boss_challenge().figure->visible);
  state->currentLevel = 5;
  step();
  EXPECT_FALSE(hub.boss_challenge().notice->visible);
  EXPECT_TRUE(hub.boss_challenge().figure->visible);
  EXPECT_TRUE(hub.boss_challenge().info->visible);
  EXPECT_NE(hub.boss_challenge().info->text.find(": Man Hammer"), std::string::npos);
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
    state->currentLevel = 20;
    GameModes& hub = open_hub();
    step();
    engine::Button* button = std::string(c.entry) == "pvp" ? hub.pvp().button : hub.mystic().button;
    button->pressed.emit();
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
