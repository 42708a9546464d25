// The campaign in a real window, driven by the pointer: from the shell's Main button through the mode
// hub and the level transition to a running stage, its send buttons pressed and the battle drawn.

#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/battle/campaign_level.h"
#include "game/battle/deck_sender.h"
#include "game/battle/gates.h"
#include "game/battle/level_map_handler.h"
#include "game/battle/level_transition.h"
#include "game/battle/potion_bar.h"
#include "game/battle/reborn_button.h"
#include "game/battle/tower.h"
#include "game/battle/unit.h"
#include "game/battle/unit_sender.h"
#include "game/modes/game_modes.h"
#include "game/shell/menu_confirmation.h"
#include "game/shell/menu_entries.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "tests/game/window/floating_numbers.h"
#include "tests/game/window/window_fixture.h"

namespace game {
namespace {

class BattleWindow : public ScreensWindow {
 protected:
  // Main, the endless dungeon, the transition: gives the running stage.
  Main* walk_into_the_campaign(Game& shell) {
    tap(shell.get_node<engine::Button>("PlayerUi/Control/Bottom/" + std::string(menu_entries()[kMainEntry].button)));
    auto* hub = shell.scenes()->get_node<GameModes>("GameModes");
    EXPECT_TRUE(hub);
    if (!hub) return nullptr;
    tap(hub->dungeon_button());
    services.step(int(LevelTransition::kSeconds * 60) + 10);
    return tree.first_in_group<Main>("main");
  }

