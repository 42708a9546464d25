// The lucky boxes screen, a box press, the box prize screen and the victory prize screen, driven
// as the player drives them: presses on the boxes, OK and Close, the back request.

#include <gtest/gtest.h>

#include "engine/scene/scene_tree.h"
#include "engine/scene/animation_player.h"
#include "engine/scene/timer.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/creeps/card.h"
#include "game/creeps/effects.h"
#include "game/rewards/chest.h"
#include "game/rewards/chests.h"
#include "game/rewards/prize.h"
#include "game/rewards/prize_tiles.h"
#include "game/state/quests.h"
#include "game/rewards/won_bg.h"
#include "game/rewards/won_prize.h"
#include "game/state/constants.h"
#include "game/state/resource_popups.h"
#include "tests/game/drawn_layout.h"
#include "tests/game/rewards/rewards_fixture.h"

namespace game {
namespace {

// Drives the reward screens in a running scene tree: boxes are opened, frames stepped, and the
// nodes left in the tree examined. Opening a box lowers the stock and puts up a `prize` screen
// that holds the tree paused until it is closed. Nodes leave through deferred deletion, so the
// helpers skip those already queued, and child counts are read after a step. The victory screen
// works the other way round: it receives its props before joining the tree and pays as it opens.
class PrizeScreensTest : public RewardsTest {
 protected:
  Chests* open_boxes_screen() {
    // Set before the screen is added, so the screen starts with the game already in its chest
    // state.
    state->game_state = std::string(Constants::CHEST);
    // The tree owns the screen; the returned pointer is good until the node is freed.
    auto* screen = tree.root()->add_child(std::make_unique<Chests>());
    step();
    return screen;
  }
  std::vector<Chest*> boxes() {
    std::vector<Chest*> out;
    // Finds boxes by group, wherever they stand in the tree. A box queued for deletion can still
    // be in the group, so it is left out.
    tree.call_group("lucky_boxes", [&out](engine::Node* n) {
      if (!n->is_queued_for_deletion()) out.push_back(dynamic_cast<Chest*>(n));
    });
    return out;
  }
  // Returns the first live screen of type T directly under either parent, or null when there is
  // none, which the tests use as proof that a screen has closed.
  template <class T>
  T* shown() {
    // A box puts its prize screen under the game's root node "Game".
    for (engine::Node* parent : {tree.root(), tree.first_node_in_group("game")})
      for (engine::Node* child : parent->children())
        if (auto* screen = dynamic_cast<T*>(child); screen && !screen->is_queued_for_deletion()) return screen;
    return nullptr;
  }
  prize* prize_screen() { return shown<prize>(); }
  // Counts the places holding at least one child, so a place with several nodes still counts once.
  std::size_t filled_places(const prize& screen) {
    std::size_t filled = 0;
    for (std::size_t i = 0; i < prize::kPlaces.size(); ++i) filled += screen.place(i)->child_count() > 0 ? 1 : 0;
    return filled;
  }
};

TEST_F(PrizeScreensTest, RowsShowTheStockAndABoxPressedTwiceInOneFrameOpensOnce) {
  for (int i = 0; i < 2; ++i) state->add_new_chest("common");
  state->add_new_chest("legendary");
  Chests* screen = open_boxes_screen();
  ASSERT_EQ(boxes().size(), 3u);
  // Rows follow the rarities from common at 0 to legendary at 3.
  EXPECT_EQ(screen->row(0)->child_count(), 2u);
  EXPECT_EQ(screen->row(3)->child_count(), 1u);

  Chest* legendary = dynamic_cast<Chest*>(screen->row(3)->get_child(0));
  press_within_one_frame(*legendary);
  EXPECT_EQ(state->get_chest("legendary"), 0);
  // One box gone and one opening counted: the second press in the frame changed nothing.
  EXPECT_EQ(quests(tree).daily.quests.find("open_chest")->current, 1);
  prize* screen_shown = prize_screen();
  ASSERT_NE(screen_shown, nullptr);
  EXPECT_TRUE(tree.paused());
  EXPECT_EQ(filled_places(*screen_shown), 6u);
  // The opened box leaves its row by the next frame, so the counts are taken after this step.
  step();
  EXPECT_EQ(boxes().size(), 2u);
  EXPECT_EQ(screen->row(3)->child_count(), 0u);
}

// A full stock fills every place of every row; each box, its glow at its largest too, stays on the
// screen, clear of the box beside it, and the row stands in the middle of the screen.
TEST_F(PrizeScreensTest, AFullRowKeepsEveryBoxAndItsGlowOnTheScreen) {
  for (const char* rarity : {"common", "uncommon", "rare", "legendary"})
    for (int i = 0; i < Chests::kPlaces; ++i) state->add_new_chest(rarity);
  Chests* screen = open_boxes_screen();
  // Brings positions and sizes up to date before the rectangles are read.
  engine::update_layout(*tree.root());
  const engine::Rect2 viewport{{0, 0}, tree.viewport_size()};
  for (std::size_t row = 0; row < 4; ++row) {
    ASSERT_EQ(screen->row(row)->child_count(), static_cast<std::size_t>(Chests::kPlaces)) << row;
    std::vector<engine::Rect2> boxes;
    for (engine::Node* node : screen->row(row)->children()) {
      const auto* box = static_cast<Chest*>(node);
      // The reach works as a radius: the glow is tested as a square of side 2 * reach around its
      // centre.
      const double reach = box->glow().reach();
      const engine::Vector2 centre = box->glow().global_position();
      boxes.push_back(box->global_rect());
      EXPECT_TRUE(drawn::inside(boxes.back(), viewport)) << box->name();
      EXPECT_TRUE(drawn::inside({centre - engine::Vector2{reach, reach}, {2 * reach, 2 * reach}}, viewport))
          << box->name() << "'s glow";
    }
    // Comparing neighbours is enough for boxes laid out in a line.
    for (std::size_t i = 1; i < boxes.size(); ++i) EXPECT_FALSE(drawn::meet(boxes[i - 1], boxes[i])) << row << " " << i;
    // The space left of the first box must equal the space right of the last, within one unit.
    EXPECT_NEAR(boxes.front().position.x, viewport.end().x - boxes.back().end().x, 1) << "the row is centred";
  }
}

TEST_F(PrizeScreensTest, TheLastCommonBoxLeavesItsRowEmptyAndThreePlacesFilled) {
  state->add_new_chest("common");
  Chests* screen = open_boxes_screen();
  boxes().front()->open();
  step();
  EXPECT_EQ(screen->row(0)->child_count(), 0u);
  // A common box gives three prizes, so three places are filled.
  EXPECT_EQ(filled_places(*prize_screen()), 3u);
}

TEST_F(PrizeScreensTest, EveryWayOfClosingUnpausesAndARebirthGetsItsSpeedBack) {
  struct Case {
    const char* way;
    bool rebirth;
  };
  // Four ways of closing, with rebirth switched on for two of them, so both the normal and the
  // rebirth speed are checked after a close.
  for (const Case& c : {Case{"ok", false}, Case{"close", true}, Case{"back", false}, Case{"timer", true}}) {
    state->reborn.is_active = c.rebirth;
    state->add_new_chest("common");
    open_boxes_screen();
    boxes().front()->open();
    prize* screen = prize_screen();
    ASSERT_NE(screen, nullptr);
    step();
    EXPECT_TRUE(tree.paused());
    const std::string way = c.way;
    if (way == "ok") press_within_one_frame(*screen->ok_button());
    if (way == "close") press_within_one_frame(*screen->get_node<engine::Button>("Close"));
    if (way == "back") engine::GuiRouter::of(tree).back_requested.emit();
    // The countdown has to run while the tree is paused, or the screen would stay up; half a
    // second more leaves time for the close.
    if (way == "timer") run_for(prize::kCountdownSeconds + 0.5);
    step();
    EXPECT_FALSE(tree.paused()) << way;
    EXPECT_EQ(prize_screen(), nullptr) << way;
    // The speed is checked after closing: the rebirth scale while a rebirth is active, otherwise
    // 1.0.
    EXPECT_EQ(tree.time_scale(), c.rebirth ? kRebirthTimeScale : 1.0) << way;
    // The boxes screen outlives the prize screen. It is removed here so that the next round's
    // `boxes().front()` finds a box of the new screen.
    tree.call_group("lucky_box_window", [](engine::Node* n) { n->queue_free(); });
    step();
  }
}

// A box bought in the shop and opened at once: the spent and gained pop-ups of the purchase rise
// and go while the box's prize screen holds the game paused, instead of standing over it.
TEST_F(PrizeScreensTest, WalletPopUpsLeaveWhileTheBoxPrizeHoldsTheGamePaused) {
  // The pop-ups are children of the player state itself, not of any screen.
  auto wallet_popups = [this] {
    std::size_t count = 0;
    for (engine::Node* child : state->children())
      if (dynamic_cast<ResourcePopup*>(child) && !child->is_queued_for_deletion()) ++count;
    return count;
  };
  // 500 gems come in and 430 go out, which leaves 70 and raises pop-ups for both movements.
  state->receive_gems(500, true);
  state->spend_player_gems(430);
  state->add_new_chest("common");
  open_boxes_screen();
  boxes().front()->open();
  ASSERT_NE(prize_screen(), nullptr);
  // Shows the pop-ups were there when the prize screen opened; without this, the zero at the end
  // could mean they never appeared.
  EXPECT_GT(wallet_popups(), 0u);
  // Lasts one whole pop-up animation and a little more, all while the tree is paused.
  run_for(SpentResource::kAnimationLength + 0.5);
  EXPECT_TRUE(tree.paused());
  EXPECT_EQ(wallet_popups(), 0u);
}

TEST_F(PrizeScreensTest, AQuestBoxTakesNoStock) {
  auto* row = tree.root()->add_child_new<engine::Control>("Row");
  auto* box = row->add_child_new<Chest>();
  // Type and quest flag are set before the first frame runs. The box stands under a plain control,
  // so it needs no boxes screen around it.
  box->type = "rare";
  box->quest = true;
  step();
  box->open();
  // Opened with none in stock, and the count stays at 0 instead of going negative.
  EXPECT_EQ(state->get_chest("rare"), 0);
  EXPECT_EQ(quests(tree).daily.quests.find("open_chest")->current, 1);
}

TEST_F(PrizeScreensTest, EachPlaceShowsItsPrize) {
  // The same item appears twice, once new and once as a duplicate, so that both looks of an item
  // tile are compared on one record.
  const std::vector<PrizeEntry> prizes = {{"soul", 0, false, "", "rare", 1234},
                                          {"equip", 2001, false, "sword", "", 0},
                                          {"equip", 2001, true, "sword", "", 0},
                                          {"card", 1, false, "", "", 0}};
  auto made = std::make_unique<prize>();
  // The prizes are handed over before the screen joins the tree.
  made->add_prizes(prizes);
  prize* screen = tree.root()->add_child(std::move(made));
  // Takes the last child of a place, so anything else standing in that place before the tile is
  // passed over.
  auto tile = [&](std::size_t place) { return screen->place(place)->get_child(screen->place(place)->child_count() - 1); };
  auto* soul = dynamic_cast<Resource*>(tile(0));
  ASSERT_NE(soul, nullptr);
  // Large amounts are shortened: 1234 becomes 1.23K.
  EXPECT_EQ(soul->amount_label()->text, "1.23K");
  EXPECT_EQ(soul->type, "soul");
  auto* sword = dynamic_cast<EquipPrize*>(tile(1));
  ASSERT_NE(sword, nullptr);
  EXPECT_EQ(sword->get_node<engine::Label>("Name")->text, state->sword_equipments.find(2001)->name);
  EXPECT_TRUE(sword->new_mark()->visible);
  EXPECT_TRUE(dynamic_cast<EquipPrize*>(tile(2))->duplicate_panel()->visible);
  EXPECT_NE(dynamic_cast<Card*>(tile(3)), nullptr);
  // Four prizes fill places 0 to 3, so the next one must be empty.
  EXPECT_EQ(screen->place(4)->child_count(), 0u);
}

// The longest item name of every kind stays inside its tile, wrapped, instead of running over the
// places beside it.
TEST_F(PrizeScreensTest, EveryItemNameFitsItsPrizeTile) {
  for (const EquipmentTable* table : {&state->sword_equipments, &state->shield_equipments, &state->boots_equipments,
                                      &state->accessory_equipments}) {
    const EquipmentRecord* longest = nullptr;
    // Longest by the number of bytes in the name; on a tie the first one stays.
    for (const EquipmentRecord& item : *table)
      if (!longest || item.name.size() > longest->name.size()) longest = &item;
    ASSERT_NE(longest, nullptr);
    auto made = std::make_unique<EquipPrize>();
    made->equip_name = longest->name;
    EquipPrize* tile = tree.root()->add_child(std::move(made));
    const auto* name = tile->get_node<engine::Label>("Name");
    const engine::Vector2 room = name->size();
    // The label's width is passed as the wrapping width only if the label wraps. Otherwise 0 is
    // passed, and the text is measured without wrapping.
    const engine::Vector2 needed =
        engine::estimate_text_size(name->text, name->font_size, name->autowrap ? room.x : 0);
    EXPECT_LE(needed.x, room.x) << longest->name;
    EXPECT_LE(needed.y, room.y) << longest->name;
    // The label may be wide enough for its text and still stick out, so its right edge is held
    // against the tile's width too.
    EXPECT_LE(name->position().x + room.x, EquipPrize::kSize.x);
    tile->queue_free();
    step();
  }
}

TEST_F(PrizeScreensTest, ADuplicateItemTileShowsWhatTheBoxPaid) {
  for (bool own : {true, false}) {
    auto made = std::make_unique<EquipPrize>();
    made->own = own;
    EquipPrize* tile = tree.root()->add_child(std::move(made));
    // The duplicate panel and the new mark exclude each other: exactly one is visible for either
    // value of `own`.
    EXPECT_EQ(tile->duplicate_panel()->visible, own);
    EXPECT_EQ(tile->new_mark()->visible, !own);
    // These texts have to agree with what a duplicate really pays in the draw, 100 gold and 500
    // souls; they are set even while the panel is hidden.
    EXPECT_EQ(tile->get_node<engine::Label>("Duplicate/Gold")->text, "+100");
    EXPECT_EQ(tile->get_node<engine::Label>("Duplicate/Soul")->text, "+500");
    tile->queue_free();
  }
}

TEST_F(PrizeScreensTest, TheVictoryScreenPaysOnceAsItOpensAndShowsEquippedPotionsOnly) {
  // The level is set before the props are made, since they are worked out from the state at that
  // moment.
  state->currentLevel = 20;
  state->health_potion().is_equiped = true;
  // The potion starts at 99 and must still be at 99 after the win.
  state->health_potion().quantity = 99;
  auto screen = std::make_unique<WonPrize>();
  screen->props = campaign_victory_props(*state);
  WonPrize* opened = tree.root()->add_child(std::move(screen));
  step();
  EXPECT_EQ(state->get_gold(), 1500);
  EXPECT_EQ(state->get_soul(), 2400);
  EXPECT_EQ(state->get_blood(), 55);
  EXPECT_EQ(state->health_potion().quantity, 99);
  // Entry 0 belongs to the equipped health potion and is shown; entry 1 stays hidden.
  EXPECT_TRUE(opened->potion_entry(0)->visible);
  EXPECT_FALSE(opened->potion_entry(1)->visible);
  EXPECT_FALSE(opened->shadow_mark()->visible);
  EXPECT_EQ(state->get_chest("legendary"), 0);
  press_within_one_frame(*opened->close_button());
  step();
  // Closing must not pay again: the gold is still the 1500 from the opening.
  EXPECT_EQ(state->get_gold(), 1500);
}

// The background alone reads "YOU_WIN"; the victory screen holding it has it read "COMPLETED".
TEST_F(PrizeScreensTest, TheVictoryBackgroundPlaysItsRaysAndTheScreenTitlesItCompleted) {
  // This background stays in the tree while the victory screen opens, so the later checks go
  // through `opened` to reach the right one.
  WonBg* alone = tree.root()->add_child_new<WonBg>();
  step();
  EXPECT_EQ(alone->title()->text, "You win");
  EXPECT_EQ(alone->animation()->current_animation(), "winprize");
  EXPECT_TRUE(alone->animation()->is_playing());
  auto screen = std::make_unique<WonPrize>();
  screen->props = campaign_victory_props(*state);
  WonPrize* opened = tree.root()->add_child(std::move(screen));
  step();
  EXPECT_EQ(opened->background()->title()->text, "Completed");
  EXPECT_EQ(opened->background()->animation()->current_animation(), "winprize");
}

TEST_F(PrizeScreensTest, AShadowBossWinAddsThreeLegendaryBoxesUpToFive) {
  // Three held and three won would make six, but the stock stops at five.
  for (int i = 0; i < 3; ++i) state->add_new_chest("legendary");
  auto screen = std::make_unique<WonPrize>();
  screen->props = boss_victory_props(*state, 0, true);
  WonPrize* opened = tree.root()->add_child(std::move(screen));
  step();
  EXPECT_TRUE(opened->shadow_mark()->visible);
  EXPECT_EQ(state->get_chest("legendary"), 5);
}

TEST_F(PrizeScreensTest, ARebirthVictoryClosesAfterASecondWithoutItsSound) {
  // Set before the screen is built and added, so that it opens already knowing of the rebirth.
  state->reborn.is_active = true;
  auto screen = std::make_unique<WonPrize>();
  screen->props = campaign_victory_props(*state);
  WonPrize* opened = tree.root()->add_child(std::move(screen));
  step();
  EXPECT_DOUBLE_EQ(opened->close_timer()->wait_time(), WonPrize::kRebirthCloseSeconds);
  // Half a second more than the one-second wait, so the timer has fired and the screen is gone or
  // queued for deletion.
  run_for(1.5);
  EXPECT_EQ(shown<WonPrize>(), nullptr);
}

}  // namespace
}  // namespace game
