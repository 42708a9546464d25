// Spending and receiving: balances, lifetime tracking, quest progress and the pop-ups.

#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "game/state/resource_popups.h"
#include "state_fixture.h"

namespace game {
namespace {

// Drives the spend and receive calls of Global and checks what each one leaves behind: the
// encrypted balance, the lifetime counters in `track`, the daily quest progress and a pop-up added
// as a child of the state. Balances move by whole numbers while the counters keep the exact
// amount, so many cases compare the two. Pop-ups live until frames are stepped, which lets a test
// count them right after the calls.
class WalletTest : public StateTest {
 protected:
  // Walks the direct children of the state in order and keeps those of the wanted type, so front()
  // is the one added first. The pointers are borrowed and dangle once a step has freed the pop-up.
  template <class Popup>
  std::vector<Popup*> popups() const {
    std::vector<Popup*> out;
    for (engine::Node* child : state->children())
      if (auto* popup = dynamic_cast<Popup*>(child)) out.push_back(popup);
    return out;
  }
  // Labels of a pop-up that are shown, by name, with their texts.
  static std::vector<std::pair<std::string, std::string>> shown(const ResourcePopup& popup) {
    std::vector<std::pair<std::string, std::string>> out;
    // A pop-up has four label places. Hidden ones are skipped, so the result lists the visible
    // ones in place order.
    for (std::size_t place = 0; place < 4; ++place) {
      const engine::Label* label = popup.label(place);
      if (label->visible) out.emplace_back(label->name(), label->text);
    }
    return out;
  }
};

TEST_F(WalletTest, SpendingFloorsAtZeroAndCountsTheWholeAmount) {
  // Pointers to members let one loop run all four currencies: `spend` picks the method and
  // `balance` the field it must lower.
  struct Case {
    const char* name;
    void (Global::*spend)(Number);
    AsciiNumber PlayerResources::*balance;
    const char* resource;
    std::int64_t held;
    Number amount;
    std::int64_t left;
    Number spent;
  };
  // `left` and `spent` part ways on purpose. Spending 150 of 100 gold leaves 0 but counts 150;
  // spending 2.5 of 10 gems lowers the balance by 2 to 8 but counts 2.5.
  const Case cases[] = {
      {"more gold than held", &Global::spend_player_gold, &PlayerResources::gold, "gold", 100, 150, 0, 150},
      {"exactly the souls held", &Global::spend_player_souls, &PlayerResources::soul, "soul", 80, 80, 0, 80},
      {"some blood", &Global::spend_player_blood, &PlayerResources::blood, "blood", 100, 30, 70, 30},
      {"a real amount of gems", &Global::spend_player_gems, &PlayerResources::gem, "gem", 10, 2.5, 8, 2.5},
  };
  for (const Case& c : cases) {
    // Balances are held encrypted, so a plain number has to pass through encrypt() here and
    // decrypt() on reading. Writing the field directly sets up the row without the tracking and
    // pop-up of a receive call.
    state->player_resources.*c.balance = encrypt(c.held);
    state->track.find(c.resource)->spent = 0;
    (state->*c.spend)(c.amount);
    EXPECT_EQ(decrypt(state->player_resources.*c.balance), c.left) << c.name;
    EXPECT_EQ(state->track.find(c.resource)->spent, c.spent) << c.name;
  }
  // One pop-up per row: no frame has been stepped, so none has been freed yet.
  EXPECT_EQ(popups<SpentResource>().size(), 4u);
}

TEST_F(WalletTest, SpendPopupShowsTheAmountAskedAndAFloatingText) {
  state->player_resources.gold = encrypt(100);
  state->spend_player_gold(150);
  ASSERT_EQ(popups<SpentResource>().size(), 1u);
  SpentResource& popup = *popups<SpentResource>().front();
  EXPECT_EQ(shown(popup), (std::vector<std::pair<std::string, std::string>>{{"Gold", "150"}}));
  auto* floating = popup.find_child("FloatingText", false);
  ASSERT_NE(floating, nullptr);
  EXPECT_EQ(static_cast<FloatingText*>(floating)->text(), "150");
  // The floating text starts at the position of the label in place 1.
  EXPECT_EQ(static_cast<FloatingText*>(floating)->position, popup.label(1)->position());
}

TEST_F(WalletTest, SpendPopupOfNothingShowsNothing) {
  // spent_resource_visual only builds the pop-up. Moving it into add_child hands it to the state
  // and leaves `popup` empty, so the checks go through the returned pointer.
  auto popup = state->spent_resource_visual(0, 0, 0, 0);
  SpentResource* added = state->add_child(std::move(popup));
  EXPECT_TRUE(shown(*added).empty());
  EXPECT_EQ(added->find_child("FloatingText", false), nullptr);
}

TEST_F(WalletTest, SpendPopupWithSeveralAmountsFloatsTheLast) {
  // Two amounts are not zero, so two labels show, but there is a single floating text and it
  // carries the later amount, 20.
  SpentResource* added = state->add_child(state->spent_resource_visual(1500, 0, 20, 0));
  auto* floating = static_cast<FloatingText*>(added->find_child("FloatingText", false));
  ASSERT_NE(floating, nullptr);
  EXPECT_EQ(floating->text(), "20");
  EXPECT_EQ(shown(*added).size(), 2u);
}

TEST_F(WalletTest, ReceivingAddsTracksAndReportsQuests) {
  // The flag tells where the amount came from: true counts it under `shop`, false under `drop`.
  // Both reach the balance, 1500 + 500 = 2000.
  state->receive_gold(1500, false);
  state->receive_gold(500, true);
  state->receive_souls(300, false);
  state->receive_blood(40, true);
  EXPECT_EQ(state->get_gold(), 2000);
  EXPECT_EQ(state->get_soul(), 300);
  EXPECT_EQ(state->get_blood(), 40);
  EXPECT_EQ(state->track.find("gold")->drop, 1500);
  EXPECT_EQ(state->track.find("gold")->shop, 500);
  EXPECT_EQ(state->track.find("blood")->shop, 40);
  Quests& quest_store = quests(services.tree);
  // Quest progress counts both sources, so it matches the full 2000 and not just the 1500 dropped.
  EXPECT_EQ(quest_store.daily.quests.find("collect_golds")->current, 2000);
  EXPECT_EQ(quest_store.daily.quests.find("collect_souls")->current, 300);
  EXPECT_EQ(popups<GainResource>().size(), 4u);
}

TEST_F(WalletTest, RealAmountsMoveBalancesByTheirWholePart) {
  // The fraction is cut off, not rounded: 3.9 adds 3 to the balance while the counter keeps 3.9.
  state->receive_gold(3.9, false);
  EXPECT_EQ(state->get_gold(), 3);
  EXPECT_EQ(state->track.find("gold")->drop, 3.9);
  state->receive_gems(2.5, false);
  EXPECT_EQ(state->get_gems(), 2);
  EXPECT_EQ(state->daily_gem_droped, 2.5);
}

TEST_F(WalletTest, DailyGemCountTakesOnlyPlayGems) {
  struct Case {
    const char* name;
    bool shop, gift;
    Number counted;
  };
  const Case cases[] = {{"play", false, false, 5}, {"gift", false, true, 0}, {"shop", true, false, 0}};
  for (const Case& c : cases) {
    // Only the daily count is cleared for each row; the lifetime counters run on through all
    // three.
    state->daily_gem_droped = 0;
    state->receive_gems(5, c.shop, c.gift);
    EXPECT_EQ(state->daily_gem_droped, c.counted) << c.name;
  }
  // A gift is tracked as a drop although the daily count ignores it: play 5 + gift 5 = 10 dropped,
  // against 5 from the shop.
  EXPECT_EQ(state->track.find("gem")->shop, 5);
  EXPECT_EQ(state->track.find("gem")->drop, 10);
}

TEST_F(WalletTest, DragonStonesAndFastForwardShowNoPopup) {
  state->receive_dragon_stone(12);
  state->receive_fast_forward(3);
  EXPECT_EQ(state->get_dragon_stone(), 12);
  EXPECT_EQ(state->fast_forward.quantity, 3);
  // Counting all children, and not one pop-up type, rules out a pop-up of either kind.
  EXPECT_EQ(state->child_count(), 0u);
}

TEST_F(WalletTest, SufficiencyTests) {
  state->player_resources.gold = encrypt(100);
  state->player_resources.soul = encrypt(10);
  EXPECT_TRUE(state->do_player_have_enough_gold(100));
  EXPECT_FALSE(state->do_player_have_enough_gold(101));
  // The amount is compared uncut: 10 souls do not cover 10.5, even though the whole part alone
  // would fit.
  EXPECT_FALSE(state->do_player_have_enough_souls(10.5));
}

TEST_F(WalletTest, GainPopupShowsOnlyTheGainedResourceAndFreesItself) {
  state->receive_gold(1500, false);
  GainResource* popup = popups<GainResource>().front();
  EXPECT_EQ(shown(*popup), (std::vector<std::pair<std::string, std::string>>{{"Gold", "1.50K"}}));
  // The animation length is in seconds and a frame lasts 1/60 s; two more frames leave room for
  // the queued free.
  step(static_cast<int>(GainResource::kAnimationLength * 60) + 2);
  EXPECT_TRUE(popups<GainResource>().empty());
}

TEST_F(WalletTest, FloatingTextDriftsShrinksAndEndsAfterOneSecond) {
  auto text = std::make_unique<FloatingText>();
  // The start position goes into `position_` before add_child; once the node is in the tree,
  // `position` holds it.
  text->position_ = {100, 200};
  text->color = {1, 0, 0, 1};
  FloatingText* floating = state->add_child(std::move(text));
  EXPECT_EQ(floating->position, (engine::Vector2{100, 200}));
  step(30);  // half a second: 30 frames of 1/60 s
  // x moves at 50 px/s; y starts at -100 px/s and gains 100 px/s each second.
  EXPECT_NEAR(floating->position.x, 125, 0.01);
  // After t = 0.5 s: 200 - 100 * 0.5 + 100 * 0.5² / 2 = 162.5. The wide tolerance allows for
  // movement added up frame by frame.
  EXPECT_NEAR(floating->position.y, 200 - 50 + 12.5, 0.5);
  EXPECT_NEAR(floating->scale.x, 1.0, 1e-9);
  EXPECT_NEAR(floating->modulate.a, 1.0, 1e-9);
  step(24);  // 0.9 s: the second shrink has begun, the fade is a third done
  // 30 + 24 frames make 0.9 s, where the scale should be about 1 - 0.18 = 0.82.
  EXPECT_NEAR(floating->scale.x, 1.0 - 0.6 * 0.3, 0.02);
  EXPECT_NEAR(floating->modulate.a, 1.0 / 3.0, 0.03);
  auto before = state->child_count();
  // 62 frames in all, just past one second, so the text has ended and its queued free has run.
  step(8);
  EXPECT_EQ(state->child_count(), before - 1);
}

}  // namespace
}  // namespace game
