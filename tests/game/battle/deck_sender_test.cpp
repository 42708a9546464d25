// The deck bar: countdowns, what a send asks of whom, the counts, the hold after a send and auto-send
// with the fast-forward charge its switch spends.

#include <gtest/gtest.h>

#include "engine/scene/timer.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_testing.h"
#include "game/battle/battle_hosts.h"
#include "game/battle/deck_sender.h"
#include "game/battle/unit_sender.h"
#include "game/state/constants.h"
#include "tests/game/game_tree_fixture.h"

namespace game {
namespace {

// A host that only notes what it is asked to send.
class SendRecorder : public engine::Control, public SendHost {
 public:
  // The group is the test's lever: whether a send reaches this recorder depends on the group it
  // joins and the game state the bar was built with.
  explicit SendRecorder(std::string_view group) : engine::Control("Host") { add_to_group(group); }
  void send_new_unit(std::int64_t unit_id) override { sent.push_back(unit_id); }
  std::vector<std::int64_t> sent;
};

// Holds one host with one bar beneath it. Each open_bar call points host and bar at the new pair,
// so sender(i) means a button of the latest bar.
class DeckSenderTest : public GameTreeTest {
 protected:
  // A bar for `deck` under a host of `group`, in game state `game_state`.
  DeckSender& open_bar(std::vector<std::int64_t> deck, std::string_view game_state = Constants::IDLE,
                       std::string_view group = "main") {
    // Deck and game state are filled in before add_deck_senders is handed the state, and values
    // changed in Units go in before open_bar for the same reason.
    state->deck = std::move(deck);
    state->game_state = std::string(game_state);
    host = tree.root()->add_child_new<SendRecorder>(group);
    bar = host->add_child_new<DeckSender>();
    bar->add_deck_senders(*state, false);
    step();
    return *bar;
  }
  // The at() call makes an index beyond the deck throw instead of reading past the end.
  UnitSender& sender(std::size_t i) const { return *bar->senders().at(i); }

