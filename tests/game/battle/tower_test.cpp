// The tower actor: its figures by level, whom it aims at, its bullets and the poison on a boss.

#include <gtest/gtest.h>

#include "engine/2d/area2d.h"
#include "engine/2d/collision_shape2d.h"
#include "engine/2d/path2d.h"
#include "game/battle/bullet.h"
#include "game/battle/collision_layers.h"
#include "game/state/number_format.h"
#include "tests/game/battle/battle_fixture.h"

namespace game {
namespace {

// Checks towers and bosses by adding them to a running scene and reading their figures, their
// target, the bullets they send and the health that hits leave. A tower's figures are read
// straight after it joins the scene, so the level, the game state and the tower's own fields have
// to be set before that. Creeps stand on paths of no length, which keeps distances fixed while the
// tower aims. Aiming, flight, poison and healing need steps, and the tests count these against the
// firing interval or the tick they wait for.
class TowerTest : public BattleTest {
 protected:
  Tower* add_tower(std::string type, engine::Vector2 at = {288, 500}) {
    auto tower = std::make_unique<Tower>();
    tower->type = std::move(type);
    tower->tower_position = at;
    // The scene takes ownership; the returned pointer stays good for as long as the tower is in
    // it.
    return game->scenes()->add_child(std::move(tower));
  }

  // A creep standing at `at` (a path of one point).
  Unit* creep_at_point(engine::Vector2 at) {
    auto* path = game->scenes()->add_child_new<engine::Path2D>("Path", std::vector<engine::Vector2>{at, at});
    auto creep = creep_of(1);
    // Zero speed is not relied on by itself, since the creep tests show a speed of 10 raised to 40
    // at the first step; the paralysis set after joining does the holding.
    creep->unit_params.stats.speed = 0;
    Unit* out = path->add_child(std::move(creep));
    out->paralyzed = true;  // stands still
    return out;
  }

