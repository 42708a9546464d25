// Start-up and the e-mail account against the real local back end and its identity service over
// HTTPS: a first run as guest, a sign-up followed by a sign-in on a fresh data folder, and the
// link that moves a guest's document to a new account.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/json.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/ui_testing.h"
#include "game/account/register.h"
#include "game/boot/first_scenes.h"
#include "game/boot/install_game.h"
#include "game/shell/game_scene.h"
#include "game/shell/options/options.h"
#include "game/state/backend_call.h"
#include "game/state/global.h"
#include "game/state/save.h"
#include "game/state/singletons.h"
#include "game/welcome/welcome_screen.h"
#include "tests/e2e/support/game_run.h"

namespace game {
namespace {

// Two tests register this address. Each starts a BackendProcess of its own with a new data folder,
// so the address is free both times.
constexpr const char* kEmail = "runner@example.org";
constexpr const char* kPassword = "long-enough-pw";

// One run of the game, with the steps of the welcome screen and its account windows.
class AccountRun : public e2e::GameRun {
 public:
  using e2e::GameRun::GameRun;

  bool press(const std::string& path) { return engine::ui_testing::press(tree, path); }
  engine::Control* control(const std::string& path) { return tree.root()->get_node<engine::Control>(path); }
  // A node that does not exist yet counts as not shown, so run_until can poll this before the
  // scene is there. A control under a hidden parent is not shown either.
  bool shown(const std::string& path) {
    engine::Control* c = control(path);
    return c && c->is_visible_in_tree();
  }
  // Null until the shell is open; the tests poll it to learn that a login went through.
  Game* game() { return tree.root()->get_node<Game>("Game"); }

  // Opens the welcome screen and accepts the terms once they show.
  bool start() {
    // The button is pressed only after the terms have shown; if they never do, the result is
    // false. A test whose record already has the terms accepted opens the screen itself and waits
    // for BottomMenu.
    open_welcome_scene(tree);
    return run_until([&] { return shown("WelcomeScreen/Disclaimer"); }) && press("WelcomeScreen/Disclaimer/Accept");
  }

  // The window has to be open already, and each path must lead to a LineEdit in it. Fields left
  // out keep their text, so a second try can replace the password alone.
  void fill(const std::string& window, const std::vector<std::pair<std::string, std::string>>& fields) {
    for (const auto& [path, text] : fields) tree.root()->get_node<engine::LineEdit>(window + "/" + path)->set_text(text);
  }

