// The mystic run in a headless tree: the opening, picks that spend coins and queue creeps, the
// boss's fall with the power-up choice taken once, the end test and the way out of the end panel,
// the menu's buttons, and a whole run to its end.

#include <gtest/gtest.h>

#include <set>

#include "engine/2d/path2d.h"
#include "engine/scene/node_ref.h"
#include "engine/scene/timer.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/ui_testing.h"
#include "game/battle/unit.h"
#include "game/mystic/mystic_layout.h"
#include "game/state/constants.h"
#include "tests/game/mystic/mystic_fixture.h"

namespace game {
namespace {

Unit* creep_on(engine::Node& path) {
  return path.child_count() ? dynamic_cast<Unit*>(path.get_child(path.child_count() - 1)) : nullptr;
}

TEST_F(MysticTest, ARunOpensWithItsCoinsItsFirstBossAndItsRoads) {
  Mystic& run = open_run();
  EXPECT_EQ(state->game_state, Constants::MYSTIC);
  EXPECT_EQ(run.rarity_coins, mystic::start_coins());
  EXPECT_TRUE(run.creeps_to_be_send.empty());
  EXPECT_EQ(run.interval_label()->text, "1.00");
  EXPECT_EQ(run.coin_label(0)->text, "x15");
  EXPECT_EQ(run.coin_label(3)->text, "x3");
  std::vector<std::int64_t> owned;
  for (const auto& offer : run.get_owned_creeps()) owned.push_back(offer.id);
  EXPECT_EQ(owned, (std::vector<std::int64_t>{1, 21, 22, 41}));  // in the table's order
  EXPECT_EQ(tree.nodes_in_group("path_mystic").size(), 3u);
  EXPECT_EQ(tree.nodes_in_group("dead_bodies_node").size(), 1u);
  ASSERT_TRUE(run.boss());
  EXPECT_EQ(run.boss()->level, 1);
  EXPECT_EQ(run.boss()->health, Number(1500));
  EXPECT_NEAR(run.boss()->cast_timer()->wait_time(), 1.485, 1e-9);

  // A second press of start opens no second run.
  menu->start_button()->pressed.emit();
  step();
  int runs = 0;
  for (engine::Node* child : menu->children()) runs += dynamic_cast<Mystic*>(child) != nullptr;
  EXPECT_EQ(runs, 1);
}

TEST_F(MysticTest, APickSpendsOneCoinQueuesItsCopiesAndTwoPressesInAFramePickOnce) {
  Mystic& run = open_run();
  run.mystic_powerup.find("rare")->second.level = 2;
  step(30);  // the cards' first draws
  CardToBeSelected* card = run.cards()[0];
  card->creep = {22, "rare", "", "Chicken"};
  card->set_buttom_image();
  step();
  ASSERT_FALSE(card->select_button()->disabled);
  ASSERT_TRUE(engine::ui_testing::press_within_one_frame(*card->select_button(), 2));
  EXPECT_EQ(run.rarity_coins.at("rare"), 4);
  EXPECT_EQ(run.creeps_to_be_send, (std::deque<std::int64_t>{22, 22, 22}));

  // The send timer empties the queue one creep a run, each carrying its own id and the power-ups.
  run.mystic_powerup.find("attack")->second.level = 1;
  step(30);  // the send timer's first run out
  EXPECT_EQ(run.creeps_to_be_send.size(), 2u);
  std::vector<Unit*> sent;
  for (engine::Node* path : tree.nodes_in_group("path_mystic"))
    if (Unit* creep = creep_on(*path)) sent.push_back(creep);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->id, 22);
  EXPECT_EQ(sent[0]->attack, Number(1785) + Number(1785) / 100 * 10);
}

TEST_F(MysticTest, ACardWithoutCoinsOfItsRarityIsGreyedAndTheLastCoinLeavesNothingToPick) {
  Mystic& run = open_run();
  step(30);
  run.rarity_coins = {{"common", 1}, {"uncommon", 0}, {"rare", 0}, {"legendary", 0}};
  CardToBeSelected& greyed = *run.cards()[1];
  greyed.creep = {21, "uncommon", "", "Goblin Rider"};
  greyed.set_buttom_image();
  CardToBeSelected& last = *run.cards()[0];
  last.creep = {1, "common", "", "Goblin"};
  last.set_buttom_image();
  step();
  EXPECT_TRUE(greyed.select_button()->disabled);
  EXPECT_TRUE(greyed.mark()->visible);
  EXPECT_FALSE(last.select_button()->disabled);

  ASSERT_TRUE(engine::ui_testing::press(last.select_button()));
  EXPECT_EQ(run.rarity_coins.at("common"), 0);
  EXPECT_EQ(last.creep.id, 0);  // the "nothing" offer
  step(static_cast<int>(mystic_layout::kCardRefresh * 60) + 5);
  EXPECT_TRUE(last.select_button()->disabled);
  EXPECT_EQ(greyed.creep.id, 21);  // no card draws again
  EXPECT_FALSE(greyed.refresh_bar()->visible);
  // A press of the disabled card, or a spend with no coin, changes nothing.
  EXPECT_FALSE(run.spent_coins("common"));
  EXPECT_EQ(run.rarity_coins.at("common"), 0);
}

TEST_F(MysticTest, CoinsOnlyOfUnownedRaritiesOfferNothingAndTheRunEnds) {
  for (CreepRecord& record : state->Units) record.own = record.id == 1;
  Mystic& run = open_run();
  run.rarity_coins = {{"common", 0}, {"uncommon", 0}, {"rare", 4}, {"legendary", 2}};
  step(static_cast<int>(mystic_layout::kCardRefresh * 60) + 5);
  for (CardToBeSelected* card : run.cards()) {
    EXPECT_EQ(card->creep.id, 0);
    EXPECT_TRUE(card->select_button()->disabled);
  }
  EXPECT_TRUE(run.ended());
  EXPECT_TRUE(run.end_note()->visible) << "the panel says why coins are left";
  EXPECT_EQ(run.end_note()->text, "Coins are left, but you own no creep of their rarity to send with them.");
}

// Coins of a rarity the player owns a creep of keep the run going, even with none of the others.
TEST_F(MysticTest, CoinsThatCanStillBeSpentKeepTheRunGoing) {
  Mystic& run = open_run();
  run.rarity_coins = {{"common", 0}, {"uncommon", 14}, {"rare", 8}, {"legendary", 5}};
  step(static_cast<int>(mystic_layout::kCardRefresh * 60) + 5);
  EXPECT_FALSE(run.ended());
  for (CardToBeSelected* card : run.cards()) EXPECT_NE(card->creep.rarity, "common");
}

// The end panel leads back to the mystic menu, by its Close or by the back request.
TEST_F(MysticTest, TheEndPanelLeadsBackToTheMenuByItsCloseOrTheBackRequest) {
  for (bool by_back : {false, true}) {
    Mystic& run = open_run();
    run.rarity_coins = {{"common", 0}, {"uncommon", 0}, {"rare", 0}, {"legendary", 0}};
    step(2);
    ASSERT_TRUE(run.ended());
    EXPECT_FALSE(run.end_note()->visible) << "no coin is left to explain";
    engine::NodeRef<Mystic> left(&run);
    if (by_back)
      engine::ui_testing::request_back(tree);
    else
      ASSERT_TRUE(engine::ui_testing::press(run.end_close()));
    step();
    EXPECT_FALSE(left) << (by_back ? "back request" : "Close");
    EXPECT_EQ(menu->run(), nullptr);
    ASSERT_TRUE(engine::ui_testing::press(menu->start_button()));
    ASSERT_NE(menu->run(), nullptr) << "a new run can start";
    game->main_menu();
    step();
  }
}

// A back request during a run that goes on leaves the run alone.
TEST_F(MysticTest, TheBackRequestLeavesARunningRunAlone) {
  Mystic& run = open_run();
  engine::ui_testing::request_back(tree);
  step();
  EXPECT_EQ(menu->run(), &run);
}

TEST_F(MysticTest, TheMenusOtherButtonsLeadToTheCreepsTheLeaderboardsAndTheDrops) {
  open_run();
  game->main_menu();
  step();
  auto* hub = tree.first_in_group<GameModes>(GameModes::kGroup);
  ASSERT_TRUE(hub);
  hub->mystic().button->pressed.emit();
  step();
  for (engine::Node* node : game->scenes()->children())
    if (auto* found = dynamic_cast<MysticSelectScreen*>(node); found && !found->is_queued_for_deletion()) menu = found;
  ASSERT_TRUE(menu);
  ASSERT_TRUE(engine::ui_testing::press(menu->drops_button()));
  EXPECT_TRUE(menu->drops_panel()->visible);
  const char* counts[] = {"x5", "x4", "x3", "x2"};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(menu->drops_panel()->get_node<engine::Label>("Count" + std::to_string(i))->text, counts[i]);
  ASSERT_TRUE(engine::ui_testing::press(menu->drops_panel()->get_node<engine::Button>("Close")));
  EXPECT_FALSE(menu->drops_panel()->visible);
  ASSERT_TRUE(engine::ui_testing::press(menu->drops_button()));
  engine::ui_testing::request_back(tree);
  step();
  EXPECT_FALSE(menu->drops_panel()->visible) << "the back request closes the drops as their Close does";

  ASSERT_TRUE(engine::ui_testing::press(menu->leaderboard_button()));
  step();
  EXPECT_NE(menu->get_node<engine::Node>("Raking"), nullptr);
  menu->get_node<engine::Node>("Raking")->queue_free();
  step();

  ASSERT_TRUE(engine::ui_testing::press(menu->blacksmith_button()));
  step();
  EXPECT_EQ(state->game_state, Constants::BLACKSMITH);
  EXPECT_EQ(state->last_screen, "CREEPS_BUTTON");
  bool creeps_screen = false;
  for (engine::Node* node : game->scenes()->children())
    creeps_screen |= node->name() == "CreepInfo" && !node->is_queued_for_deletion();
  EXPECT_TRUE(creeps_screen);
}

TEST_F(MysticTest, TheBossWaitsForACreepAndAttacksEveryCastTimeAfterwards) {
  Mystic& run = open_run();
  MysticBoss& boss = *run.boss();
  step(5 * 60);
  EXPECT_FALSE(boss.attack);
  const auto circles = [&boss] {
    int count = 0;
    for (engine::Node* child : boss.children()) count += child->name() == "BossDamageMystic" && !child->is_queued_for_deletion();
    return count;
  };
  EXPECT_EQ(circles(), 0);  // the opening wipe is gone and no circle came since

  run.creeps_to_be_send.push_back(1);  // a goblin, too weak to fell the boss
  step(6 * 60);
  ASSERT_EQ(run.boss(), &boss);
  EXPECT_TRUE(boss.attack);
  EXPECT_TRUE(tree.nodes_in_group("Creeps").empty());
  step(5 * 60);  // no creep near, and still it casts
  EXPECT_EQ(circles(), 1);
}

TEST_F(MysticTest, ACreepReachingTheBossIsUsedUpAndTakesItsAttackFromTheBossHealth) {
  Mystic& run = open_run();
  step(150);  // past the opening wipe
  MysticBoss& boss = *run.boss();
  auto creep = std::make_unique<Unit>();
  creep->unit_params = *state->Units.find(1);
  creep->id = 1;
  auto* path = dynamic_cast<engine::Path2D*>(tree.nodes_in_group("path_mystic")[1]);
  Unit* sent = path->add_child(std::move(creep));
  sent->attack = 400;
  sent->set_offset(path->length() - 20);
  step(3);
  EXPECT_TRUE(tree.nodes_in_group("Creeps").empty());
  EXPECT_EQ(boss.health, Number(1100));
  EXPECT_NEAR(boss.health_bar()->value, 1100.0 / 1500 * 100, 1e-9);
}

TEST_F(MysticTest, AFallenBossPaysCoinsAndOffersThreePowerUpsTakenOnce) {
  Mystic& run = open_run();
  step(30);
  kill_boss(run);
  EXPECT_TRUE(tree.paused());
  EXPECT_TRUE(run.power_up_panel()->visible);
  EXPECT_FALSE(run.boss());
  EXPECT_EQ(run.rarity_coins, (mystic::RarityCoins{{"common", 20}, {"uncommon", 14}, {"rare", 8}, {"legendary", 5}}));
  const std::vector<MysticPowerUp*> choices = run.choices();
  ASSERT_EQ(choices.size(), 3u);
  std::set<std::string> keys;
  for (MysticPowerUp* choice : choices) keys.insert(choice->type);
  EXPECT_EQ(keys.size(), 3u);
  EXPECT_FALSE(choices[0]->text_label()->text.empty());
  EXPECT_FALSE(run.ended());  // a choice pending is no end

  const std::string picked = choices[0]->type;
  const std::string other = choices[1]->type;
  // Both pressed in one frame: the first is taken, the second finds no choice open.
  choices[0]->pressed.emit();
  choices[1]->pressed.emit();
  step();
  EXPECT_FALSE(tree.paused());
  EXPECT_EQ(run.mystic_powerup.at(picked).level, 1);
  EXPECT_EQ(run.mystic_powerup.at(other).level, 0);
  EXPECT_FALSE(run.power_up_panel()->visible);
  ASSERT_TRUE(run.boss());
  EXPECT_EQ(run.boss()->level, 2);
  EXPECT_EQ(run.current_boss_level, 2);
}

TEST_F(MysticTest, PowerUpsRaisedAtAChoiceActOnTheVeryNextBossAndTheSendInterval) {
  Mystic& run = open_run();
  kill_boss(run);
  run.mystic_powerup.find("countdown_time")->second.level = 9;
  run.mystic_powerup.find("boss_health")->second.level = 1;
  ASSERT_TRUE(run.increment_power_up(run.choices()[0]->type));
  tree.set_paused(false);
  step();
  const std::int64_t countdown = run.mystic_powerup.at("countdown_time").level;
  const std::int64_t weaker = run.mystic_powerup.at("boss_health").level;
  EXPECT_EQ(run.interval_label()->text, mystic::two_decimals(1.0 - 0.01 * double(countdown)));
  EXPECT_NEAR(run.send_timer()->wait_time(), 1.0 - 0.01 * double(countdown), 1e-9);
  ASSERT_TRUE(run.boss());
  EXPECT_EQ(run.boss()->health, Number(6000 - 6000 / 100 * 5 * weaker));  // 5,700 at level 1
}

TEST_F(MysticTest, TheEndNeedsNoCoinNoQueueNoCreepAndAStandingBoss) {
  Mystic& run = open_run();
  step(30);
  run.rarity_coins = {{"common", 0}, {"uncommon", 0}, {"rare", 0}, {"legendary", 0}};
  run.creeps_to_be_send.push_back(1);
  step(2);
  EXPECT_FALSE(run.ended());  // something is queued
  run.creeps_to_be_send.clear();
  MysticBoss* boss = run.boss();
  boss->take_damage(boss->health);  // a dying boss is not standing
  step(2);
  EXPECT_FALSE(run.ended());
  step(static_cast<int>(mystic_layout::kBossDeath * 60) + 2);
  EXPECT_FALSE(run.ended());  // the choice is open
  ASSERT_TRUE(run.increment_power_up(run.choices()[0]->type));
  tree.set_paused(false);
  run.rarity_coins = {{"common", 0}, {"uncommon", 0}, {"rare", 0}, {"legendary", 0}};
  step(2);
  EXPECT_TRUE(run.ended());
  EXPECT_TRUE(run.end_panel()->visible);
  step(60);
  EXPECT_TRUE(run.ended());  // nothing hides it again
}

TEST_F(MysticTest, LeavingDuringTheChoiceLeavesTheGameRunning) {
  Mystic& run = open_run();
  kill_boss(run);
  ASSERT_TRUE(tree.paused());
  game->main_menu();
  step(2);
  EXPECT_FALSE(tree.paused());
  EXPECT_TRUE(tree.nodes_in_group("Mystic").empty());
  EXPECT_TRUE(tree.first_in_group<GameModes>(GameModes::kGroup));
}

// What a run left when it ended, to compare two runs.
struct RunResult {
  std::int64_t bosses = 0, souls = 0, steps = 0;
  mystic::RarityCoins coins;
  std::map<std::string, std::int64_t> levels;
  bool operator==(const RunResult&) const = default;
};

// A fresh tree of its own for each run, so two runs can be compared.
class MysticPlayer : public MysticTest {
 public:
  void TestBody() override {}

