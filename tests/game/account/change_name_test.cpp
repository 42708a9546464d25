// The change-name window: the length rule, the name check and save, the commander row, the
// first-account gift, and the first-visit greeting.

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/line_edit.h"
#include "game/account/change_name.h"
#include "game/state/quests.h"
#include "tests/game/account/account_fixture.h"

namespace game {
namespace {

using engine::ScriptedTransport;

class ChangeNameTest : public AccountTest {
 protected:
  // The flag is set before the window enters the tree, so it is in place when the window first
  // runs; the frame then lets it settle.
  ChangeName* open_window(bool select_commander = false) {
    auto window = tree.scenes().instance_as<ChangeName>("Scenes/ChangeName");
    window->select_commander = select_commander;
    ChangeName* added = tree.root()->add_child(std::move(window));
    step();
    return added;
  }
  // Asks about visibility through the whole tree, so a notice under a hidden parent counts as not
  // shown. The path must exist.
  bool shown(ChangeName* window, const char* path) { return window->get_node<engine::Control>(path)->is_visible_in_tree(); }
};

TEST_F(ChangeNameTest, SaveFollowsTheLengthRule) {
  ChangeName* window = open_window();
  struct Case {
    const char* text;
    bool allowed;
  };
  // Three to 14 characters pass: the 14-letter name is accepted and the 15-letter one isn't.
  // Characters are counted, not bytes, so "çãé" passes with six bytes. A space counts too, which
  // is why "a b" passes although it is saved as two letters.
  const Case cases[] = {{"", false}, {"ab", false}, {"abc", true}, {"a b", true}, {"abcdefghijklmn", true},
                        {"abcdefghijklmno", false}, {"çãé", true}, {"  ", false}};
  for (const Case& c : cases) {
    window->name_field()->set_text(c.text);
    // set_text emits no text_changed, so the window gets a frame to notice the new text.
    step();
    EXPECT_EQ(window->save_button()->disabled, !c.allowed) << '"' << c.text << '"';
  }
}

TEST_F(ChangeNameTest, AFreeNameIsSavedWithoutSpaces) {
  // Replies are registered before the press, because the request is expected to be on record right
  // after it.
  services.http().on("checkIfUserNameItsInUse", ScriptedTransport::reply(200, R"({"data":false})"));
  services.http().on("updateUserInfo", ScriptedTransport::reply(200, R"({"status":1})"));
  ChangeName* window = open_window();
  ASSERT_TRUE(engine::ui_testing::type_text(window->name_field(), "a b"));
  step();
  ASSERT_TRUE(engine::ui_testing::press(window->save_button()));
  auto checks = services.http().requests_to("checkIfUserNameItsInUse");
  ASSERT_EQ(checks.size(), 1u);
  // The space is already gone in the check, so the name asked about is the same one that is saved.
  EXPECT_NE(checks[0].url.find("userName=ab"), std::string::npos) << checks[0].url;
  // Lets the check's reply arrive, the save go out and its own reply come back.
  step(3);
  EXPECT_EQ(state->player_name, "ab");
  auto saves = bodies_to("updateUserInfo");
  ASSERT_EQ(saves.size(), 1u);
  EXPECT_EQ(saves[0].as_dictionary().find("data")->as_dictionary().find("player_name")->get_string(""), "ab");
  // A successful save closes the window by itself.
  EXPECT_FALSE(tree.root()->get_node("ChangeName"));
}

TEST_F(ChangeNameTest, NameCheckAndSaveReplies) {
  struct Case {
    int check_code;
    const char* check_body;
    const char* save_body;
    const char* shown;  // the notice left up
    bool renamed;
  };
  // Only a true "data" means the name is taken; null and an empty string let the save go ahead. A
  // 500 stops at the check even with "data":false in its body. In the last two rows the save
  // fails, by status 0 or by an unreadable body, yet the player already carries the new name.
  const Case cases[] = {
      {200, R"({"data":true})", "", "Panel/userInUse", false},
      {500, R"({"data":false})", "", "Panel/CheckingName", false},
      {200, R"({"data":null})", R"({"status":0})", "Panel/Saving", true},
      {200, R"({"data":""})", "not json", "Panel/Saving", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.check_body + std::string(" / ") + c.save_body);
    // Put back for each row, or a rename from the row before could make the next one pass.
    state->player_name = "Old";
    services.http().on("checkIfUserNameItsInUse", ScriptedTransport::reply(c.check_code, c.check_body));
    services.http().on("updateUserInfo", ScriptedTransport::reply(200, c.save_body));
    ChangeName* window = open_window();
    window->name_field()->set_text("Newname");
    step();
    ASSERT_TRUE(engine::ui_testing::press(window->save_button()));
    step(3);
    ASSERT_EQ(tree.root()->get_node("ChangeName"), window);
    EXPECT_TRUE(shown(window, c.shown));
    EXPECT_EQ(state->player_name, c.renamed ? "Newname" : "Old");
    EXPECT_FALSE(window->save_button()->disabled) << "the player may try again";
    // The window must be gone before the next row, which looks it up by the same name.
    window->queue_free();
    step();
  }
}

TEST_F(ChangeNameTest, CommanderRowOffersTheUnlockedCommanders) {
  ChangeName* hidden = open_window(false);
  EXPECT_FALSE(shown(hidden, "Panel/Commander"));
  hidden->queue_free();
  step();

  // Set before opening, since the row marks the current commander when it appears.
  state->avatar = 2;
  ChangeName* window = open_window(true);
  ASSERT_TRUE(shown(window, "Panel/Commander"));
  auto* columns = window->get_node<engine::Node>("Panel/Commander/columns");
  std::vector<std::string> offered;
  for (engine::Node* column : columns->children()) offered.push_back(column->name());
  EXPECT_EQ(offered, (std::vector<std::string>{"2", "3", "4"}));
  EXPECT_TRUE(columns->get_node<engine::Control>("2/Border")->visible);
  ASSERT_TRUE(engine::ui_testing::press(columns->get_node<engine::Control>("4/4")));
  // The choice takes effect on the press, and the border moves with it; closing without saving,
  // below, doesn't undo it.
  EXPECT_EQ(state->avatar, 4);
  EXPECT_FALSE(columns->get_node<engine::Control>("2/Border")->visible);
  EXPECT_TRUE(columns->get_node<engine::Control>("4/Border")->visible);
  ASSERT_TRUE(press(window, "Panel/Close"));
  step();
  EXPECT_EQ(state->avatar, 4);
}

// The gift for a new e-mail account comes once for that account, however often the window opens.
TEST_F(ChangeNameTest, FirstAccountGiftIsPaidOncePerAccount) {
  struct Case {
    const char* email;
    Number last_visit;
    std::int64_t gems_after_two_openings;
  };
  // The gift needs both an e-mail and a last visit of 0. The first row expects 200, not 400, after
  // two openings; the other two each lack one condition and get nothing.
  const Case cases[] = {{"ann@example.org", 0, 200}, {"", 0, 0}, {"ann@example.org", 1700000000000, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.email);
    // Each row has its own game, so neither gems nor the memory of a paid gift carries over.
    engine::TestServices local;
    install_game(local.tree);
    PlayData record;
    record.id = "acct-9";
    record.email = c.email;
    // The account must be stored before the window opens, as the gift depends on it.
    save(local.tree).save_play_data(record);
    Global& g = global(local.tree);
    g.last_visit = c.last_visit;
    for (int i = 0; i < 2; ++i) {
      auto* window = local.tree.root()->add_child(local.tree.scenes().instance("Scenes/ChangeName"));
      local.step();
      // Removes the window so that the second pass is a true new opening.
      window->queue_free();
      local.step();
    }
    EXPECT_EQ(g.get_gems(), c.gems_after_two_openings);
  }
}

TEST_F(ChangeNameTest, GiftIsPaidAgainForAnotherAccount) {
  state->last_visit = 0;
  for (const char* id : {"acct-1", "acct-2"}) {
    PlayData record;
    record.id = id;
    record.email = std::string(id) + "@example.org";
    save(tree).save_play_data(record);
    open_window()->queue_free();
    step();
  }
  // Two accounts at 200 each. They differ in both id and e-mail, so this doesn't tell which of
  // them the gift is remembered by.
  EXPECT_EQ(state->get_gems(), 400);
}

TEST_F(ChangeNameTest, FirstVisitGreetingDatesTheLoginQuestAndOpensTheWindow) {
  // The time is 22:13 UTC, so a clock read two hours ahead would give day 15 and fail. It is set
  // before opening because the quest is dated then.
  services.clock().set(1'700'000'000.0);  // the 14th, UTC
  auto* greeting = open<WelcomePlayerFirstTime>(WelcomePlayerFirstTime::kScenePath);
  EXPECT_EQ(quests(tree).progressive.find("login_consecutive")->last_login_day, 14);
  EXPECT_FALSE(greeting->get_node("ChangeName"));
  // Runs slightly past the greeting's wait, after which it adds the window as its own child.
  run_for(WelcomePlayerFirstTime::kWaitTime + 0.2);
  auto* window = greeting->get_node<ChangeName>("ChangeName");
  ASSERT_TRUE(window);
  EXPECT_FALSE(window->get_node<engine::Control>("Panel/Commander")->visible);
}

}  // namespace
}  // namespace game
