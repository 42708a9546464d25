// The potion bar on a campaign map: what it shows, how it slides, and what each drink does to the
// creeps and towers, pressed as a player would.

#include <gtest/gtest.h>

#include "engine/2d/path2d.h"
#include "engine/scene/timer.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/ui_testing.h"
#include "game/battle/damage_display.h"
#include "game/battle/potion_bar.h"
#include "tests/game/battle/battle_fixture.h"

namespace game {
namespace {

using engine::ui_testing::press;
using engine::ui_testing::press_within_one_frame;

// Drives a potion bar on an open campaign map and checks what a press changes in the shared state,
// in the creeps and towers, and on the bar itself. open_bar writes the potions into the state
// first, then adds the bar, steps once and presses its toggle, so that a test begins with the bar
// slid out. The test then presses a slot's button and reads the outcome from the state, a creep's
// figures or the button's timer. Durations are written as step counts, 60 to the second.
constexpr int kStepsPerSecond = 60;
// Steps given to the bar to finish a slide. The positions checked afterwards, 475 open and 585
// closed, are end points, so a longer slide needs a larger count here.
constexpr int kSlideSteps = 11;

class PotionBarTest : public BattleTest {
 protected:
  PotionBarTest() { open_map(1, 3); }

  // Equips the potions of `slots` with `quantity` each, then opens a bar and slides it out.
  PotionBar& open_bar(std::initializer_list<int> slots, std::int64_t quantity = 3) {
    // The state is filled before the bar is made, because the bar's visibility after one step
    // follows from it. With no slots the bar stays hidden and its toggle is not pressed.
    for (int slot : slots) {
      state->consumables[slot].is_equiped = true;
      state->consumables[slot].quantity = quantity;
    }
    bar = game->scenes()->add_child_new<PotionBar>();
    step();
    if (bar->visible) {
      EXPECT_TRUE(press(tree, "ShowConsumables", bar));
      step(kSlideSteps);
    }
    return *bar;
  }
  engine::BaseButton* button(int slot) const { return bar->button(slot); }
  engine::Timer* cooldown(int slot) const {
    // Relies on the timer being the button's last child. With another kind of node behind it the
    // cast gives null, and the callers use the result unchecked.
    return dynamic_cast<engine::Timer*>(button(slot)->get_child(button(slot)->child_count() - 1));
  }
  static Number shown(const Unit& creep) {
    const auto& numbers = creep.damage_holder()->children();
    // The newest number is the last child, and -1 stands for a creep that has shown none.
    return numbers.empty() ? Number(-1) : dynamic_cast<DamageDisplay*>(numbers.back())->damage;
  }

