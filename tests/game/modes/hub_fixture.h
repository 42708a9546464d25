#pragma once
// The mode hub as the main menu opens it inside the shell, and the boss chains set up for a case.

#include <cstddef>

#include "game/modes/game_modes.h"
#include "game/state/utils.h"
#include "tests/game/battle/battle_fixture.h"

namespace game {

class HubTest : public BattleTest {
 protected:
  GameModes& open_hub() {
    game->main_menu();
    step();
    GameModes* hub = game->scenes()->get_node<GameModes>("GameModes");
    EXPECT_TRUE(hub);
    return *hub;
  }

  // The first `count` bosses of the chain beaten (and the one after them unlocked).
  static void beat_first(BossChain& chain, std::size_t count) {
    for (std::size_t i = 0; i < kBossCount; ++i) {
      chain[i].completed = i < count;
      chain[i].enable = i <= count;
    }
  }

  void set_wins_today(std::size_t index, std::int64_t wins) { state->daily_bosses[index] = Utils::encrypt(wins); }
};

}  // namespace game
