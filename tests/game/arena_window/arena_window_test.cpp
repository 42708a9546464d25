// The arena drawn in a real SDL window under Xvfb and played with real pointer events: Main, the
// boss list, a row's start, the intro, the fight with its send buttons pressed, the prize over the
// hub, every hit on the boss at the lane's end; a spent deck's loss overlay; a PVP fight with both
// lanes walking to the fall of the opponent's boss. Set CREEPLINE_SHOTS_DIR to keep the shots.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/2d/path2d.h"
#include "engine/scene/node_ref.h"
#include "engine/ui/button.h"
#include "game/arena/arena_layout.h"
#include "game/arena/boss_challenge.h"
#include "game/battle/deck_sender.h"
#include "game/battle/tower.h"
#include "game/battle/unit.h"
#include "game/battle/unit_sender.h"
#include "game/modes/boss_layout.h"
#include "game/modes/boss_list_window.h"
#include "game/modes/boss_row.h"
#include "game/modes/game_modes.h"
#include "game/rewards/won_prize.h"
#include "game/shell/menu_entries.h"
#include "game/state/constants.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "tests/game/modes/boss_probe.h"
#include "tests/game/window/window_fixture.h"

namespace game {
namespace {

class ArenaInWindow : public ScreensWindow {
 protected:
  void SetUp() override {
    ScreensWindow::SetUp();
    if (HasFatalFailure()) return;
    Global& g = global(tree);
    g.currentLevel = 12;
    g.deck = {1, 2, 3};
    for (CreepRecord& creep : g.Units) {
      creep.is_on_deck = creep.id <= 3;
      if (creep.is_on_deck) {
        creep.own = true;
        creep.level = encrypt(30);
      }
    }
    open_shell_of_a_known_player();
  }

  GameModes* hub() const { return shell->scenes()->get_node<GameModes>("GameModes"); }
  BossChallenge* fight() const { return tree.first_in_group<BossChallenge>(BossChallenge::kGroup); }

