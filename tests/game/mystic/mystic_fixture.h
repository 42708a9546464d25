#pragma once
// A mystic run as the player reaches it: the shell, the hub's mystic entry, the mystic menu and its
// start button, with four owned creeps of the four rarities.

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/button.h"
#include "game/modes/game_modes.h"
#include "game/mystic/card_to_be_selected.h"
#include "game/mystic/mystic.h"
#include "game/mystic/mystic_boss.h"
#include "game/mystic/mystic_power_up.h"
#include "game/mystic/mystic_select_screen.h"
#include "tests/game/battle/battle_fixture.h"

namespace game {

// Goblin, Goblin Rider, Chicken and Goblin Assassin: one creep of each rarity, none of an element.
inline constexpr std::int64_t kOwnedIds[] = {1, 21, 22, 41};

class MysticTest : public BattleTest {
 protected:
  MysticTest() {
    for (CreepRecord& record : state->Units) record.own = false;
    for (std::int64_t id : kOwnedIds) state->Units.find(id)->own = true;
  }

  // The hub's mystic entry, then the menu's start button.
  Mystic& open_run() {
    auto* hub = tree.first_in_group<GameModes>(GameModes::kGroup);
    EXPECT_TRUE(hub);
    hub->mystic().button->pressed.emit();
    step();
    for (engine::Node* node : game->scenes()->children())
      if (auto* found = dynamic_cast<MysticSelectScreen*>(node)) menu = found;
    EXPECT_TRUE(menu);
    menu->start_button()->pressed.emit();
    step();
    Mystic* run = menu->run();
    EXPECT_TRUE(run);
    return *run;
  }

  // The boss's death timer run out: the choice is open and the tree paused.
  void kill_boss(Mystic& run) {
    MysticBoss* boss = run.boss();
    ASSERT_TRUE(boss);
    boss->take_damage(boss->health);
    boss->death_timer()->start(0.01);
    step(2);
  }

  MysticSelectScreen* menu = nullptr;
};

}  // namespace game