  // The stored document of `id` as getUserInfo answers it ("data" of the reply), posting the state's.
  engine::Variant stored_document(const std::string& id) {
    // Asking is more than a read: for an id without a document it is a first login, and the back
    // end stores the posted state under that id. Check first_login before taking the answer for an
    // older document.
    const std::optional<engine::HttpResponse> reply =
        call(global(tree).get_create_new_user(id), engine::print_json(global(tree).prepare_data_to_update()));
    // No reply and a body that is not JSON both give an empty Variant.
    if (!reply) return engine::Variant();
    auto parsed = engine::parse_json(reply->body);
    return parsed ? *parsed.value : engine::Variant();
  }
};

// Follows the keys data, level and level again: {"data":{"level":{"level":31}}} gives 31. Each
// step tests the pointer before it, so a key that is missing or holds no dictionary on the way
// ends in 0.
std::int64_t level_in(const backend::UserInfoReply& reply) {
  const engine::Dictionary* body = reply.document.dictionary_ptr();
  const engine::Variant* inner = body ? body->find(engine::Variant("data")) : nullptr;
  const engine::Variant* level = inner && inner->dictionary_ptr() ? inner->dictionary_ptr()->find(engine::Variant("level")) : nullptr;
  const engine::Variant* value = level && level->dictionary_ptr() ? level->dictionary_ptr()->find(engine::Variant("level")) : nullptr;
  return value ? value->get_int(0) : 0;
}

TEST(AccountAgainstBackend, FirstRunAsGuestReachesTheShell) {
  e2e::BackendProcess backend;
  // The client passes at 1.75; the version blocker test sets 1.76 and is held.
  backend.admin({"set-version", "1.75"});
  AccountRun run(backend);
  ASSERT_TRUE(run.start());
  // Accepting the terms has already written a record, with the device's id in it, before any
  // login. The logged flag is checked only after the guest login below.
  std::optional<PlayData> record = save(run.tree).load_play_data();
  ASSERT_TRUE(record);
  EXPECT_EQ(record->id, "test-device-id");
  EXPECT_TRUE(record->terms);
  ASSERT_TRUE(run.press("WelcomeScreen/BottomMenu/Guest"));
  ASSERT_TRUE(run.run_until([&] { return run.game() != nullptr; }));
  EXPECT_EQ(global(run.tree).game_state, "game_mode_selection");
  EXPECT_TRUE(save(run.tree).load_play_data()->logged);
  // The first login stored the posted document under the device's id.
  backend::UserInfoReply stored = backend::parse_user_info_reply(run.stored_document("test-device-id"));
  EXPECT_EQ(stored.status, 1);
  // False because the login had stored a document before this request. Otherwise this request
  // would itself have been the first login.
  EXPECT_FALSE(stored.first_login);
}

// Progress saved locally before the back end ever held a document (a first login) stays.
TEST(AccountAgainstBackend, FirstLoginKeepsTheLocalProgress) {
  e2e::BackendProcess backend;
  AccountRun run(backend);
  // Done by hand here, because the record has to be saved before the welcome screen opens and
  // looks for it.
  install_game(run.tree);
  Global& state = global(run.tree);
  state.currentLevel = 9;
  PlayData record;
  record.id = "offline-player";
  record.terms = true;
  record.data = state.prepare_data_to_update();
  ASSERT_TRUE(save(run.tree).save_play_data(record));
  // The record holds level 9 by now. Putting the running state back to 1 means that the 9 expected
  // at the end has to come from the record.
  state.currentLevel = 1;
  open_welcome_scene(run.tree);
  ASSERT_TRUE(run.run_until([&] { return run.shown("WelcomeScreen/BottomMenu"); }));
  ASSERT_TRUE(run.press("WelcomeScreen/BottomMenu/Guest"));
  ASSERT_TRUE(run.run_until([&] { return run.game() != nullptr; }));
  EXPECT_EQ(state.currentLevel, 9);
}

TEST(AccountAgainstBackend, TooOldClientIsHeldAtTheVersionBlocker) {
  e2e::BackendProcess backend;
  backend.admin({"set-version", "1.76"});
  AccountRun run(backend);
  open_welcome_scene(run.tree);
  ASSERT_TRUE(run.run_until([&] { return run.shown("WelcomeScreen/VersionBlocker"); }));
  // The run was stopped before it could accept the terms, so there is no record yet.
  EXPECT_FALSE(save(run.tree).load_play_data());
}

TEST(AccountAgainstBackend, SignUpThenSignInOnAFreshDataFolder) {
  e2e::BackendProcess backend;
  // Declared outside the block because the first run ends with it, while the back end lives on and
  // the second run compares its own id with this one.
  std::string account_id;
  {
    AccountRun first(backend);
    ASSERT_TRUE(first.start());
    // Set before the sign-up, so that the new account's document carries level 12. The second run
    // can get that level only from the server.
    global(first.tree).currentLevel = 12;
    ASSERT_TRUE(first.press("WelcomeScreen/BottomMenu/Register"));
    first.fill("WelcomeScreen/Register/Panel", {{"Username", kEmail}, {"Password", kPassword}, {"Confirm", kPassword}});
    ASSERT_TRUE(first.press("WelcomeScreen/Register/Panel/RegisterButton"));
    ASSERT_TRUE(first.run_until([&] { return first.game() != nullptr; }));
    std::optional<PlayData> record = save(first.tree).load_play_data();
    ASSERT_TRUE(record);
    account_id = record->id;
    EXPECT_NE(account_id, "test-device-id");
    EXPECT_EQ(record->email, kEmail);
    EXPECT_TRUE(first.services.credentials().load(kIdTokenCredential).has_value());
    std::string bytes = first.services.storage().read("play3.data").bytes;
    // The token belongs in the credential store alone: its text must not turn up in the raw bytes
    // of the save file.
    EXPECT_EQ(bytes.find(*first.services.credentials().load(kIdTokenCredential)), std::string::npos);
  }
  AccountRun second(backend);
  ASSERT_TRUE(second.start());
  ASSERT_TRUE(second.press("WelcomeScreen/BottomMenu/Login"));
  second.fill("WelcomeScreen/Login/Panel", {{"Username", kEmail}, {"Password", "wrong-password"}});
  ASSERT_TRUE(second.press("WelcomeScreen/Login/Panel/LoginButton"));
  auto* notification = second.tree.root()->get_node<engine::Label>("WelcomeScreen/Login/Panel/Notification");
  // The label is empty until the refused sign-in has been answered, so any text ends the wait.
  ASSERT_TRUE(second.run_until([&] { return !notification->text.empty(); }));
  // An underscore would mean that an error code, not a readable sentence, had reached the player.
  EXPECT_EQ(notification->text.find('_'), std::string::npos) << notification->text;
  // Username still holds the address from the first try.
  second.fill("WelcomeScreen/Login/Panel", {{"Password", kPassword}});
  ASSERT_TRUE(second.press("WelcomeScreen/Login/Panel/LoginButton"));
  ASSERT_TRUE(second.run_until([&] { return second.game() != nullptr; }));
  EXPECT_EQ(save(second.tree).load_play_data()->id, account_id);
  EXPECT_EQ(global(second.tree).email, kEmail);
  // The server's copy was taken, with the level of the first run.
  EXPECT_EQ(global(second.tree).currentLevel, 12);
}

TEST(AccountAgainstBackend, LinkChainMovesTheGuestDocumentToTheNewAccount) {
  e2e::BackendProcess backend;
  AccountRun run(backend);
  ASSERT_TRUE(run.start());
  ASSERT_TRUE(run.press("WelcomeScreen/BottomMenu/Guest"));
  ASSERT_TRUE(run.run_until([&] { return run.game() != nullptr; }));
  // Set after the guest login, so the document which that login posted does not have this level
  // yet.
  global(run.tree).currentLevel = 31;

  auto* options = run.game()->get_node<engine::Node>("Scenes")->add_child(run.tree.scenes().instance("Scenes/Options"));
  ASSERT_TRUE(options);
  run.services.step();
  ASSERT_TRUE(run.press("Game/Scenes/Options/Panel/LinkEmail"));
  run.fill("Game/Scenes/Options/Register/Panel", {{"Username", kEmail}, {"Password", kPassword}, {"Confirm", kPassword}});
  ASSERT_TRUE(run.press("Game/Scenes/Options/Register/Panel/RegisterButton"));
  // The chain ends with the options scene removing itself; that is the sign that the link is
  // complete. The tree must not stay paused after it.
  ASSERT_TRUE(run.run_until([&] { return run.tree.root()->get_node("Game/Scenes/Options") == nullptr; }));
  EXPECT_FALSE(run.tree.paused());

  std::optional<PlayData> record = save(run.tree).load_play_data();
  ASSERT_TRUE(record);
  EXPECT_EQ(record->email, kEmail);
  backend::UserInfoReply moved = backend::parse_user_info_reply(run.stored_document(record->id));
  // The request above posted the running state, which has level 31 as well. Only because this is
  // no first login does the level below speak for a document that was already stored.
  EXPECT_FALSE(moved.first_login);
  EXPECT_EQ(level_in(moved), 31);
  // The guest's document is gone: asking for it again is a first login.
  backend::UserInfoReply old = backend::parse_user_info_reply(run.stored_document("test-device-id"));
  EXPECT_TRUE(old.first_login);
}

}  // namespace
}  // namespace game
