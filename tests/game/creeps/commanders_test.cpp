/*
 * Drives the commanders screen, its coin panel, the coin drop popup and the overall progress
 * window through the running game shell. Tests reach them from the game mode hub, change commander
 * records and coin counts in the global state, and then read the labels and buttons. Much of the
 * display follows the state on the next frame, so a step usually stands between a change and its
 * check. Selecting, levelling up and rolling write back to the same state, and a level-up also
 * reaches the quests and the save file.
 */
#include <gtest/gtest.h>

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/texture_rect.h"
#include "game/creeps/avatar.h"
#include "game/creeps/avatars.h"
#include "game/creeps/back_request.h"
#include "game/creeps/coin_drop.h"
#include "game/creeps/effects.h"
#include "game/modes/game_modes.h"
#include "game/creeps/overall_progress.h"
#include "game/creeps/rarity_tint.h"
#include "game/state/quests.h"
#include "game/state/save.h"
#include "game/state/singletons.h"
#include "tests/game/creeps/creeps_fixture.h"
#include "tests/game/drawn_layout.h"

namespace game {
namespace {

class CommandersTest : public CreepsShellTest {
 protected:
  // Opens the game on first use and reuses it afterwards, so a test may call this as often as it
  // likes. It returns null when the hub is not among the current scenes.
  GameModes* hub() {
    if (!game) open_game();
    return dynamic_cast<GameModes*>(game->scenes()->get_node_or_null("GameModes"));
  }
  // Presses the hub's own button instead of setting the screen visible, so the screen opens the
  // way a player opens it. The step lets the rows refresh before a test reads them.
  Avatars* open_commanders() {
    GameModes* h = hub();
    EXPECT_NE(h, nullptr);
    EXPECT_TRUE(press(h->commanders_button()));
    step();
    return h->commanders();
  }
  // Rows are named after their commander's id, so the id as text finds the row; null means there
  // is no such row.
  Avatar* row(Avatars& screen, std::int64_t id) {
    return dynamic_cast<Avatar*>(screen.list()->get_node_or_null(std::to_string(id)));
  }
  // Gives the live record, so writes through it change the game state directly. The id must exist,
  // as the lookup is dereferenced.
  CommanderRecord& commander(std::int64_t id) { return *state->Avatars.find(id); }
  // Sets all four rarities at once, so no count from an earlier step carries over into a roll.
  void set_coins(std::int64_t common, std::int64_t uncommon, std::int64_t rare, std::int64_t legendary) {
    *state->avatar_coins.find("common") = common;
    *state->avatar_coins.find("uncommon") = uncommon;
    *state->avatar_coins.find("rare") = rare;
    *state->avatar_coins.find("legendary") = legendary;
  }
  std::int64_t coins(const char* rarity) { return *state->avatar_coins.find(rarity); }
};

TEST_F(CommandersTest, TheHubHoldsTheHiddenCommandersScreen) {
  GameModes* h = hub();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(state->game_state, "game_mode_selection");
  // The screen is a permanent child of the hub that is shown and hidden, not created on demand, so
  // the game state stays game_mode_selection throughout.
  auto* screen = dynamic_cast<Avatars*>(h->get_node_or_null("PlayerSection/Avatars"));
  ASSERT_EQ(screen, h->commanders());
  EXPECT_FALSE(screen->visible);
  EXPECT_FALSE(ui::is_visible_on_top(*screen));
  open_commanders();
  EXPECT_TRUE(screen->visible);
  EXPECT_TRUE(ui::is_visible_on_top(*screen));
  EXPECT_EQ(screen->experience_rate()->text, "5 XP / Min");
  EXPECT_EQ(state->game_state, "game_mode_selection");
}

TEST_F(CommandersTest, RowsLookByTheirCommandersState) {
  Avatars* screen = open_commanders();
  ASSERT_NE(screen, nullptr);
  std::size_t rows = 0;
  // The group may hold other nodes too; the cast counts only the rows.
  for (engine::Node* node : tree.nodes_in_group("avatars")) rows += dynamic_cast<Avatar*>(node) != nullptr;
  EXPECT_EQ(rows, 29u);
  struct Case {
    std::int64_t id;
    bool lock, select, level_up, highlight, level;
    const char* defense_bonus;
  };
  // The three cases are the selected commander, one that is available but not selected, and a
  // locked one, whose bonus is hidden behind question marks.
  const Case cases[] = {
      {2, false, false, true, true, true, "+ 0.5%"},  // the selected commander
      {3, false, true, false, false, true, "+ 0%"},
      {5, true, false, false, false, false, "???"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Avatar* r = row(*screen, c.id);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->lock()->visible, c.lock);
    EXPECT_EQ(r->select_button()->visible, c.select);
    EXPECT_EQ(r->level_up_button()->visible, c.level_up);
    EXPECT_EQ(r->highlight()->visible, c.highlight);
    EXPECT_EQ(r->level_label()->visible, c.level);
    EXPECT_EQ(r->bonus_label(1)->text, c.defense_bonus);
  }
  EXPECT_TRUE(row(*screen, 2)->level_up_button()->disabled);  // an empty bar

  ASSERT_TRUE(press(row(*screen, 3)->select_button()));
  step();
  // Selecting moves three things together: the selected id in the state, the equipped flag from
  // commander 2 to 3, and the row's highlight.
  EXPECT_EQ(state->avatar, 3);
  EXPECT_TRUE(commander(3).equipped);
  EXPECT_FALSE(commander(2).equipped);
  EXPECT_TRUE(row(*screen, 3)->highlight()->visible);
  EXPECT_TRUE(row(*screen, 2)->select_button()->visible);

  // The experience panel shows the bar's figures and what is held beyond it.
  commander(3).experience = 1500;
  commander(3).hold_exp = 0;
  step();
  EXPECT_DOUBLE_EQ(row(*screen, 3)->bar()->value, 75);
  ASSERT_TRUE(press(row(*screen, 3)->experience_button()));
  EXPECT_TRUE(row(*screen, 3)->experience_panel()->visible);
  EXPECT_EQ(row(*screen, 3)->experience_label()->text, "1.50K / 2.00K");
  EXPECT_FALSE(row(*screen, 3)->held_label()->visible);
}

TEST_F(CommandersTest, ALevelUpAppliesThenSavesAndReportsTheHighestLevel) {
  Avatars* screen = open_commanders();
  // Another commander is put at level 9, so the quest must report 9, the highest of all, and not
  // the 2 that commander 2 reaches here.
  commander(4).level = encrypt(9);
  // The bar is full at 2000 with 2500 held. The level-up uses up the bar and raises the threshold
  // to 2140; the held experience then refills the bar, leaving 2500 - 2140 = 360.
  commander(2).experience = 2000;
  commander(2).hold_exp = 2500;
  step();
  Avatar* r = row(*screen, 2);
  ASSERT_FALSE(r->level_up_button()->disabled);
  ASSERT_TRUE(press(r->level_up_button()));
  EXPECT_EQ(decrypt(commander(2).level), 2);
  EXPECT_EQ(commander(2).next_level, 2140);
  EXPECT_EQ(commander(2).experience, 2140);  // full again from what was held
  EXPECT_EQ(commander(2).hold_exp, 360);
  EXPECT_EQ(quests(tree).progressive.find("reach_commander_level")->current, 9);
  // The file is read back and compared with the state as it is now, so a save made before the
  // level-up was applied would not match.
  std::optional<PlayData> file = save(tree).load_play_data();
  ASSERT_TRUE(file);
  EXPECT_EQ(file->data, state->prepare_data_to_update());  // the save carries the new level
  step();
  EXPECT_EQ(r->level_label()->text, "2");  // the row's figure follows the record, not the level it was given
}

TEST_F(CommandersTest, TheCoinPanelOpensWithCoinsAndSelectsOnlyRaritiesThatHaveThem) {
  Avatars* screen = open_commanders();
  step();
  EXPECT_TRUE(screen->open_button()->disabled);
  // Only rare coins are held. The panel still opens on common, so the chance starts at 0% and the
  // roll stays disabled until a rarity with coins is picked.
  set_coins(0, 0, 3, 0);
  step();
  ASSERT_FALSE(screen->open_button()->disabled);
  ASSERT_TRUE(press(screen->open_button()));
  EXPECT_TRUE(screen->coin_panel()->visible);
  EXPECT_EQ(screen->coin_selected(), "common");
  EXPECT_EQ(screen->chance_label()->text, "0%");
  EXPECT_TRUE(screen->try_button()->disabled);
  EXPECT_EQ(screen->strip_count("rare")->text, "x3");

  ASSERT_TRUE(press(screen->coin_button("legendary")));  // no legendary coins: nothing
  EXPECT_EQ(screen->coin_selected(), "common");
  ASSERT_TRUE(press(screen->coin_button("rare")));
  EXPECT_EQ(screen->coin_selected(), "rare");
  // Three rare coins give 1.5%, half a percent for each coin.
  EXPECT_EQ(screen->chance_label()->text, "1.5%");
  EXPECT_EQ(screen->chance_glow()->rarity, "rare");
  EXPECT_TRUE(screen->coin_button("rare")->get_node<engine::Control>("Selected")->visible);
  EXPECT_FALSE(screen->coin_button("common")->get_node<engine::Control>("Selected")->visible);
  // The roll button follows the selection on the next frame, so the step must come before it is
  // checked.
  step();
  EXPECT_FALSE(screen->try_button()->disabled);
}

// The chance dial, its glow at its largest, stays clear of everything else the coin panel holds, the
// roll button first, and inside the panel.
TEST_F(CommandersTest, TheChanceDialStaysClearOfTheRollButtonAndThePanelsOtherParts) {
  Avatars* screen = open_commanders();
  // One coin of each rarity is enough to enable the button that opens the panel.
  set_coins(1, 1, 1, 1);
  step();
  ASSERT_TRUE(press(screen->open_button()));
  screen->success_panel()->visible = true;  // after a roll
  engine::update_layout(*tree.root());
  const Effects& glow = *screen->chance_glow();
  const engine::Vector2 centre = glow.global_position();
  // The square around the glow at its full reach: a reach of 50 centred on (200, 100) spans (150,
  // 50) to (250, 150). Using the reach instead of the current size keeps the result independent of
  // the pulse.
  const engine::Rect2 dial{centre - engine::Vector2{glow.reach(), glow.reach()}, {2 * glow.reach(), 2 * glow.reach()}};
  EXPECT_TRUE(drawn::inside(dial, screen->coin_panel()->global_rect()));
  EXPECT_TRUE(drawn::inside(drawn::text_room(*screen->chance_label()), dial));
  // The roll button, both result panels, the close button and the description are listed here, and
  // the loop below adds the four coin buttons. A new part in the panel has to be added to this
  // list to be checked.
  std::vector<const engine::Control*> others = {screen->try_button(), screen->success_panel(), screen->fail_panel(),
                                                screen->coin_panel()->get_node<engine::Control>("Close"),
                                                screen->coin_panel()->get_node<engine::Control>("Desc")};
  for (const char* rarity : {"common", "uncommon", "rare", "legendary"}) others.push_back(screen->coin_button(rarity));
  for (const engine::Control* other : others)
    EXPECT_FALSE(drawn::meet(dial, other->global_rect())) << other->name() << " lies under the dial";
}

TEST_F(CommandersTest, ARollSpendsTheCoinsUpToACertainWinOnce) {
  struct Case {
    const char* rarity;
    std::int64_t coins;
    const char* shown;
    std::int64_t left;
    const char* shown_after;
  };
  // A common coin is worth 2% and a legendary one 0.25%. So 30 common coins show 60%, and 80 are
  // capped at 100%, which costs 50 and leaves 30, again 60%. 250 legendary coins show 62.5% and
  // are all spent.
  const Case cases[] = {
      {"common", 30, "60%", 0, "0%"},
      {"common", 80, "100%", 30, "60%"},
      {"legendary", 250, "62.5%", 0, "0%"},
  };
  Avatars* screen = open_commanders();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.rarity) + " " + std::to_string(c.coins));
    set_coins(0, 0, 0, 0);
    *state->avatar_coins.find(c.rarity) = c.coins;
    screen->select_coin(c.rarity);
    EXPECT_EQ(screen->chance_label()->text, c.shown);
    screen->try_roll();
    // The case of 80 coins shows why this matters: if the second press counted, it would spend the
    // remaining 30 as well.
    screen->try_roll();  // a second press before the next frame
    EXPECT_EQ(coins(c.rarity), c.left);
    EXPECT_EQ(screen->chance_label()->text, c.shown_after);
    // The outcome is random below 100%, so the test asks only that exactly one of the two panels
    // is shown.
    EXPECT_NE(screen->success_panel()->visible, screen->fail_panel()->visible);
    // Ends the frame, so that the next case's first roll is not taken for a repeated press.
    step();
  }
}

