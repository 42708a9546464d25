// The system back request closes the window the player sees on top, whichever it is, and leaves
// the windows beneath it open.

#include <functional>

#include "engine/scene/node_ref.h"
#include "engine/ui/ui_testing.h"
#include "game/creeps/cards_collection.h"
#include "game/equipment/collection_window.h"
#include "game/pvp/match_history.h"
#include "game/account/change_name.h"
#include "game/shell/menu_confirmation.h"
#include "game/shell/options/flags_list.h"
#include "game/shell/options/options.h"
#include "game/shell/options/soft_reset.h"
#include "game/shell/promo_code.h"
#include "game/state/constants.h"
#include "tests/game/shell/shell_fixture.h"

namespace game {
namespace {

// The constructor opens the shell, so a test body starts with a running game. open() hands back a
// raw pointer that the tests store in a NodeRef, because a back request may free the window;
// closed() then accepts either outcome, a ref gone null or a node that is still there but hidden.
class BackRequestTest : public ShellTest {
 protected:
  BackRequestTest() { open_game(); }

  // A window by its scene path, over the shell's screen (or over `parent`).
  engine::Control* open(std::string_view path, engine::Node* parent = nullptr) {
    // EXPECT_TRUE records a failure but lets the function go on, so the null check after it is
    // what keeps an empty pointer out of add_child. Callers stop at their own ASSERT on the
    // returned null.
    auto window = tree.scenes().instance_as<engine::Control>(path);
    EXPECT_TRUE(window);
    if (!window) return nullptr;
    // The parent takes ownership here. The cast gives both arms of the conditional the same type,
    // engine::Node*.
    engine::Control* added = (parent ? parent : static_cast<engine::Node*>(game->scenes()))->add_child(std::move(window));
    step();
    return added;
  }

  // Gone, or hidden, after one back request.
  static bool closed(const engine::NodeRef<engine::Control>& window) { return !window || !window->is_visible_in_tree(); }
};

TEST_F(BackRequestTest, EachWindowOnTopClosesOnTheBackRequest) {
  struct Case {
    const char* name;
    std::function<engine::Control*()> open;
  };
  // The table holds functions, not windows: each window is made when its turn comes, after the one
  // before has closed. Opened together they would lie over one another and only the last would be
  // on top.
  const Case cases[] = {
      {"options", [this] { return open(Options::kScenePath); }},
      {"change name", [this] { return open(ChangeName::kScenePath); }},
      {"promo code", [this] { return open(PromoCode::kScenePath); }},
      {"soft reset", [this] { return open(SoftReset::kScenePath); }},
      {"creep collection", [this] { return open(CardsCollection::kScenePath); }},
      {"item collection", [this] { return open(CollectionWindow::kScenePath); }},
      {"match history",
       [this] {
         // The list is set before the window enters the tree, so its start-up already finds it.
         // The pointer refers to the state's own matches; nothing is copied.
         auto window = std::make_unique<MatchHistory>();
         window->matches = &state->player_dungeon.matches;
         engine::Control* added = game->scenes()->add_child(std::move(window));
         step();
         return added;
       }},
      {"leave-fight dialog",
       [this] {
         // This dialog belongs to the game and is shown on request, so it is fetched through
         // confirmation() instead of being added to the screens.
         game->call_confirmation(Constants::SHOP);
         step();
         return static_cast<engine::Control*>(game->confirmation());
       }},
  };
  for (const Case& c : cases) {
    engine::NodeRef<engine::Control> window = c.open();
    ASSERT_TRUE(window) << c.name;
    // Without this check a window that never showed would count as closed below.
    ASSERT_TRUE(window->is_visible_in_tree()) << c.name;
    engine::ui_testing::request_back(tree);
    step();
    EXPECT_TRUE(closed(window)) << c.name;
    EXPECT_FALSE(tree.paused()) << c.name;  // the options window and the leave-fight dialog pause the game
  }
}

TEST_F(BackRequestTest, OnlyTheWindowOnTopCloses) {
  engine::NodeRef<engine::Control> options = open(Options::kScenePath);
  ASSERT_TRUE(options);
  // The list is a child of the options window, so closing the options would take the list out of
  // sight too. That is why the options must be checked as still open after the first request, and
  // closed only after the second.
  engine::NodeRef<engine::Control> flags = open(FlagsList::kScenePath, options.get());
  ASSERT_TRUE(flags);
  engine::ui_testing::request_back(tree);
  step();
  EXPECT_TRUE(closed(flags));
  EXPECT_FALSE(closed(options));
  engine::ui_testing::request_back(tree);
  step();
  EXPECT_TRUE(closed(options));
}

TEST_F(BackRequestTest, TheLeaveFightDialogAnswersNoToTheBackRequest) {
  state->game_state = "idle";
  game->call_confirmation(Constants::SHOP);
  step();
  engine::ui_testing::request_back(tree);
  step();
  // The dialog is read again after it closed: answering hides it and the game keeps it for the
  // next question.
  EXPECT_FALSE(game->confirmation()->visible);
  EXPECT_EQ(state->game_state, "idle");  // the fight goes on
}

}  // namespace
}  // namespace game
