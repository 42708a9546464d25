// A PVP match played with the real pointer in an SDL window under Xvfb: the hub's PVP entry, the
// menu, a tower bought in the own dungeon, the search against a scripted back end, the versus view,
// the fight and the result, back to the hub. Set CREEPLINE_SHOTS_DIR to keep the shots.

#include <memory>
#include <string>

#include "engine/scene/timer.h"
#include "engine/services/scripted_transport.h"
#include "engine/ui/button.h"
#include "game/battle/unit.h"
#include "game/state/constants.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/modes/game_modes.h"
#include "game/pvp/player_challenge.h"
#include "game/pvp/player_boss.h"
#include "game/pvp/player_tower.h"
#include "game/pvp/pvp_select_screen.h"
#include "game/pvp/result_pvp_match.h"
#include "game/pvp/searching.h"
#include "tests/game/window/floating_numbers.h"
#include "tests/game/window/window_fixture.h"

namespace game {
namespace {

class PvpInWindow : public ScreensWindow {
 protected:
  void arrange() override {
    Global& g = global(tree);
    g.currentLevel = 20;
    g.pvpScore = 500;
    g.deck = {1, 3};
    g.player_resources.dragon_stone = encrypt(400);
    services.http().on("getUserByPvpScore", engine::ScriptedTransport::reply(200, R"({"data":{"uuid":"p-7f3a","data":{
        "player_name":"Rival","pvpScore":530,"deck":[4,2,5],"units":[{"id":4,"level":8,"own":true}],
        "player_dungeon":{"selected_boss":"wizard","towers":{"1":{"level":2,"element":"fire"}}},
        "colors":{"4":{"2":{"selected":true,"own":true}}}}}})"));
    open_shell_of_a_known_player();
  }

  template <class T>
  T* screen() const {
    for (engine::Node* child : shell->scenes()->children())
      if (auto* found = dynamic_cast<T*>(child); found && !child->is_queued_for_deletion()) return found;
    return nullptr;
  }
};

TEST_F(PvpInWindow, AWholeMatchFromTheHubBackToTheHub) {
  const engine::Color menu_ground = engine::Color::rgb8(30, 26, 46);
  frames(10);
  tap("Scenes/GameModes/PvpButton");
  PVPSelectScreen* menu = screen<PVPSelectScreen>();
  ASSERT_TRUE(menu);
  Shot menu_shot;
  shoot("pvp_menu", menu_shot);
  EXPECT_GT(menu_shot.differing({{88, 250}, {400, 460}}, menu_ground), 20000) << "the four menu buttons";

  // The own dungeon: one tower level bought with the pointer.
  tap(menu->dungeon_button());
  PlayerChallenge* dungeon = screen<PlayerChallenge>();
  ASSERT_TRUE(dungeon);
  tap(dungeon->tower(0)->element_button("water"));
  tap(dungeon->tower(0)->level_up_button());
  EXPECT_EQ(global(tree).player_dungeon.towers.find("1")->level, 2);
  EXPECT_EQ(global(tree).player_dungeon.towers.find("1")->element, "water");
  EXPECT_EQ(global(tree).get_dragon_stone(), 350);
  Shot dungeon_shot;
  shoot("pvp_dungeon", dungeon_shot);

  // From the boss panel's Start: the search, then both sides on the versus view.
  tap(dungeon->boss()->start_button());
  auto* search = dungeon->boss()->get_node<searching>("searching");
  ASSERT_TRUE(search);
  frames(10);
  ASSERT_TRUE(search->versus()->visible);
  Shot versus_shot;
  shoot("pvp_versus", versus_shot, 40);
  EXPECT_GT(versus_shot.varied({{16, 124}, {544, 172}}), 3000) << "the opponent's cards";
  EXPECT_GT(versus_shot.varied({{16, 656}, {544, 172}}), 1500) << "the player's cards";

  // The versus timer opens the fight beside the search.
  frames(static_cast<int>(search->versus_timer()->time_left() * 60) + 20);
  EXPECT_EQ(global(tree).game_state, "player_dungeon");
  ASSERT_TRUE(dungeon->boss()->get_node_or_null("Player_Dungeon"));

  // The fight runs (at the rebirth speed, to keep the test short) until its result opens.
  Shot fight_shot;
  shoot("pvp_fight", fight_shot, 120);
  EXPECT_GT(fight_shot.varied({{0, 64}, {576, 760}}), 5000) << "the arena with both dungeons";

  // The creeps of a fight stand at z index 10; their numbers still rise under the top bar, and show
  // on the field.
  Unit* creep = tree.first_in_group<Unit>(Constants::RED);
  ASSERT_TRUE(creep);
  EXPECT_EQ(creep->z_index, 10);
  const engine::Vector2 top_bar{225, 32}, field{140, 600};
  Shot no_numbers, numbers;
  shoot("pvp_fight_no_numbers", no_numbers, 1);
  for (engine::Vector2 at : {top_bar, field}) show_number_at(*creep, at);
  shoot("pvp_fight_numbers", numbers, 1);
  EXPECT_EQ(new_white_pixels(no_numbers, numbers, top_bar), 0);
  EXPECT_GT(new_white_pixels(no_numbers, numbers, field), 30) << "the number itself is drawn";
  tree.set_time_scale(14);
  ResultPVPMatch* shown = nullptr;
  for (int frame = 0; frame < 60 * 60 && !shown; ++frame) {
    frames(1);
    shown = dungeon->boss()->get_node_or_null("ResultPVPMatch") ? dungeon->boss()->get_node<ResultPVPMatch>("ResultPVPMatch") : nullptr;
  }
  ASSERT_TRUE(shown) << "the fight ends on the result";
  tree.set_time_scale(1);
  Shot result_shot;
  shoot("pvp_result", result_shot, 60);
  EXPECT_GT(result_shot.varied({{58, 280}, {460, 380}}), 2000) << "the outcome's panel";
  ASSERT_EQ(global(tree).player_dungeon.matches.size(), 1u);
  EXPECT_EQ(global(tree).player_dungeon.matches.back().player_name, "Rival");
  frames(static_cast<int>(shown->timer()->time_left() * 60) + 30);
  EXPECT_TRUE(screen<GameModes>());
  EXPECT_FALSE(screen<PlayerChallenge>());
}

}  // namespace
}  // namespace game