TEST_F(CommandersTest, ACertainWinUnlocksOrRaisesFiveLevelsKeepingTheThreshold) {
  Avatars* screen = open_commanders();
  // With all three legendary commanders available there is nothing left to unlock, so the win has
  // to raise one of them instead. Which one is left to chance.
  for (std::int64_t id : {28, 29, 30}) commander(id).avaliable = true;
  // 400 legendary coins at 0.25% each make exactly 100%, which removes the chance of a failed
  // roll.
  set_coins(0, 0, 0, 400);
  screen->select_coin("legendary");
  screen->try_roll();
  ASSERT_TRUE(screen->success_panel()->visible);
  EXPECT_TRUE(screen->bonus_level_note()->visible);
  std::int64_t raised = 0;
  for (std::int64_t id : {28, 29, 30}) {
    // Five levels on top of level 1 give 6. Unlike an ordinary level-up, the bonus leaves the
    // threshold at 2000, which is checked for all three.
    if (decrypt(commander(id).level) == 6) raised = id;
    EXPECT_EQ(commander(id).next_level, 2000);
  }
  ASSERT_NE(raised, 0);
  EXPECT_EQ(row(*screen, raised)->level_label()->text, "6");
  EXPECT_EQ(quests(tree).progressive.find("reach_commander_level")->current, 6);

  // A certain win on a locked pool unlocks one; its row can select it at once.
  set_coins(0, 100, 0, 0);
  step();
  screen->select_coin("uncommon");
  screen->try_roll();
  EXPECT_FALSE(screen->bonus_level_note()->visible);
  std::int64_t unlocked = 0;
  // Ids 11 to 19 are the uncommon pool. The roll may unlock any of them, so the test searches for
  // the one that became available.
  for (std::int64_t id = 11; id <= 19; ++id)
    if (commander(id).avaliable) unlocked = id;
  ASSERT_NE(unlocked, 0);
  step();
  EXPECT_TRUE(row(*screen, unlocked)->select_button()->visible);
}

