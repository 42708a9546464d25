/*
 * Checks where a back request goes: to the controls connected to the router's `back_requested`
 * signal or, when there are none, on to the nodes as unhandled input. It also checks that a tree
 * gets a single router, created when first asked for.
 */
#include "engine/ui/ui_testing.h"
#include "ui_fixture.h"

namespace engine::test {
namespace {

// Counts the back events that reach the nodes. It returns true for those alone, which marks them
// as handled.
class BackCatcher : public Node {
 public:
  int seen = 0;

 protected:
  bool unhandled_input(const InputEvent& event) override {
    if (event.kind == InputEvent::Kind::Back) ++seen;
    return event.kind == InputEvent::Kind::Back;
  }
};

TEST_F(UiTest, BackReachesListeningWindowsOrElseTheNodes) {
  auto* catcher = tree.root()->add_child_new<BackCatcher>();
  ui_testing::request_back(tree);
  EXPECT_EQ(catcher->seen, 1);  // nobody listening: it goes on

  auto* window = tree.root()->add_child_new<Control>("Window");
  int closes = 0;
  // The window closes itself from inside its own handler, so it is queued for freeing instead of
  // being destroyed while the signal is still calling it.
  router.back_requested.connect(window, [&] { ++closes; window->queue_free(); });
  ui_testing::request_back(tree);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(catcher->seen, 1);

  // The window is gone, and so is its connection.
  ui_testing::request_back(tree);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(catcher->seen, 2);
}

TEST_F(UiTest, EveryOpenWindowHearsTheBackRequest) {
  auto* leaderboard = tree.root()->add_child_new<Control>("Leaderboard");
  auto* details = leaderboard->add_child_new<Control>("Details");
  std::vector<std::string> heard;
  router.back_requested.connect(leaderboard, [&] { heard.push_back("Leaderboard"); });
  router.back_requested.connect(details, [&] { heard.push_back("Details"); });
  // Hearing the request does not use it up: the parent's handler runs and the nested window's
  // still follows.
  ui_testing::request_back(tree);
  EXPECT_EQ(heard, (std::vector<std::string>{"Leaderboard", "Details"}));
}

TEST(GuiRouterInstall, OneRouterPerTreeInstalledOnFirstUse) {
  SceneTree tree;
  EXPECT_EQ(tree.service<GuiRouter>(), nullptr);
  GuiRouter& router = GuiRouter::of(tree);
  EXPECT_EQ(tree.service<GuiRouter>(), &router);
  // Installing again returns the router already there, so references handed out earlier stay
  // valid.
  EXPECT_EQ(&GuiRouter::install(tree), &router);
  SceneTree other;
  EXPECT_NE(&GuiRouter::of(other), &router);
}

}  // namespace
}  // namespace engine::test