  // Main, the boss challenge entry, the boss's row and its start button, then the intro's wait.
  BossChallenge* start_from_the_list(std::string_view key) {
    tap("PlayerUi/Control/Bottom/" + std::string(menu_entries()[kMainEntry].button));
    if (!hub()) return nullptr;
    tap(hub()->boss_challenge().button);
    BossRow* row = boss_row_of(*hub(), key, false);
    if (!row) return nullptr;
    tap(row->start_button());
    frames(int(boss_layout::kIntroSeconds * 60) + 5);
    return fight();
  }
};

TEST_F(ArenaInWindow, ABossFightFromTheListToItsPrizeWithTheSendButtonsPressed) {
  BossChallenge* arena = start_from_the_list("manhammer");
  ASSERT_TRUE(arena);
  engine::NodeRef<BossChallenge> running(arena);
  const std::vector<UnitSender*> senders = arena->deck()->senders();
  ASSERT_EQ(senders.size(), 3u);
  for (int round = 0; round < 4 && running; ++round) {
    for (UnitSender* sender : senders)
      if (running) tap(sender->send_button());
    frames(40);
  }
  ASSERT_TRUE(running) << "the fight is still on after the first sends";
  Shot mid;
  shoot("arena_boss_fight", mid, 10);
  EXPECT_GT(mid.varied({{0, 64}, {576, 760}}), 3000) << "the field, the lane, the boss and the creeps";
  const engine::Vector2 boss = arena::boss_map().slots[0];
  EXPECT_GT(mid.varied({{boss.x - 60, boss.y - 124}, {120, 36}}), 100) << "the boss's health bar below the top bar";

  global(tree).idle_auto = true;  // the deck's auto button takes over the sends
  // Every hit on the boss comes from a creep that walked the lane to its end.
  const double lane_length = arena->player_lane()->length();
  double earliest_hit = lane_length;
  int hits = 0;
  for (int i = 0; i < 60 * 120 && running; ++i) {
    std::vector<std::pair<engine::NodeRef<Unit>, double>> walking;
    for (engine::Node* child : arena->player_lane()->children())
      if (auto* creep = dynamic_cast<Unit*>(child)) walking.push_back({engine::NodeRef<Unit>(creep), creep->offset()});
    const Number health = arena->boss()->health;
    frames(1);
    if (!running || !(arena->boss()->health < health)) continue;
    ++hits;
    double farthest = 0;  // the hitting creep has left the lane
    for (const auto& [creep, offset] : walking)
      if (!creep) farthest = std::max(farthest, offset);
    earliest_hit = std::min(earliest_hit, farthest);
  }
  ASSERT_FALSE(running) << "the boss fell";
  EXPECT_GT(hits, 5);
  EXPECT_GT(earliest_hit, lane_length - 80) << "hit at " << earliest_hit << " px of " << lane_length;
  WonPrize* prize = nullptr;
  for (engine::Node* child : hub()->children())
    if (auto* found = dynamic_cast<WonPrize*>(child)) prize = found;
  ASSERT_TRUE(prize);
  EXPECT_GT(varied_in_shot("arena_boss_prize", {{0, 200}, {576, 500}}, 30), 1000);
}

TEST_F(ArenaInWindow, ASpentDeckShowsTheLossOverlay) {
  BossChallenge* arena = start_from_the_list("manhammer");
  ASSERT_TRUE(arena);
  for (UnitSender* sender : arena->deck()->senders()) sender->wave_total = 0;
  frames(2);
  ASSERT_TRUE(arena->lost()->visible);
  EXPECT_GT(varied_in_shot("arena_lost", {{0, 370}, {576, 160}}, 20), 800) << "the title and its line";
}

TEST_F(ArenaInWindow, APvpFightWalksBothLanesPastBothDungeonsToADecision) {
  Global& g = global(tree);
  for (CreepRecord& creep : g.Units)
    if (creep.is_on_deck) creep.level = encrypt(100);
  g.player_dungeon.level = 3;
  g.game_state = std::string(Constants::PLAYER_DUNGEON);
  auto made = tree.scenes().instance_as<BossChallenge>(std::string(scene_path::kPlayerDungeon));
  ASSERT_TRUE(made);
  made->player_dungeon_params = PvpDungeon{};
  made->player_dungeon_params->level = 4;
  made->player_dungeon_params->selected_boss = "manhammer";
  for (std::size_t i = 0; i < made->player_dungeon_params->towers.size(); ++i)
    made->player_dungeon_params->towers.values[i] = {2, i % 2 ? "fire" : "water"};
  made->deck_enemy = {1, 2, 3};
  CreepTable units = Utils::uncompress_units(engine::Variant());
  for (CreepRecord& creep : units) creep.is_on_deck = creep.id <= 3;
  made->units_enemy = Utils::compress_units(units);
  made->player_info = {"Rival", "rival-1", 620, "manhammer"};
  made->enemy_pvp_score = 620;
  shell->scenes()->add_child(std::move(made));
  Shot start;
  shoot("arena_pvp_start", start, 30);
  EXPECT_GT(start.varied({{0, 400}, {576, 110}}), 500) << "the players' names";
  Shot mid;
  shoot("arena_pvp_fight", mid, 300);
  EXPECT_GT(mid.varied({{0, 64}, {576, 760}}), 3000);

  // The player's level-100 deck against the opponent's level-1 one: the opponent's boss falls.
  for (int frame = 0; frame < 60 * 90 && !g.player_dungeon.victory; ++frame) frames(1);
  EXPECT_EQ(g.player_dungeon.victory, Constants::BLUE);
  Shot decided;
  shoot("arena_pvp_decided", decided, 5);
  EXPECT_GT(decided.varied({{0, 64}, {576, 760}}), 3000);
}

}  // namespace
}  // namespace game