TEST_F(CommandersTest, TheBackRequestClosesOnlyTheWindowOnTop) {
  GameModes* h = hub();
  Avatars* screen = open_commanders();
  h->open_overall_progress();
  step();
  auto* overall = dynamic_cast<OverallProgress*>(h->get_node_or_null("OverallProgress"));
  ASSERT_NE(overall, nullptr);
  // The progress window covers the commanders screen, which stays visible but is no longer on top;
  // that decides which of the two answers the back request.
  EXPECT_FALSE(ui::is_visible_on_top(*screen));
  tap::request_back(tree);
  step();
  EXPECT_EQ(h->get_node_or_null("OverallProgress"), nullptr);
  EXPECT_TRUE(screen->visible);
  tap::request_back(tree);
  // No step is needed this time: the commanders screen is only hidden, at once, whereas the
  // progress window had to be removed from the tree.
  EXPECT_FALSE(screen->visible);
  EXPECT_EQ(state->game_state, "game_mode_selection");
}

TEST_F(CommandersTest, ACoinDropCountsItsCoinAtOnce) {
  hub();
  auto drop = std::make_unique<CoinDrop>();
  drop->coin_rarity = "rare";
  CoinDrop* shown = game->scenes()->add_child(std::move(drop));
  // Checked without a step in between: the coin is credited as the popup enters the tree, so
  // closing it early cannot lose the coin.
  EXPECT_EQ(coins("rare"), 1);
  EXPECT_EQ(shown->caption()->text, "Rare coin");
  EXPECT_EQ(shown->caption()->font_color, rarity_tint("rare"));
  EXPECT_EQ(shown->coin()->texture, "Sprites/Avatars/coins/coin_01d.png");
  EXPECT_EQ(shown->glow()->rarity, "rare");
  shown->close();
  // Closing twice in one frame must neither fail nor credit a second coin; the count is checked
  // again below.
  shown->close();
  step();
  EXPECT_EQ(game->scenes()->get_node_or_null("CoinDrop"), nullptr);
  EXPECT_EQ(coins("rare"), 1);

  auto fallback = std::make_unique<CoinDrop>();  // a drop without a rarity is legendary
  game->scenes()->add_child(std::move(fallback));
  EXPECT_EQ(coins("legendary"), 1);
}

