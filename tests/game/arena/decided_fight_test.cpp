// Whole fights played to their end by the decks alone: the boss challenge against the first boss
// and PVP fights against a stored opponent of the same catalogue, with default dungeons. A deck a
// player has when the boss challenge opens beats the first boss and a clearly weaker one loses;
// in PVP a much stronger deck wins, a much weaker one loses, and two similar decks mostly decide.

#include <gtest/gtest.h>

#include "engine/scene/node_ref.h"
#include "game/rewards/won_prize.h"
#include "tests/game/arena/arena_fixture.h"

namespace game {
namespace {

const std::vector<std::int64_t> kCommons = {1, 2, 3, 12};

class DecidedFightTest : public ArenaTest {
 protected:
  // The player's deck of `deck`, every card at creep level `level`, sent by the auto button.
  void own_deck(const std::vector<std::int64_t>& deck, std::int64_t level) {
    state->deck = deck;
    for (CreepRecord& creep : state->Units) {
      creep.is_on_deck = std::find(deck.begin(), deck.end(), creep.id) != deck.end();
      if (!creep.is_on_deck) continue;
      creep.own = true;
      creep.level = encrypt(level);
    }
    state->idle_auto = true;
  }

  // The boss challenge against Man Hammer until the boss falls or the loss overlay shows.
  bool boss_fight_won() {
    if (!open_boss("manhammer")) return false;
    engine::NodeRef<BossChallenge> fight(arena);
    for (int frame = 0; frame < 60 * 120 && fight && !arena->lost()->visible; ++frame) step();
    return !fight && in_hub<WonPrize>();
  }

  // A PVP fight until it is decided; `draws` random draws are spent first, so each run is another fight.
  std::string pvp_outcome(std::int64_t level, std::int64_t opponent_level, int draws = 0) {
    for (int i = 0; i < draws; ++i) state->random(0, 100);
    own_deck(kCommons, level);
    next_opponent_level = opponent_level;
    if (!open_pvp(kCommons, kCommons)) return "none";
    for (int frame = 0; frame < 60 * 120 && !state->player_dungeon.victory; ++frame) step();
    std::string outcome = state->player_dungeon.victory.value_or("none");
    arena->queue_free();
    step();
    return outcome;
  }

  // Sets the opponent's creep levels before the fight joins the tree.
  void prepare(BossChallenge& fight) override { fight.units_enemy = units_document(kCommons, next_opponent_level); }
  std::int64_t next_opponent_level = 1;
};

struct BossCase {
  const char* deck_name;
  std::vector<std::int64_t> deck;
  std::int64_t level;
  bool won;
};

TEST_F(DecidedFightTest, TheFirstBossFallsToAPlayersDeckAndBeatsAClearlyWeakerOne) {
  const BossCase cases[] = {
      {"four commons at level 30", kCommons, 30, true},
      {"three commons at level 20", {1, 2, 3}, 20, true},
      {"the starting Goblin alone at level 1", {1}, 1, false},
      {"the starting Goblin alone at level 10", {1}, 10, false},
  };
  for (const BossCase& c : cases) {
    SCOPED_TRACE(c.deck_name);
    state->bosses = default_boss_chain();
    own_deck(c.deck, c.level);
    EXPECT_EQ(boss_fight_won(), c.won);
    game->main_menu();
    step();
  }
}

TEST_F(DecidedFightTest, AMuchStrongerPvpDeckWinsAndAMuchWeakerOneLoses) {
  struct Case {
    std::int64_t level, opponent_level;
    std::string_view outcome;
  };
  for (const Case& c : {Case{30, 10, Constants::BLUE}, Case{10, 30, Constants::RED}, Case{100, 30, Constants::BLUE}}) {
    SCOPED_TRACE(std::to_string(c.level) + " against " + std::to_string(c.opponent_level));
    EXPECT_EQ(pvp_outcome(c.level, c.opponent_level), c.outcome);
  }
}

TEST_F(DecidedFightTest, BetweenTwoSimilarPvpDecksMostFightsAreDecidedEitherWay) {
  for (const std::int64_t level : {30, 100}) {
    SCOPED_TRACE("both at level " + std::to_string(level));
    int won = 0, lost = 0, drawn = 0;
    for (int fight = 0; fight < 6; ++fight) {
      const std::string outcome = pvp_outcome(level, level, fight);
      won += outcome == Constants::BLUE;
      lost += outcome == Constants::RED;
      drawn += outcome == "draw";
    }
    EXPECT_GT(won + lost, drawn * 2) << won << " won, " << lost << " lost, " << drawn << " drawn";
    EXPECT_GT(won, 0);
    EXPECT_GT(lost, 0);
  }
}

}  // namespace
}  // namespace game