  std::vector<Bullet*> bullets() const {
    std::vector<Bullet*> out;
    for (engine::Node* node : tree.nodes_in_group("bullets")) out.push_back(dynamic_cast<Bullet*>(node));
    return out;
  }
};

TEST_F(TowerTest, CampaignFiguresByLevel) {
  struct Case {
    std::int64_t level;
    Number tower_damage;
    double speed;
    Number boss_damage;
    Number boss_health;
    std::string boss_look;
  };
  // A boss deals one and a half times the tower's damage, 181 × 1.5 = 271.5 and 640 × 1.5 = 960.
  // Its health fits the level squared: 1, then 100, and 1600 at level 40 in the poison test.
  for (const Case& c : {Case{1, 181, 1950, 271.5, 1, "wizard"}, Case{10, 640, 1953, 960, 100, "manhammer"}}) {
    SCOPED_TRACE(c.level);
    // Has to come before both towers are added, as their figures are checked without a step in
    // between.
    state->currentLevel = c.level;
    Tower* statue = add_tower("statue");
    Tower* boss = add_tower("boss");
    EXPECT_EQ(statue->damage, c.tower_damage);
    EXPECT_EQ(statue->speed, c.speed);
    EXPECT_EQ(statue->tower_type, "normal");
    EXPECT_EQ(boss->damage, c.boss_damage);
    EXPECT_EQ(boss->health, c.boss_health);
    EXPECT_EQ(boss->play_idle, c.boss_look);
    EXPECT_TRUE(boss->is_in_group("boss"));
  }
  Tower* water = add_tower("water");
  EXPECT_EQ(water->tower_type, "water");
  ASSERT_TRUE(water->effects.freeze.has_value() == false) << "only a freezing slot carries a freeze";
}

TEST_F(TowerTest, TakesTheNearestCreepAndKeepsItUntilItLeaves) {
  Tower* tower = add_tower("statue");
  tower->time_glass = true;  // aims without firing
  // From the tower at y 500 this creep is 200 away, the next one 100 and the late one 20. The
  // middle one is taken first, so the test tells nearest from first added.
  creep_at_point({288, 700});
  Unit* near = creep_at_point({288, 600});
  step();
  step();
  EXPECT_EQ(tower->target.get(), near);
  Unit* nearer = creep_at_point({288, 520});
  step();
  step();
  EXPECT_EQ(tower->target.get(), near) << "a nearer creep does not displace the target";
  // Once the target is gone the choice is made afresh, and the creep at 20 wins over the one at
  // 200.
  near->queue_free();
  step();
  step();
  EXPECT_EQ(tower->target.get(), nearer);
}

TEST_F(TowerTest, AFirstAreaThatIsNoCreepMeansNoTarget) {
  Tower* tower = add_tower("statue");
  // The stranger arrives a step before the creep and is also nearer, 20 against 100. The tower
  // does not pass on to the creep behind it, so it ends with no target although one is in reach.
  auto* stranger = game->scenes()->add_child_new<engine::Area2D>("Stranger");
  stranger->collision_layer = collision::kSightBlue;
  stranger->position = {288, 520};
  stranger->add_child(engine::CollisionShape2D::circle(5));
  step();
  creep_at_point({288, 600});
  step();
  step();
  EXPECT_FALSE(tower->target);
}

TEST_F(TowerTest, ShotsBecomeBulletsThatHitTheirTargetLessRuneSevenThousandFive) {
  RuneRecord& rune = *state->runes.find(RuneId::TOWER_SHOT);
  rune.created = true;
  rune.level = AsciiNumber(10);
  add_tower("statue");
  auto creep = creep_of(1);
  // Without defence the loss equals the bullet's damage, and the large health keeps the creep
  // alive to be measured.
  creep->unit_params.stats.defense = 0;
  creep->unit_params.stats.health = 100000;
  auto* path = game->scenes()->add_child_new<engine::Path2D>("Path", std::vector<engine::Vector2>{{288, 300}, {288, 300}});
  Unit* target = path->add_child(std::move(creep));
  target->paralyzed = true;
  step(2);
  ASSERT_FALSE(bullets().empty());
  EXPECT_EQ(bullets().front()->target.get(), target);
  EXPECT_TRUE(bullets().front()->aimed());
  // With the two steps before, this makes 22, fewer than the 24 steps of a campaign tower's 0.4 s
  // interval, so a single bullet accounts for the loss. At 32.5 units a step it needs about seven
  // steps for the 200 units.
  step(20);
  // 181 / 100 is a whole division giving 1, so the rune takes 5; in reals it would take 9.05.
  EXPECT_EQ(target->health, 100000 - 176) << "181 less 10 × 0.5 × (181 / 100)";
}

TEST_F(TowerTest, APoisonedHitOnTheCampaignBossLeavesAStackThatTicksEveryThreeSeconds) {
  state->currentLevel = 40;
  Tower* boss = add_tower("boss");
  ASSERT_EQ(boss->health, 1600);
  boss->health -= 1000;  // the campaign level's own subtraction
  // Takes 500 at once, half of the hit, and leaves a stack that takes 500 more at each tick. The
  // health runs 1600, 600, 100, -400, -900, so ticks go on below zero.
  boss->take_damage(1000, false, true);
  EXPECT_EQ(boss->health, 100);
  ASSERT_EQ(boss->poison_stacks()->child_count(), 1u);
  // 2.9 s stops just short of the first tick, and the next 0.2 s carries the clock past 3 s.
  run_game_time(2.9, 1);
  EXPECT_EQ(boss->health, 100);
  run_game_time(0.2, 1);
  EXPECT_EQ(boss->health, -400);
  run_game_time(3, 1);
  EXPECT_EQ(boss->health, -900);
  EXPECT_EQ(boss->poison_stacks()->child_count(), 1u) << "a tick makes no stack";
}

TEST_F(TowerTest, ArenaFigures) {
  state->game_state = std::string(Constants::PLAYER_DUNGEON);
  auto tower = std::make_unique<Tower>();
  tower->type = "fire";
  tower->game_mode = std::string(Constants::PLAYER_DUNGEON);
  tower->level = 3;
  Tower* pvp_tower = game->scenes()->add_child(std::move(tower));
  EXPECT_EQ(pvp_tower->damage, 480);
  EXPECT_EQ(pvp_tower->tower_type, "fire");
  EXPECT_FALSE(pvp_tower->get_color_boss());

  auto boss = std::make_unique<Tower>();
  boss->type = "boss";
  boss->team = "red";
  boss->game_mode = std::string(Constants::PLAYER_DUNGEON);
  boss->player_dungeon_params = PvpDungeon{};
  boss->boss_params = PvpBossLevel{"manhammer", 2};
  Tower* pvp_boss = game->scenes()->add_child(std::move(boss));
  EXPECT_EQ(pvp_boss->damage, 15000 + 150 * 2);
  EXPECT_EQ(pvp_boss->health, 20000 + 200 * 2);
  EXPECT_EQ(pvp_boss->get_color_boss(), std::optional<std::string>("red"));
  EXPECT_EQ(pvp_boss->collision_mask, collision::kSightRed);
}

// Each fight's towers wait their own time between shots; an arena boss waits its catalogue row's.
TEST_F(TowerTest, FiringIntervalsByFight) {
  struct Case {
    const char* fight;
    std::string_view game_state;
    std::string_view game_mode;
    std::string type;
    double seconds;
  };
  // The campaign boss and the raid dragon share type and mode, so the game state alone separates
  // 0.4 from 0.16.
  const Case cases[] = {
      {"campaign tower", Constants::IDLE, Constants::DUNGEON, "statue", 0.4},
      {"campaign boss", Constants::IDLE, Constants::DUNGEON, "boss", 0.4},
      {"raid dragon", Constants::DRAGON_RAID, Constants::DUNGEON, "boss", 0.16},
      {"arena boss", Constants::BOSS_CHALLANGE, Constants::BOSS_CHALLANGE, "boss", 0.35},
      {"dungeon tower", Constants::PLAYER_DUNGEON, Constants::PLAYER_DUNGEON, "fire", 0.4},
  };
  // The arena boss takes its 0.35 from this selected row, so it is set before any tower is added.
  state->selected_boss = state->bosses.find("manhammer");
  for (const Case& c : cases) {
    state->game_state = std::string(c.game_state);
    auto tower = std::make_unique<Tower>();
    tower->type = c.type;
    tower->game_mode = std::string(c.game_mode);
    EXPECT_DOUBLE_EQ(game->scenes()->add_child(std::move(tower))->shot_frequency, c.seconds) << c.fight;
  }
}

// The own-dungeon screen shows a boss's health as the fight starts it; in the fight each heal adds a
// quarter of it with no cap, which is how a level-1 wizard of 50.50K reads 63.12K after one cast.
TEST_F(TowerTest, APvpWizardStartsAtItsDungeonFigureAndAHealTakesItPast) {
  state->game_state = std::string(Constants::PLAYER_DUNGEON);
  auto boss = std::make_unique<Tower>();
  boss->type = "boss";
  boss->team = "red";
  boss->game_mode = std::string(Constants::PLAYER_DUNGEON);
  boss->player_dungeon_params = PvpDungeon{};
  boss->player_dungeon_params->selected_boss = "wizard";
  boss->boss_params = PvpBossLevel{"wizard", 1};
  Tower* wizard = game->scenes()->add_child(std::move(boss));
  EXPECT_EQ(format_number(wizard->health), "50.50K");
  EXPECT_EQ(wizard->health, Global::calculate_boss_player_damage(state->bosses_stats.find("wizard")->health, 1));
  ASSERT_NE(wizard->get_node("Skills/SKILL_HEAL"), nullptr);
  // Stops at the first heal, because health then differs from the maximum. The cap of 3600 frames
  // ends the wait if no heal comes.
  for (int frame = 0; frame < 60 * 60 && wizard->health == wizard->max_health; ++frame) step();
  // 50500 and a quarter of it, 12625, make 63125; the last digit is not rounded up in the text.
  EXPECT_EQ(format_number(wizard->health), "63.12K");
  EXPECT_EQ(format_number(wizard->max_health), "50.50K");
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// However fast a shot flies and wherever its steps fall, it meets the creep in its way.
TEST_F(TowerTest, AFastBulletHitsEveryTime) {
  for (double speed : {1950.0, 2950.0, 11950.0}) {
    int hits = 0;
    for (int phase = 0; phase < 50; ++phase) {
      auto creep = creep_of(1);
      creep->unit_params.stats.defense = 0;
      auto* path = game->scenes()->add_child_new<engine::Path2D>("Path", std::vector<engine::Vector2>{{288, 300}, {288, 300}});
      Unit* target = path->add_child(std::move(creep));
      target->paralyzed = true;
      const Number health = target->health;
      TowerShot shot;
      // Each phase moves the muzzle on by a fiftieth of one step's flight, so the 50 phases spread
      // the bullet's stops over a whole step. At 11950 that step is about 199 units, enough to
      // jump over a creep if only the stops were tested.
      shot.muzzle = engine::Transform2D::from({288, 900 - phase * speed / 60 / 50}, 0, {1, 1});
      shot.speed = speed;
      shot.damage = 10;
      shot.tower_type = "normal";
      shot.target = target;
      game->_on_tower_shoot(shot);
      step(40);
      hits += target->health < health;
      // Takes the creep away with its path, so that the next phase has a single creep in the line
      // of fire.
      game->scenes()->remove_child(path);
    }
    EXPECT_EQ(hits, 50) << speed;
  }
}

}  // namespace
}  // namespace game