TEST_F(CommandersTest, OverallProgressOfANewPlayer) {
  GameModes* h = hub();
  ASSERT_TRUE(press(h->overall_button()));
  step();
  auto* overall = dynamic_cast<OverallProgress*>(h->get_node_or_null("OverallProgress"));
  ASSERT_NE(overall, nullptr);
  // A reference into the window, so it is valid only while the window exists; its last use comes
  // before the Close press.
  const CollectionProgress& f = overall->figures();
  EXPECT_EQ(f.cards, 2);
  EXPECT_EQ(f.swords + f.shields + f.boots + f.accessories + f.bosses, 0);
  EXPECT_EQ(overall->get_progress_colors(), f.colors);
  // The mean of seven categories, with the five that are 0 left out of the sum. Integer division
  // rounds down, so a sum of 12 gives 1.
  EXPECT_EQ(f.overall, (f.cards + f.colors) / 7);
  EXPECT_EQ(overall->perc()->text, std::to_string(f.overall) + "%");
  OverallProgressItem* cards = overall->item("Cards");
  ASSERT_NE(cards, nullptr);
  EXPECT_EQ(cards->title_label()->text, "Creep cards");
  EXPECT_EQ(cards->perc_label()->text, "2%");
  // Gives the bars time to run up to their values before they are compared exactly.
  run_for(1);
  EXPECT_DOUBLE_EQ(cards->progress()->value, 2);
  EXPECT_DOUBLE_EQ(overall->bar()->value, static_cast<double>(f.overall));
  ASSERT_TRUE(press(overall->close_button()));
  step();
  EXPECT_EQ(h->get_node_or_null("OverallProgress"), nullptr);
  EXPECT_EQ(state->game_state, "game_mode_selection");
}

}  // namespace
}  // namespace game
