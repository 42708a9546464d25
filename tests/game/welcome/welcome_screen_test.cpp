// The welcome screen's start: version check, first-run file, terms, sign-in paths, the reading of
// the player's document, the retries and the hand-over to the game scene.

#include <gtest/gtest.h>

#include "engine/2d/node2d.h"
#include "engine/services/storage.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/ui_testing.h"
#include "game/welcome/retry_backoff.h"
#include "game/welcome/welcome_walkers.h"
#include "tests/game/welcome/welcome_fixture.h"

namespace game {
namespace {

using engine::ScriptedTransport;

// Runs the welcome screen against scripted back-end replies, from the version check to the
// hand-over to the game scene. Control passes in stages: version, play-data file, terms, server
// status, sign-in, then the player's document, which is merged into the state. Replies and the
// stored file must be in place before the screen opens, because it starts asking at once, and
// frames must be stepped before a reply shows its effect. Tests that loop over cases build their
// own services and tree for each, since state, files and the request log would otherwise carry
// over.
TEST_F(WelcomeTest, VersionCheckLetsEqualOrNewerClientsThrough) {
  struct Case {
    const char* server;
    int code;
    bool passes;
    bool blocked;
  };
  // The client is 1.75. An older server version, 1.7, lets it through and 1.76 blocks it. The last
  // row sends a version that would pass with code 500, so the status code decides and the client
  // is neither passed nor blocked.
  const Case cases[] = {
      {"1.75", 200, true, false}, {"1.7", 200, true, false}, {"1.76", 200, false, true}, {"1.75", 500, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.server) + " code " + std::to_string(c.code));
    engine::TestServices local;
    install_game(local.tree);
    local.http().on("getCurrentVersion", ScriptedTransport::reply(c.code, version_body(c.server)));
    WelcomeScreen& welcome = open_welcome_scene(local.tree);
    local.step(3);
    // The server status is asked for only once the version has passed, so this request marks the
    // next stage.
    EXPECT_EQ(local.http().requests_to("getServerStatus").size(), c.passes ? 1u : 0u);
    EXPECT_EQ(welcome.get_node<engine::Control>("VersionBlocker")->visible, c.blocked);
    // With no usable answer the checking notice stays up: no blocker, but no menu either.
    EXPECT_EQ(welcome.get_node<engine::Control>("CheckingVersion")->visible, !c.passes && !c.blocked);
    EXPECT_EQ(welcome.get_node<engine::Control>("BottomMenu")->visible, c.passes);
    // No file existed before, so finding one shows that the first-run step ran, and it runs only
    // after the version check.
    EXPECT_EQ(save(local.tree).load_play_data().has_value(), c.passes);
    if (c.blocked) {
      // The blocked client is sent to the store page for the update.
      ASSERT_TRUE(engine::ui_testing::press(welcome.get_node<engine::Control>("VersionBlocker/Update")));
      ASSERT_EQ(local.os().opened_links().size(), 1u);
      EXPECT_EQ(local.os().opened_links().back(), local.settings().get_string(engine::setting::kStoreUrl));
      EXPECT_FALSE(local.os().opened_links().back().empty());
    }
  }
}

TEST_F(WelcomeTest, FirstRunWritesThePlayDataFileAndHoldsTheTermsUntilAccepted) {
  script_version();
  open();
  std::optional<PlayData> record = save(tree).load_play_data();
  ASSERT_TRUE(record);
  // A first run takes the device id as player id, with no e-mail and both flags off.
  EXPECT_EQ(record->id, "test-device-id");
  EXPECT_EQ(record->email, "");
  EXPECT_FALSE(record->logged);
  EXPECT_FALSE(record->terms);
  EXPECT_TRUE(record->data.is_dictionary());
  EXPECT_TRUE(shown("Disclaimer"));
  EXPECT_EQ(node<engine::Label>("Version")->text, "Ver. 1.75");
  // With the terms still open, the player's document is not requested.
  EXPECT_EQ(services.http().requests_to("getUserInfo").size(), 0u);

  ASSERT_TRUE(engine::ui_testing::press(node("Disclaimer/ServiceTerms")));
  EXPECT_EQ(services.os().opened_links().back(), "https://creepline.example/terms");
  ASSERT_TRUE(engine::ui_testing::press(node("Disclaimer/Accept")));
  EXPECT_FALSE(shown("Disclaimer"));
  // Loaded again from storage, since `record` is a copy taken before the press: the acceptance
  // must have reached the file.
  EXPECT_TRUE(save(tree).load_play_data()->terms);
}

TEST_F(WelcomeTest, OnlyTheAutomaticSignInLeavesOutIsLogin) {
  // The first two paths sign in by themselves, from a stored e-mail or a stored `logged` flag. The
  // other two start with neither in the file and wait for the player.
  enum class Path { StoredEmail, StoredGuest, Guest, AfterLogin };
  struct Case {
    Path path;
    bool is_login_sent;
  };
  for (const Case& c : {Case{Path::StoredEmail, false}, Case{Path::StoredGuest, false}, Case{Path::Guest, true},
                        Case{Path::AfterLogin, true}}) {
    SCOPED_TRACE(static_cast<int>(c.path));
    engine::TestServices local;
    install_game(local.tree);
    local.http().on("getCurrentVersion", ScriptedTransport::reply(200, version_body("1.75")));
    local.http().hold();  // the document request stays open: only what was sent matters here
    PlayData record;
    record.id = "player-7";
    record.terms = true;
    record.email = c.path == Path::StoredEmail ? "a@b.c" : "";
    record.logged = c.path == Path::StoredGuest;
    save(local.tree).save_play_data(record);
    WelcomeScreen& welcome = open_welcome_scene(local.tree);
    // The version reply must get through before the screen can move on, so the hold is lifted for
    // these frames and set again before the player's own sign-in sends its request.
    local.http().release();
    local.step(3);
    local.http().hold();
    if (c.path == Path::Guest) {
      ASSERT_TRUE(engine::ui_testing::press(welcome.get_node<engine::Control>("BottomMenu/Guest")));
      // Guest play is written to the file, so the next start takes the StoredGuest path.
      EXPECT_TRUE(save(local.tree).load_play_data()->logged);
    }
    if (c.path == Path::AfterLogin) welcome.after_register(true);
    auto sent = local.http().requests_to("getUserInfo");
    // Each path sends exactly one request, carrying the id from the file and not the device id.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].url.find("userId=player-7"), std::string::npos);
    EXPECT_EQ(sent[0].url.find("isLogin=true") != std::string::npos, c.is_login_sent);
    EXPECT_EQ(sent[0].method, engine::HttpMethod::Post);
    EXPECT_EQ(welcome.auto_login, c.path == Path::StoredEmail || c.path == Path::StoredGuest);
  }
}

TEST_F(WelcomeTest, FailedDocumentRequestsAreRetriedWithAGrowingWait) {
  script_version();
  write_play_data("player-7", "", true, true);
  services.http().on("getUserInfo", ScriptedTransport::reply(503, "busy"));
  open();
  // The moments at which each document request went out.
  std::vector<double> sent_at = {tree.real_time()};
  // The list starts with one entry because open() has already sent the first request. An entry is
  // added whenever the request log outgrows it. The five waits add up to 31 s, so the 60 s limit
  // only matters if the retries stop.
  while (sent_at.size() < 6 && tree.real_time() < 60) {
    // Short frames of 0.05 s fix each moment closely enough for the 0.15 s tolerance below.
    services.step(1, 0.05);
    if (services.http().requests_to("getUserInfo").size() > sent_at.size()) sent_at.push_back(tree.real_time());
  }
  ASSERT_EQ(sent_at.size(), 6u);
  const double waits[] = {1, 2, 4, 8, 16};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(sent_at[i + 1] - sent_at[i], waits[i], 0.15) << i;
  auto sent = services.http().requests_to("getUserInfo");
  // Starts at 1 because the first request is the automatic sign-in, which leaves isLogin out;
  // every retry carries it.
  for (std::size_t i = 1; i < sent.size(); ++i) EXPECT_NE(sent[i].url.find("isLogin=true"), std::string::npos) << i;
  EXPECT_FALSE(game_scene());
  // At least five, since the reply to the sixth request may not have been handled when the loop
  // ends.
  EXPECT_GE(screen->failed_user_info_requests(), 5);
  // A reply at last ends the retries and starts the count of failures afresh.
  services.http().on_once("getUserInfo", ScriptedTransport::reply(200, user_info_body(document_at_level(4))));
  // The wait after the sixth failure is 30 s, the longest there is, so 35 s is sure to span it.
  run_for(35);
  EXPECT_TRUE(shown("TouchToStart"));
  EXPECT_EQ(screen->failed_user_info_requests(), 0);
  std::size_t answered = services.http().requests_to("getUserInfo").size();
  // Another 35 s outlasts even the longest wait, so a retry still pending would show up as an
  // extra request.
  run_for(35);
  EXPECT_EQ(services.http().requests_to("getUserInfo").size(), answered);
}

// The count of failures starts at 1 and the wait is 2^(n-1) seconds: 1, 2, and 16 for the fifth.
// The sixth would give 32 and is cut to 30, and a large count such as 100 stays there.
TEST_F(WelcomeTest, RetryWaitDoublesUpToThirtySeconds) {
  EXPECT_DOUBLE_EQ(retry_delay(1), 1);
  EXPECT_DOUBLE_EQ(retry_delay(2), 2);
  EXPECT_DOUBLE_EQ(retry_delay(5), 16);
  EXPECT_DOUBLE_EQ(retry_delay(6), 30);
  EXPECT_DOUBLE_EQ(retry_delay(100), 30);
}

TEST_F(WelcomeTest, GuestStartsTheGameSceneAtOnce) {
  script_version();
  // Terms accepted, but neither e-mail nor `logged` set: the menu stays up until Guest is pressed.
  write_play_data("player-7", "", false, true);
  services.http().on("getUserInfo", ScriptedTransport::reply(200, user_info_body(document_at_level(4))));
  open();
  // A leftover value, so that the check below proves the hand-over sets the mode selection itself.
  state->game_state = "shop";
  ASSERT_TRUE(engine::ui_testing::press(node("BottomMenu/Guest")));
  step(3);
  ASSERT_TRUE(game_scene());
  // The game scene becomes the root's first child, and the welcome screen is gone within the same
  // few frames.
  EXPECT_EQ(tree.root()->get_child(0), game_scene());
  EXPECT_FALSE(tree.root()->get_node("WelcomeScreen"));
  EXPECT_EQ(state->game_state, "game_mode_selection");
  EXPECT_EQ(state->currentLevel, 4);
  // `last_visit` comes from the reply's updatedAt, here the default of user_info_body.
  EXPECT_EQ(state->last_visit, Number(std::int64_t{1700000000000}));
}

TEST_F(WelcomeTest, AutomaticSignInWaitsForTheTouch) {
  script_version();
  // Same reply as in the guest test; only `logged` differs. That makes the sign-in automatic, and
  // the game then waits for a touch before it opens.
  write_play_data("player-7", "", true, true);
  services.http().on("getUserInfo", ScriptedTransport::reply(200, user_info_body(document_at_level(4))));
  open();
  step(3);
  EXPECT_FALSE(game_scene());
  EXPECT_TRUE(shown("TouchToStart"));
  ASSERT_TRUE(engine::ui_testing::press(node("TouchToStartButton")));
  step();
  EXPECT_TRUE(game_scene());
}

// Which copy the state takes: the login window takes the server's; otherwise the one with more
// progress, while the locale follows the server's copy either way.
TEST_F(WelcomeTest, MergeRuleAndLocale) {
  struct Case {
    bool from_login;
    std::int64_t expected_level;
  };
  // The local copy is at level 50 and the server's at 3, so the resulting level tells which one
  // was taken.
  for (const Case& c : {Case{true, 3}, Case{false, 50}}) {
    SCOPED_TRACE(c.from_login);
    engine::TestServices local;
    install_game(local.tree);
    Global& g = global(local.tree);
    // One Global produces both documents in turn: the local one at level 50 with music off, then
    // the server's at level 3 with music on and in Portuguese. It is then set to level 1 and
    // English, values that neither expected result has, so a merge that did nothing would fail.
    g.currentLevel = 50;
    g.options.bgm = false;
    engine::Variant local_document = g.prepare_data_to_update();
    g.currentLevel = 3;
    g.options.language = "pt";
    g.options.bgm = true;
    engine::Variant server_document = g.prepare_data_to_update();
    g.currentLevel = 1;
    g.options.language = "en";
    // Qualified because the fixture has a write_play_data of its own, without the tree argument,
    // which hides the free function here.
    game::write_play_data(local.tree, "player-7", "", false, true, local_document);
    local.http().on("getCurrentVersion", ScriptedTransport::reply(200, version_body("1.75")));
    local.http().on("getUserInfo", ScriptedTransport::reply(200, user_info_body(server_document)));
    WelcomeScreen& welcome = open_welcome_scene(local.tree);
    local.step(3);
    // The argument says whether the login window led here: true takes the server's copy even
    // though the local one is further on.
    welcome.after_register(c.from_login);
    local.step(3);
    EXPECT_EQ(g.currentLevel, c.expected_level);
    // Portuguese in both rows, even where the local document wins the merge.
    EXPECT_EQ(local.translation().locale(), "pt");
    // The music switch follows the merged options.
    EXPECT_EQ(local.audio().bus_volume_db(1) <= engine::Audio::kSilentDb, !g.options.bgm);
  }
}

// Nothing stored on the server (status 0, or a first login): the local progress stays, so the
// first save does not post the defaults over it.
TEST_F(WelcomeTest, NoStoredDocumentKeepsTheLocalOne) {
  // The two shapes of "nothing stored": status 0 with no data at all, and status 1 marked as a
  // first login with a null document.
  for (const std::string& body : {std::string("{\"status\":0}"), user_info_body(engine::Variant(), 1, true, 0)}) {
    SCOPED_TRACE(body);
    engine::TestServices local;
    install_game(local.tree);
    Global& g = global(local.tree);
    g.currentLevel = 42;
    g.options.language = "it";
    game::write_play_data(local.tree, "player-7", "");
    // Changed back after the file is written, so level 42 and Italian can only come from the file.
    g.currentLevel = 1;
    g.options.language = "en";
    local.http().on("getCurrentVersion", ScriptedTransport::reply(200, version_body("1.75")));
    local.http().on("getUserInfo", ScriptedTransport::reply(200, body));
    // The file was written with its defaults, logged in and terms accepted, so the sign-in starts
    // without a press.
    open_welcome_scene(local.tree);
    local.step(4);
    EXPECT_EQ(g.currentLevel, 42);
    EXPECT_EQ(g.last_visit, Number(0));
    EXPECT_EQ(local.translation().locale(), "it");
  }
}

TEST_F(WelcomeTest, ClosedServerShowsItsNoticeInThePlayersLanguage) {
  script_version();
  // Portuguese is set only in the stored document; the live state keeps its own language. The
  // notice must therefore follow the play-data file.
  write_play_data("player-7", "", false, true, document_at_level(1, "pt"));
  services.http().on("getServerStatus",
                     ScriptedTransport::reply(200, R"([{"open":false,"en":"Back at six","pt":"Volta às seis"}])"));
  open();
  step(2);
  ASSERT_TRUE(shown("ServerClosed"));
  EXPECT_EQ(node<engine::Label>("ServerClosed/Description")->text, "Volta às seis");
  ASSERT_TRUE(engine::ui_testing::press(node("ServerClosed/Close")));
  EXPECT_FALSE(shown("ServerClosed"));
  // Closing the notice leaves the player at the menu, not in the game.
  EXPECT_TRUE(shown("BottomMenu"));
}

TEST_F(WelcomeTest, BlockedAccountShowsTheReasonAndAMailToSupport) {
  script_version();
  // The space and the ampersand in the id are there for the mail link below, where they must be
  // escaped.
  write_play_data("player 7&x", "", true, true);
  // The state is blocked only while the server's document is made and cleared right after, so the
  // block seen later must have come from the reply.
  state->is_blocked = true;
  state->blocker_reason = "cheating";
  engine::Variant blocked = state->prepare_data_to_update();
  state->is_blocked = false;
  state->blocker_reason.clear();
  services.http().on("getUserInfo", ScriptedTransport::reply(200, user_info_body(blocked)));
  open();
  step(3);
  ASSERT_TRUE(shown("AccountBlocked"));
  EXPECT_EQ(node<engine::Label>("AccountBlocked/Description")->text, "cheating");
  EXPECT_TRUE(state->is_blocked);
  ASSERT_TRUE(engine::ui_testing::press(node("AccountBlocked/Contact")));
  const std::string& link = services.os().opened_links().back();
  // rfind with position 0 tests for a prefix: the link must begin with the address and the escaped
  // subject.
  EXPECT_EQ(link.rfind("mailto:support@creepline.example?subject=Account%20suspended%20-%20", 0), 0u) << link;
  // Space becomes %20 and & becomes %26; a bare & would end the subject and start another field of
  // the link.
  EXPECT_NE(link.find("player%207%26x"), std::string::npos) << link;
  EXPECT_EQ(link.find(' '), std::string::npos);
}

TEST_F(WelcomeTest, WalkersCrossTheScreen) {
  script_version();
  open();
  auto* imp = node<engine::Node2D>("Walkers/Imp");
  auto* goblin = node<engine::Node2D>("Walkers/Goblin");
  double imp_x = imp->position.x, goblin_x = goblin->position.x;
  step(10);
  // The imp walks to the right and the goblin to the left; each shadow shares its walker's x.
  EXPECT_GT(imp->position.x, imp_x);
  EXPECT_LT(goblin->position.x, goblin_x);
  EXPECT_DOUBLE_EQ(node<engine::Node2D>("Walkers/ImpShadow")->position.x, imp->position.x);
  // More than a whole crossing later both are still in sight or just past an edge: they come
  // back at the other side instead of walking off.
  step(600);
  for (auto* walker : {imp, goblin}) {
    // A walker moves in steps, so it may pass an edge by up to one step before it comes back on
    // the other side.
    EXPECT_GE(walker->position.x, -48 - WelcomeWalkers::kStep) << walker->name();
    EXPECT_LE(walker->position.x, 624 + WelcomeWalkers::kStep) << walker->name();
  }
  EXPECT_DOUBLE_EQ(node<engine::Node2D>("Walkers/GoblinShadow")->position.x, goblin->position.x);
}

TEST_F(WelcomeTest, SplashGoesWhenItsAnimationEnds) {
  script_version();
  open();
  EXPECT_TRUE(node("Splash"));
  // The 0.3 s on top leaves frames for the node to be freed after its animation.
  run_for(WelcomeScreen::kSplashLength + 0.3);
  EXPECT_FALSE(node("Splash"));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// A play-data file that is there but cannot be read is no first run: the player is told before a
// new player id is made.
TEST_F(WelcomeTest, UnreadablePlayDataIsNotSilentlyReplaced) {
  script_version();
  // Written before the screen opens, so the start finds a file that exists but does not parse.
  ASSERT_EQ(services.storage().write("play3.data", "not a value"), engine::StorageStatus::Ok);
  open();
  EXPECT_TRUE(shown("DataError"));
  EXPECT_FALSE(shown("BottomMenu"));
  // A copy is kept, and the file itself stays until the player has been told: a game closed on
  // this notice shows it again at the next start.
  EXPECT_TRUE(services.storage().exists("play3.data.broken-1700000000"));
  EXPECT_EQ(services.storage().read("play3.data").bytes, "not a value");
  ASSERT_TRUE(engine::ui_testing::press(node("DataError/Continue")));
  EXPECT_FALSE(shown("DataError"));
  EXPECT_TRUE(shown("BottomMenu"));
  // Only now is the file replaced, by a first-run record with the device id.
  EXPECT_EQ(save(tree).load_play_data()->id, "test-device-id");
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// An e-mail account whose token this run does not hold is refused by the back end; retrying
// cannot help, so the login window opens for it instead.
TEST_F(WelcomeTest, RefusedAccountAsksToSignInAgainInsteadOfRetrying) {
  script_version();
  // The stored e-mail alone starts the automatic sign-in, even with `logged` false.
  write_play_data("acct-9", "ann@example.org", false, true);
  services.http().on("getUserInfo", engine::ScriptedTransport::reply(401, R"({"error":"this account's token is required"})"));
  open();
  step(2);
  // Ordinary failures are retried after 1 s and then 2 s, so within 5 s a retry would have raised
  // the count below.
  run_for(5);
  EXPECT_EQ(services.http().requests_to("getUserInfo").size(), 1u);
  ASSERT_TRUE(node("Login"));
  // The login window opens with the stored e-mail filled in and says why it opened.
  EXPECT_EQ(node<engine::LineEdit>("Login/Panel/Username")->text(), "ann@example.org");
  EXPECT_EQ(node<engine::Label>("Login/Panel/Notification")->text, services.translation().tr("AUTH_SIGN_IN_AGAIN"));
  EXPECT_TRUE(shown("BottomMenu"));
  // The refusal ends the automatic sign-in, and the menu is back for the player to choose.
  EXPECT_FALSE(screen->auto_login);
  EXPECT_FALSE(game_scene());
}

}  // namespace
}  // namespace game
