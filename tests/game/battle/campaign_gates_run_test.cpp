// The starting one-kind deck (the Goblin's ten sends a stage) plays every stage from 1-1 to 20-5
// through the real stage flow, auto-send on, with the Goblin far above the towers, so the gates
// are all that stands in its way: every stage is won, every gate that stands breaks, and no stage
// is retried while a creep still walks.

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/scene/node_ref.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_testing.h"
#include "game/battle/campaign_level.h"
#include "game/battle/deck_sender.h"
#include "game/battle/gates.h"
#include "game/battle/level_transition.h"
#include "tests/game/battle/battle_fixture.h"

namespace game {
namespace {

constexpr std::int64_t kGoblin = 1;  // the starting creep: ten sends a stage
constexpr std::int64_t kLastLevel = 20;
constexpr int kStepsPerFrame = 14;
constexpr std::int64_t kCreepLevel = 300;  // no tower of these levels hurts it
constexpr int kFramesPerStage = 2'000;     // over 7 minutes of game time

struct StagePlay {
  std::int64_t level = 0, stage = 0;
  bool won = false, retried = false;
  std::int64_t walking_at_retry = 0;
  int gates_standing = 0, gates_left = 0;  // gates on the map, and those left unbroken
};

std::ostream& operator<<(std::ostream& out, const StagePlay& p) {
  return out << p.level << "-" << p.stage << (p.won ? " won" : p.retried ? " retried" : " unended") << ", "
             << p.gates_left << " of " << p.gates_standing << " gates unbroken";
}

class CampaignGatesRun : public BattleTest {
 public:
  void TestBody() override {}

  StagePlay play(std::int64_t level, std::int64_t stage) {
    StagePlay play{level, stage};
    state->deck = {kGoblin};
    state->Units.find(kGoblin)->level = encrypt(kCreepLevel);
    state->currentLevel = level;
    state->current_sub_level = stage;
    state->last_sub_level = stage - 1;
    state->game_state = std::string(Constants::IDLE);  // as the hub's campaign button leaves it
    game->new_map();
    engine::NodeRef<Main> main_level(tree.first_in_group<Main>("main"));
    if (!main_level.get()) return play;
    // A level freed meanwhile had ended: the next map or the retry took its place.
    const auto ended = [&main_level] { return !main_level.get() || main_level->ended(); };
    // The retry's transition joins the shell while the stage's creeps are still in the tree.
    const auto added = tree.node_added.connect([&](engine::Node* node) {
      auto* transition = dynamic_cast<LevelTransition*>(node);
      if (!transition) return;
      play.retried = transition->is_retrying;
      if (play.retried) play.walking_at_retry = walking_creeps();
    });
    const double frame = kStepsPerFrame * engine::SceneTree::kPhysicsStep;
    services.step(1, frame);
    // The gates standing once the map has started (those below their level have gone), and the
    // health each was last seen with.
    std::vector<std::pair<engine::NodeRef<Gates>, std::int64_t>> gates;
    for (engine::Node* child : main_level->map()->children())
      if (auto* gate = dynamic_cast<Gates*>(child); gate && !gate->is_queued_for_deletion())
        gates.emplace_back(engine::NodeRef<Gates>(gate), gate->health);
    EXPECT_TRUE(state->idle_auto || engine::ui_testing::press(main_level->deck()->auto_button()));
    const auto stepped = tree.physics_step_done.connect([&] {
      for (auto& [gate, health] : gates)
        if (gate.get()) health = gate->health;
    });
    for (int i = 0; i < kFramesPerStage && !ended(); ++i) services.step(1, frame);
    tree.physics_step_done.disconnect(stepped);
    play.won = ended() && !play.retried;
    play.gates_standing = int(gates.size());
    for (const auto& [gate, health] : gates) play.gates_left += health > 0;
    game->main_menu();  // leaves the prize screen or the transition; the map goes with the stage
    services.step(1, frame);
    tree.node_added.disconnect(added);
    return play;
  }

 private:
  std::int64_t walking_creeps() const {
    std::int64_t walking = 0;
    for (engine::Node* node : tree.nodes_in_group("Creeps"))
      if (auto* creep = dynamic_cast<Unit*>(node); creep && !creep->has_left_stage()) ++walking;
    return walking;
  }
};

TEST(CampaignGatesRunTest, TheStartingDeckGetsPastEveryGateOfTheFirstTwentyLevels) {
  CampaignGatesRun run;
  int gates = 0;
  for (std::int64_t level = 1; level <= kLastLevel; ++level) {
    for (std::int64_t stage = 1; stage <= LevelMapHandler::kStages; ++stage) {
      const StagePlay play = run.play(level, stage);
      SCOPED_TRACE(testing::Message() << play);
      EXPECT_TRUE(play.won) << "the gates leave the deck its five arrivals, or the boss its hits";
      EXPECT_EQ(play.gates_left, 0) << "the deck gets past every gate";
      EXPECT_EQ(play.walking_at_retry, 0) << "no retry while creeps walk";
      gates += play.gates_standing;
    }
  }
  EXPECT_GT(gates, 0) << "the maps hold gates in these levels";
}

}  // namespace
}  // namespace game