  // Presses every send button in turn, `rounds` times, waiting out the countdowns.
  void send_creeps(Main& stage, int rounds) {
    for (int round = 0; round < rounds; ++round) {
      for (UnitSender* sender : stage.deck()->senders()) {
        tap(sender->send_button());
        services.step(40);
      }
    }
  }
};

TEST_F(BattleWindow, AStageStartedFromTheMainButtonShowsItsBattle) {
  global(tree).deck = {1, 2, 3};
  Game& shell = open_shell_of_a_known_player();
  Main* stage = walk_into_the_campaign(shell);
  ASSERT_TRUE(stage);
  send_creeps(*stage, 3);
  EXPECT_GE(tree.nodes_in_group("Creeps").size(), 3u);
  // The picture is taken with a shot in flight.
  for (int frame = 0; frame < 120 && tree.nodes_in_group("bullets").size() < 2; ++frame) services.step();
  Shot shot;
  shoot("battle", shot, 1);
  EXPECT_FALSE(tree.nodes_in_group("bullets").empty()) << "the towers are firing";
  // The road, the towers and the creeps stand out of the ground, and the bar shows its buttons.
  const engine::Color ground = engine::Color::rgb8(0x4f, 0x7a, 0x3a);
  EXPECT_GT(shot.differing({{0, 120}, {576, 700}}, ground), 60000);
  const engine::Rect2 button = stage->deck()->senders()[0]->global_rect();
  EXPECT_GT(shot.differing(button, engine::Color::rgb8(34, 30, 44)), int(button.size.x * button.size.y / 4));
}

TEST_F(BattleWindow, TheBossStageOfLevelTenShowsItsBoss) {
  global(tree).currentLevel = 10;
  global(tree).current_sub_level = 5;
  Game& shell = open_shell_of_a_known_player();
  Main* stage = walk_into_the_campaign(shell);
  ASSERT_TRUE(stage);
  send_creeps(*stage, 1);
  Shot shot;
  shoot("battle_boss", shot, 20);
  auto* boss = tree.first_in_group<Tower>("boss");
  ASSERT_TRUE(boss);
  EXPECT_EQ(stage->map()->name(), "level_1_5");
  const engine::Vector2 at = boss->global_position();
  EXPECT_GT(shot.differing({at - engine::Vector2{40, 40}, {80, 80}}, engine::Color::rgb8(0x4f, 0x7a, 0x3a)), 2000);
}

// The rebirth taken with the pointer on a boss stage and on an ordinary one: Yes sends the player back
// to the lower level at the same stage.
TEST_F(BattleWindow, ARebirthTakenOnABossStageSendsThePlayerBack) {
  struct Case {
    std::int64_t level, stage, level_after;
  };
  for (const Case& c : {Case{20, 5, 12}, Case{21, 5, 12}, Case{22, 2, 12}}) {
    SCOPED_TRACE(std::to_string(c.level) + "-" + std::to_string(c.stage));
    Global& state = global(tree);
    state.currentLevel = c.level;
    state.current_sub_level = c.stage;
    state.reborn.level = 18;
    state.reborn.is_active = false;
    state.reborn.goal = 0;
    if (!shell) open_shell_of_a_known_player();
    Main* stage = walk_into_the_campaign(*shell);
    ASSERT_TRUE(stage);
    send_creeps(*stage, 2);  // the creeps are on their way when the player asks
    ASSERT_TRUE(stage->reborn()->visible);
    tap(stage->reborn());
    ASSERT_TRUE(stage->reborn()->window()->visible);
    EXPECT_TRUE(tree.paused()) << "the stage waits while the player reads";
    Shot shot;
    shoot("rebirth_" + std::to_string(c.level) + "_" + std::to_string(c.stage), shot, 5);
    frames(600);  // long enough for the creeps to bring the boss down, were the stage running
    ASSERT_EQ(tree.first_in_group<Main>("main"), stage);
    tap(stage->reborn()->window()->yes());
    EXPECT_FALSE(tree.paused());
    EXPECT_EQ(state.currentLevel, c.level_after);
    EXPECT_EQ(state.current_sub_level, c.stage);
    EXPECT_TRUE(state.reborn.is_active);
    frames(2);
    LevelTransition* transition = shell->scenes()->get_node<LevelTransition>("LevelTransition");
    ASSERT_TRUE(transition);
    EXPECT_TRUE(transition->is_retrying);
    EXPECT_EQ(transition->level()->text, std::to_string(c.level_after) + " - " + std::to_string(c.stage));
    tap("PlayerUi/Control/Bottom/MainButton");  // the hub, through the leave-fight question
    tap(dynamic_cast<engine::Control*>(shell->confirmation()->find_child("Yes")));
    frames(5);
    tree.set_time_scale(1);
  }
}

// The transition into level 12: the boss of levels 10 to 19, and the strip pieces of levels 11 and 13.
TEST_F(BattleWindow, TheTransitionShowsTheLevelsEitherSide) {
  global(tree).currentLevel = 12;
  Game& shell = open_shell_of_a_known_player();
  tap(shell.get_node<engine::Button>("PlayerUi/Control/Bottom/" + std::string(menu_entries()[kMainEntry].button)));
  auto* hub = shell.scenes()->get_node<GameModes>("GameModes");
  ASSERT_TRUE(hub);
  tap(hub->dungeon_button());
  auto* transition = shell.scenes()->get_node<LevelTransition>("LevelTransition");
  ASSERT_TRUE(transition);
  Shot shot;
  shoot("level_transition", shot, 10);
  for (const char* piece : {"LevelBefore", "LevelAhead"}) {
    auto* section = transition->get_node<engine::Control>(piece);
    ASSERT_TRUE(section) << piece;
    EXPECT_GT(shot.varied(section->global_rect()), 300) << piece << " is drawn";
  }
}

// At level 70 every gate of every map stands: each is drawn on its map, across the path.
TEST_F(BattleWindow, EveryMapShowsItsGatesAcrossThePath) {
  global(tree).currentLevel = 70;
  Game& shell = open_shell_of_a_known_player();
  ASSERT_TRUE(walk_into_the_campaign(shell));
  for (std::int64_t stage = 1; stage <= LevelMapHandler::kStages; ++stage) {
    SCOPED_TRACE(stage);
    global(tree).current_sub_level = stage;
    shell.new_map();
    services.step(90);  // the stage's black curtain lifts
    Main* main_level = tree.first_in_group<Main>("main");
    ASSERT_TRUE(main_level);
    Shot shot;
    shoot("gates_" + std::to_string(stage), shot, 1);
    for (engine::Node* child : main_level->map()->children()) {
      auto* gate = dynamic_cast<Gates*>(child);
      if (!gate || gate->is_queued_for_deletion()) continue;
      const engine::Vector2 at = gate->global_position();
      EXPECT_GT(shot.differing({at - engine::Vector2{30, 30}, {60, 60}}, engine::Color::rgb8(0x4f, 0x7a, 0x3a)), 1200)
          << "a gate at " << at.x << "," << at.y;
    }
  }
}

TEST_F(BattleWindow, AnAuraCreepAmongTheCreepsAndTheOpenPotionBar) {
  global(tree).deck = {4, 1, 2};
  for (int slot : {PotionBar::health_potion_index, PotionBar::speed_potion_index, PotionBar::attack_potion_index}) {
    global(tree).consumables[slot].is_equiped = true;
    global(tree).consumables[slot].quantity = 3;
  }
  Game& shell = open_shell_of_a_known_player();
  Main* stage = walk_into_the_campaign(shell);
  ASSERT_TRUE(stage);
  auto* bar = stage->get_node<PotionBar>("PotionBar");
  ASSERT_TRUE(bar);
  tap(bar->get_node<engine::Control>("ShowConsumables"));
  send_creeps(*stage, 2);
  // The picture is taken once a creep walks in the storm's water aura, its mark shown.
  const auto in_aura = [&] {
    for (engine::Node* node : tree.nodes_in_group("Creeps"))
      if (auto* creep = dynamic_cast<Unit*>(node); creep && creep->id != 4 && creep->is_inside_aura_elemental.at("water"))
        return true;
    return false;
  };
  for (int frame = 0; frame < 600 && !in_aura(); ++frame) services.step();
  EXPECT_TRUE(in_aura());
  Shot shot;
  shoot("aura_and_potion_bar", shot, 2);
  // The open bar stands at its open place and its buttons stand out of the ground.
  const engine::Rect2 health = bar->button(PotionBar::health_potion_index)->global_rect();
  EXPECT_EQ(health.position.x, 475);
  EXPECT_GT(shot.differing(health, engine::Color::rgb8(0x4f, 0x7a, 0x3a)), int(health.size.x * health.size.y / 4));
}

// Stage 1-1 raises two towers to z index 10 over its creeps; their numbers still rise under the top
// bar and the level strip, and show on the map.
TEST_F(BattleWindow, NumbersOfARaisedTowerRiseUnderTheTopBarAndTheLevelStrip) {
  Game& shell = open_shell_of_a_known_player();
  Main* stage = walk_into_the_campaign(shell);
  ASSERT_TRUE(stage);
  EXPECT_EQ(stage->map()->name(), "level_1_1");
  send_creeps(*stage, 1);
  Tower* raised = nullptr;
  for (engine::Node* node : tree.nodes_in_group("towers"))
    if (auto* tower = dynamic_cast<Tower*>(node); tower && tower->z_index == 10) raised = tower;
  ASSERT_TRUE(raised);
  const engine::Vector2 top_bar{225, 32}, level_strip{420, 81}, map{288, 480};
  Shot before, after;
  shoot("numbers_stage_before", before, 1);
  for (engine::Vector2 at : {top_bar, level_strip, map}) show_number_at(*raised, at);
  shoot("numbers_stage", after, 1);
  EXPECT_EQ(new_white_pixels(before, after, top_bar), 0);
  EXPECT_EQ(new_white_pixels(before, after, level_strip), 0);
  EXPECT_GT(new_white_pixels(before, after, map), 30) << "the number itself is drawn";
}

}  // namespace
}  // namespace game