  SendRecorder* host = nullptr;
  DeckSender* bar = nullptr;
};

// For a respawn time of 0.8 s the countdown is 0.8 * 2 / 3 = 0.5333, and with the creep 0.8 / 3 =
// 0.2667. The tolerance matches expected values rounded to four places.
TEST(UnitSenderRules, CountdownIsTwoThirdsOfTheRespawnTimeOrOneThirdWithCreep45) {
  struct Case {
    double respawn;
    bool pixie;
    double seconds;
  };
  for (const Case& c : {Case{0.8, false, 0.5333}, Case{0.8, true, 0.2667}, Case{0.5, false, 0.3333},
                        Case{0.5, true, 0.1667}})
    EXPECT_NEAR(UnitSender::countdown_seconds(c.respawn, c.pixie), c.seconds, 1e-4) << c.respawn << " " << c.pixie;
}

TEST_F(DeckSenderTest, EachDeckCreepGetsItsButtonInDeckOrderWithItsCountdown) {
  state->Units.find(2)->respawn_time = 0.8;
  // The ids run against their numeric order, so a bar that sorted its deck would fail here.
  open_bar({2, 1});
  ASSERT_EQ(bar->senders().size(), 2u);
  EXPECT_EQ(sender(0).unit_id, 2);
  EXPECT_EQ(sender(0).sprite_texture, "Sprites/Units/cards_image/slime.png");
  EXPECT_NEAR(sender(0).countdown_timer()->wait_time(), 0.5333, 1e-4);
  EXPECT_EQ(sender(0).get_node<engine::Label>("Total")->text, "10");
  EXPECT_FALSE(sender(0).send_button()->disabled);

  // Creep 45 shortens the countdown of the other creeps too: the button checked below is creep
  // 2's, down from 0.5333 to 0.2667.
  state->deck = {2, 45};
  auto* with_pixie = host->add_child_new<DeckSender>();
  with_pixie->add_deck_senders(*state, false);
  step();
  EXPECT_NEAR(with_pixie->senders()[0]->countdown_timer()->wait_time(), 0.2667, 1e-4);
}

TEST_F(DeckSenderTest, ASendAsksTheHostOfTheGameStateAndCountsDown) {
  open_bar({1, 2});
  // Two creeps with ten each make 20. One press takes one from its button and from the bar's total
  // alike.
  EXPECT_EQ(bar->get_units_remaining(), 20);
  ASSERT_TRUE(engine::ui_testing::press(sender(0).send_button()));
  EXPECT_EQ(host->sent, (std::vector<std::int64_t>{1}));
  EXPECT_EQ(bar->get_units_remaining(), 19);
  EXPECT_EQ(bar->total_unit, 19);
  EXPECT_EQ(sender(0).get_sent(), 1);
  EXPECT_TRUE(state->idle_auto_sending);

  struct Case {
    std::string_view state, group;
    bool spawns;
  };
  // In the last case the host gets nothing although the state is valid, yet the button still drops
  // from 10 to 9: a send is spent whether or not a host answers.
  for (const Case& c : {Case{Constants::BOSS_CHALLANGE, "boss_challenge", true},
                        Case{Constants::PLAYER_DUNGEON, "boss_challenge", true},
                        Case{Constants::DRAGON_RAID, "boss_challenge", false}}) {
    // The previous host leaves with its bar, so the next case has a single recorder in the tree.
    tree.root()->remove_child(host);
    open_bar({1}, c.state, c.group);
    sender(0).send();
    EXPECT_EQ(host->sent.size(), c.spawns ? 1u : 0u) << c.state;
    EXPECT_EQ(sender(0).get_remaining(), 9) << c.state;
  }
}

TEST_F(DeckSenderTest, APressHoldsEveryButtonForItsOwnFullCountdown) {
  state->Units.find(1)->respawn_time = 0.6;  // 0.4 s
  state->Units.find(2)->respawn_time = 1.2;  // 0.8 s
  open_bar({1, 2});
  ASSERT_TRUE(engine::ui_testing::press(sender(0).send_button()));
  EXPECT_TRUE(sender(1).send_button()->disabled) << "a ready button is held too";
  EXPECT_NEAR(sender(1).countdown_timer()->time_left(), 0.8, 0.02);
  // Fails only if the press is accepted and a second send also reaches the host, so an accepted
  // press without a send would pass.
  EXPECT_FALSE(engine::ui_testing::press(sender(1).send_button()) && host->sent.size() > 1);
  // The number of steps must end between 0.4 s and 0.8 s: the first button is ready again while
  // the second is still held.
  step(30);  // the first countdown has ended: the lock is off
  EXPECT_FALSE(state->idle_auto_sending);
  EXPECT_FALSE(sender(0).send_button()->disabled);
  EXPECT_TRUE(sender(1).send_button()->disabled);
  ASSERT_TRUE(engine::ui_testing::press(sender(0).send_button()));
  EXPECT_EQ(host->sent.size(), 2u);
}

TEST_F(DeckSenderTest, AnEmptyButtonStaysShutAndAutoSendNeverPicksIt) {
  // One creep leaves this button empty after its first send, while its neighbour still has ten to
  // give auto-send.
  state->Units.find(1)->wave_total = 1;
  open_bar({1, 2});
  state->idle_auto = true;
  step(600);
  EXPECT_EQ(sender(0).get_remaining(), 0);
  EXPECT_EQ(sender(0).get_node<engine::Label>("Total")->text, "0");
  EXPECT_TRUE(sender(0).send_button()->disabled);
  EXPECT_EQ(std::count(host->sent.begin(), host->sent.end(), 1), 1);
  EXPECT_EQ(sender(1).get_remaining(), 0) << "auto-send emptied the other button";
  EXPECT_EQ(bar->get_units_remaining(), 0);
}

TEST_F(DeckSenderTest, AutoSendWaitsForTheLockAndStopsWhenTheArenaHasAWinner) {
  open_bar({1, 2}, Constants::PLAYER_DUNGEON, "boss_challenge");
  state->idle_auto = true;
  sender(0).send();  // a send in flight: nothing else starts until a countdown ends
  step();
  EXPECT_EQ(host->sent.size(), 1u);
  step(60);
  // More than one send proves that auto-send was running. Without that check, the equality at the
  // end would also hold for a bar that never sends by itself.
  const std::size_t before = host->sent.size();
  EXPECT_GT(before, 1u);
  state->player_dungeon.victory = "blue";
  step(120);
  EXPECT_EQ(host->sent.size(), before);
}

// A charge is spent only when the press turns auto-send on with the toggle set, a charge left and
// no rebirth: 3 becomes 2. Turning it off gives nothing back, zero charges stay zero while the
// switch still goes on, and during a rebirth the press leaves it on.
TEST_F(DeckSenderTest, TheAutoSwitchAndItsFastForwardCharge) {
  struct Case {
    const char* name;
    std::int64_t charges;
    bool toggle, rebirth, auto_before;
    std::int64_t charges_after;
    bool auto_after;
  };
  const Case cases[] = {
      {"on, toggle on", 3, true, false, false, 2, true},
      {"off again", 2, true, false, true, 2, false},
      {"on, toggle off", 3, false, false, false, 3, true},
      {"on without charges", 0, true, false, false, 0, true},
      {"during a rebirth", 3, true, true, true, 3, true},
  };
  open_bar({1});
  // The cases share one bar, so the charge, toggle, rebirth and switch values are set afresh
  // before each press.
  for (const Case& c : cases) {
    state->fast_forward.quantity = c.charges;
    state->fast_forward_toggle = c.toggle;
    state->reborn.is_active = c.rebirth;
    state->idle_auto = c.auto_before;
    state->idle_auto_sending = true;  // keep auto-send from sending
    ASSERT_TRUE(engine::ui_testing::press(bar->auto_button())) << c.name;
    EXPECT_EQ(state->fast_forward.quantity, c.charges_after) << c.name;
    EXPECT_EQ(state->idle_auto, c.auto_after) << c.name;
    EXPECT_EQ(bar->auto_button()->texture_normal, c.auto_after ? DeckSender::kAutoOn : DeckSender::kAutoOff) << c.name;
  }
}

}  // namespace
}  // namespace game