  PotionBar* bar = nullptr;
};

TEST_F(PotionBarTest, HiddenWithNoPotionEquipped) {
  EXPECT_FALSE(open_bar({}).visible);
}

TEST_F(PotionBarTest, OnlyEquippedPotionsCanBePressed) {
  open_bar({PotionBar::speed_potion_index});
  for (int slot = 0; slot < PotionBar::kPotions; ++slot) {
    SCOPED_TRACE(slot);
    const bool equipped = slot == PotionBar::speed_potion_index;
    EXPECT_EQ(button(slot)->disabled, !equipped);
    EXPECT_EQ(button(slot)->get_node<engine::Control>("Indicator")->visible, equipped);
    EXPECT_EQ(button(slot)->modulate.r, equipped ? 1 : 0);
  }
  EXPECT_EQ(button(PotionBar::speed_potion_index)->get_node<engine::Label>("Indicator/Quantity")->text, "3");
  // Stock alone must not be enough: this slot holds five potions but is not equipped, so the press
  // changes neither the creep's attack nor the count.
  state->consumables[PotionBar::attack_potion_index].quantity = 5;
  Unit* creep = send();
  const Number attack = creep->attack;
  press(button(PotionBar::attack_potion_index));
  EXPECT_EQ(creep->attack, attack);
  EXPECT_EQ(state->consumables[PotionBar::attack_potion_index].quantity, 5);
}

TEST_F(PotionBarTest, AnEmptyPotionDoesNothing) {
  open_bar({PotionBar::defense_potion_index}, 0);
  Unit* creep = send();
  const Number defense = creep->defense;
  // An equipped slot with nothing in it still accepts the press; it is the drink that does not
  // happen, so no boost, timer or flag follows.
  ASSERT_TRUE(press(button(PotionBar::defense_potion_index)));
  EXPECT_EQ(creep->defense, defense);
  EXPECT_TRUE(cooldown(PotionBar::defense_potion_index)->is_stopped());
  EXPECT_FALSE(state->active_consumables.defense_up);
}

TEST_F(PotionBarTest, HealthPotionHealsHurtCreepsUpToTheirMaximum) {
  open_bar({PotionBar::health_potion_index});
  Unit* full = send();
  Unit* hurt = send();
  hurt->max_health = 300;
  hurt->health = 250;
  // The heal is a share of the current health, not of the maximum: 250 gives 90, where 36 per cent
  // of 300 would give 108.
  ASSERT_TRUE(press(button(PotionBar::health_potion_index)));
  EXPECT_EQ(hurt->health, 300);
  EXPECT_EQ(shown(*hurt), 340) << "250 + int(250 x 0.36), shown whole though the cap cut it";
  EXPECT_EQ(shown(*full), -1) << "no number on a creep at full health";
  EXPECT_EQ(state->consumables[PotionBar::health_potion_index].quantity, 2);
}

TEST_F(PotionBarTest, ADoubleTapDrinksOnce) {
  open_bar({PotionBar::health_potion_index});
  send()->health = 1;
  ASSERT_TRUE(press_within_one_frame(*button(PotionBar::health_potion_index), 2));
  EXPECT_EQ(state->consumables[PotionBar::health_potion_index].quantity, 2);
}

TEST_F(PotionBarTest, TheTimeGlassStopsTheTowersForItsRunesSeconds) {
  state->runes.find(7019)->level = AsciiNumber(40);
  open_bar({PotionBar::time_glass_potion_index});
  ASSERT_TRUE(press(button(PotionBar::time_glass_potion_index)));
  for (Tower* tower : towers()) EXPECT_TRUE(tower->time_glass);
  // 2.1 s is 126 steps: after 124 the towers still stand, and two more release them. The 600 steps
  // that follow make 726, past the 720 of the 12 s cooldown, which outlasts the effect.
  step(static_cast<int>(2.1 * kStepsPerSecond) - 2);
  EXPECT_TRUE(towers().front()->time_glass);
  step(2);
  for (Tower* tower : towers()) EXPECT_FALSE(tower->time_glass) << "2.1 s";
  EXPECT_TRUE(button(PotionBar::time_glass_potion_index)->disabled);
  step(10 * kStepsPerSecond);
  EXPECT_FALSE(button(PotionBar::time_glass_potion_index)->disabled) << "12 s";
}

TEST_F(PotionBarTest, AttackBoostEndsForCreepsPresentAndStaysForCreepsSentAfter) {
  open_bar({PotionBar::attack_potion_index});
  // Out of the towers' reach, so that both creeps live through the boost.
  auto* far_path =
      game->scenes()->add_child_new<engine::Path2D>("FarPath", std::vector<engine::Vector2>{{0, 5000}, {9000, 5000}});
  const auto send_far = [&] { return far_path->add_child(creep_of(1)); };
  Unit* before = send_far();
  const Number base = before->default_attack;
  ASSERT_TRUE(press(button(PotionBar::attack_potion_index)));
  EXPECT_EQ(before->attack, base + base * 0.36);
  EXPECT_TRUE(state->active_consumables.attack_up);
  // Joins while attack_up is set and so starts with the boost in its attack. The expiry restores
  // the creep that was there at the drink and leaves this one raised.
  Unit* after = send_far();
  EXPECT_EQ(after->attack, base + base * 0.36);
  step(10 * kStepsPerSecond + 1);
  EXPECT_EQ(before->attack, base);
  EXPECT_EQ(after->attack, base + base * 0.36);
}

TEST_F(PotionBarTest, ACooldownShowsItsWholeSecondsAndItsShare) {
  open_bar({PotionBar::speed_potion_index});
  ASSERT_TRUE(press(button(PotionBar::speed_potion_index)));
  step();
  auto* bar_of_speed = button(PotionBar::speed_potion_index)->get_node<engine::ProgressBar>("Cooldown");
  EXPECT_TRUE(bar_of_speed->visible);
  // The whole division comes first, 100 / 15 = 6 and 6 × 14 = 84; the true share would be about
  // 93.
  EXPECT_EQ(bar_of_speed->value, 84) << "100 div 15, times 14 seconds left";
  EXPECT_EQ(bar_of_speed->get_node<engine::Label>("Label")->text, "14");
  step(15 * kStepsPerSecond);
  EXPECT_FALSE(bar_of_speed->visible);
}

TEST_F(PotionBarTest, SlidesOpenAndClosedAndTheLockDecidesTheNextBar) {
  open_bar({PotionBar::health_potion_index});
  EXPECT_EQ(button(0)->global_position().x, 475);
  EXPECT_EQ(bar->get_node<engine::Label>("ShowConsumables/Label")->text, "CLOSE");
  ASSERT_TRUE(press(tree, "ShowConsumables", bar));
  EXPECT_EQ(bar->get_node<engine::Label>("ShowConsumables/Label")->text, "OPEN");
  step(kSlideSteps);
  EXPECT_EQ(button(0)->global_position().x, 585);
  ASSERT_TRUE(press(tree, "Lock", bar));
  EXPECT_TRUE(state->keep_consumables_openned);
  step(kSlideSteps);
  EXPECT_EQ(button(0)->global_position().x, 585) << "the lock leaves this bar closed";
  bar->queue_free();
  // The lock is kept in the state, so it outlives the freed bar, and the next one slides out
  // without a press.
  auto* next = game->scenes()->add_child_new<PotionBar>();
  step(kSlideSteps + 1);
  EXPECT_TRUE(next->consumables_section);
  EXPECT_EQ(next->button(0)->global_position().x, 475);
}

}  // namespace
}  // namespace game