  // Plays a run as a steady player would: a pick every 20 physics steps on the first card that can
  // be picked, the first power-up of each choice. Everything happens on physics steps, so the time
  // scale changes only how many of them a frame runs.
  RunResult play_to_end(double scale) {
    Mystic& run = open_run();
    tree.set_time_scale(scale);
    std::int64_t steps = 0;
    tree.physics_step_done.connect([&] {
      ++steps;
      if (run.ended()) return;
      if (run.choice_open()) {
        if (steps % 2 == 0) run.choices().front()->pressed.emit();
        return;
      }
      if (steps % 20 != 0) return;
      for (CardToBeSelected* card : run.cards())
        if (!card->select_button()->disabled) {
          card->select_button()->pressed.emit();
          break;
        }
    });
    const std::int64_t souls = state->get_soul();
    for (int frame = 0; frame < 60 * 60 * 20 && !run.ended(); ++frame) step();
    EXPECT_TRUE(run.ended());
    RunResult result{run.current_boss_level - 1, state->get_soul() - souls, steps, run.rarity_coins, {}};
    for (const auto& [key, record] : run.mystic_powerup) result.levels[key] = record.level;
    EXPECT_EQ(mystic::spendable_coins(run.rarity_coins, run.get_owned_creeps()), 0);
    return result;
  }
};

TEST(MysticWholeRun, ARunPlaysToItsEndAndEndsTheSameAtTimeScaleOneAndTwo) {
  const RunResult at_one = MysticPlayer().play_to_end(1);
  const RunResult at_two = MysticPlayer().play_to_end(2);
  EXPECT_GT(at_one.bosses, 0);
  EXPECT_GT(at_one.souls, 0);
  EXPECT_EQ(at_one.bosses, at_two.bosses);
  EXPECT_EQ(at_one.souls, at_two.souls);
  EXPECT_EQ(at_one.coins, at_two.coins);
  EXPECT_EQ(at_one.levels, at_two.levels);
}

}  // namespace
}  // namespace game
