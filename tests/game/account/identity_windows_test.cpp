// The identity client and the login and registration windows: request shapes, field checks,
// error texts, where the tokens go, and the chain that moves a guest's progress to a new account.

#include <gtest/gtest.h>

#include "engine/services/storage.h"
#include "engine/ui/button.h"
#include "engine/ui/line_edit.h"
#include "game/account/account_hosts.h"
#include "game/account/identity_client.h"
#include "game/account/login.h"
#include "game/account/register.h"
#include "game/state/backend_call.h"
#include "tests/game/account/account_fixture.h"

namespace game {
namespace {

using engine::ScriptedTransport;

// Both token values begin with "secret-", a prefix found in no other value here, so the login test
// can search the saved bytes for that one prefix. The localId is what becomes the id of the play
// record, in place of the guest's.
constexpr const char* kAccountReply =
    R"({"idToken":"secret-id-token","refreshToken":"secret-refresh-token","email":"ann@example.org","localId":"acct-9"})";

// Puts the message in two places, error.message and error.errors[0].message, so the same reply can
// be fed to the sign-in reader and to the reset reader. The text is joined in without JSON
// escaping, so it must hold no quotes or backslashes.
std::string error_reply(const std::string& message) {
  return R"({"error":{"code":400,"message":")" + message + R"(","errors":[{"message":")" + message + R"("}]}})";
}

// Stands for the welcome screen and the options window the windows report to.
class Host : public engine::Control, public SignInHost, public LinkHost {
 public:
  // The node name matters: the link chain test reaches the button by the path
  // "Host/Register/Panel/RegisterButton".
  Host() : engine::Control("Host") {}
  // Keeps each call's flag, so comparing the list with one expected value checks both that the
  // host was told once and whether it was a login (true) or a sign-up (false).
  void after_register(bool is_login) override { signed_in.push_back(is_login); }
  // Only counts. The host frees nothing itself, so a window that is gone afterwards was not
  // removed from here.
  void close() override { ++closed; }
  std::vector<bool> signed_in;
  int closed = 0;
};

class IdentityTest : public AccountTest {
 protected:
  IdentityTest() {
    services.settings().set(engine::setting::kIdentityUrl, "https://id.test/identity/");
    // The ampersand is deliberate. It has to reach the address as "k%26y"; left as it is, it would
    // end the key parameter after "k".
    services.settings().set(engine::setting::kIdentityKey, "k&y");
    host = tree.root()->add_child_new<Host>();
  }
  std::string tr(const char* key) { return services.translation().tr(key); }
  // Paths are relative to the window, and each must name a LineEdit that is already in its scene.
  void fill(engine::Node* window, const std::vector<std::pair<const char*, std::string>>& fields) {
    for (const auto& [path, text] : fields) window->get_node<engine::LineEdit>(path)->set_text(text);
  }
  Host* host = nullptr;
};

TEST(IdentityErrors, TitleCase) {
  // Underscores and a capital inside a word both start a new word, so "INVALID_PASSWORD" and
  // "invalidPassword" give the same text. Other punctuation, such as the colon, stays, and an
  // empty message stays empty.
  const std::pair<const char*, const char*> cases[] = {
      {"EMAIL_NOT_FOUND", "Email Not Found"}, {"INVALID_PASSWORD", "Invalid Password"},
      {"invalidPassword", "Invalid Password"}, {"EMAIL_EXISTS", "Email Exists"}, {"", ""},
      {"WEAK_PASSWORD : Password should be at least 6 characters", "Weak Password : Password Should Be At Least 6 Characters"},
  };
  for (const auto& [message, expected] : cases) EXPECT_EQ(title_case_error(message), expected) << message;
}

TEST(IdentityErrors, RepliesAreReadFieldByField) {
  EXPECT_EQ(identity_error_message(error_reply("EMAIL_EXISTS")), "EMAIL_EXISTS");
  EXPECT_EQ(reset_error_message(error_reply("EMAIL_NOT_FOUND")), "EMAIL_NOT_FOUND");
  // The broken bodies go one level deeper each time: no text, no JSON, a root that is not an
  // object, an error that is not an object, and an error with no message and an empty list. Each
  // must give an empty string from both readers.
  for (const char* broken : {"", "not json", "[]", R"({"error":"x"})", R"({"error":{"errors":[]}})"}) {
    EXPECT_EQ(identity_error_message(broken), "") << broken;
    EXPECT_EQ(reset_error_message(broken), "") << broken;
  }
  // A reply with a token but without the other fields is no account, so a caller gets nothing
  // rather than a half-filled one.
  EXPECT_FALSE(parse_identity_account(R"({"idToken":"t"})"));
  ASSERT_TRUE(parse_identity_account(kAccountReply));
  EXPECT_EQ(parse_identity_account(kAccountReply)->localId, "acct-9");
}

TEST_F(IdentityTest, ClientPostsTheThreeCallsWithTheKey) {
  auto* request = tree.root()->add_child_new<engine::HttpRequest>("R");
  // The call is held as a function so that it runs inside the loop, after the earlier requests are
  // cleared, and not while the table is built.
  struct Case {
    std::function<void()> send;
    const char* url;
    const char* body;
  };
  IdentityClient& client = identity_client(tree);
  // The lambdas capture the client and the request node by reference; both outlive the table. Only
  // the login body asks for returnSecureToken, and only the reset body carries a requestType and
  // no password.
  const Case cases[] = {
      {[&] { client.register_user("a@b.c", "pw", *request); }, "https://id.test/identity/signupNewUser?key=k%26y",
       R"({"email":"a@b.c","password":"pw"})"},
      {[&] { client.login("a@b.c", "pw", *request); }, "https://id.test/identity/verifyPassword?key=k%26y",
       R"({"email":"a@b.c","password":"pw","returnSecureToken":true})"},
      {[&] { client.reset_password("a@b.c", *request); }, "https://id.test/identity/accounts:sendOobCode?key=k%26y",
       R"({"requestType":"PASSWORD_RESET","email":"a@b.c"})"},
  };
  for (const Case& c : cases) {
    services.http().clear_requests();
    c.send();
    ASSERT_EQ(services.http().requests().size(), 1u);
    const auto& sent = services.http().requests().front();
    EXPECT_EQ(sent.url, c.url);
    EXPECT_EQ(sent.method, engine::HttpMethod::Post);
    EXPECT_EQ(sent.body, c.body);
    // The three cases share one request node, so these frames let a call end before the next one
    // starts on it.
    step(2);
  }
}

TEST_F(IdentityTest, LoginRefusesEmptyFieldsBeforeSending) {
  // Each pair leaves out one field or both. The literals all decay to const char*, which gives the
  // pairs the one type the list needs.
  for (const auto& [email, password] : {std::pair{"", "pw"}, std::pair{"a@b.c", ""}, std::pair{"", ""}}) {
    auto* login = open<Login>(Login::kScenePath, host);
    fill(login, {{"Panel/Username", email}, {"Panel/Password", password}});
    ASSERT_TRUE(press(login, "Panel/LoginButton"));
    EXPECT_EQ(label_text(login, "Panel/Notification"), tr("AUTH_ENTER_PASS_AND_USER"));
    EXPECT_TRUE(services.http().requests().empty());
    // The freeing is deferred, so a step has to pass before the next window is opened under the
    // same host.
    login->queue_free();
    step();
  }
}

TEST_F(IdentityTest, FailedLoginShowsTheServiceMessageAndMayBeTriedAgain) {
  services.http().on("verifyPassword", ScriptedTransport::reply(400, error_reply("EMAIL_NOT_FOUND")));
  // Holding the reply back keeps the request under way, which makes the disabled button visible to
  // the test. Without it the state between press and answer could pass unseen.
  services.http().hold();
  auto* login = open<Login>(Login::kScenePath, host);
  fill(login, {{"Panel/Username", "ann@example.org"}, {"Panel/Password", "pw"}});
  ASSERT_TRUE(press(login, "Panel/LoginButton"));
  auto* button = login->get_node<engine::Button>("Panel/LoginButton");
  EXPECT_TRUE(button->disabled);
  services.http().release();
  step(2);
  EXPECT_EQ(label_text(login, "Panel/Notification"), "Email Not Found");
  EXPECT_FALSE(button->disabled);
  // A refusal must not reach the host, or the welcome screen would go on as if the player had
  // signed in.
  EXPECT_TRUE(host->signed_in.empty());
}

TEST_F(IdentityTest, LoginKeepsTheTokensOutOfThePlayDataFile) {
  services.http().on("verifyPassword", ScriptedTransport::reply(200, kAccountReply));
  // Set to true first so that the check below sees the login clear it, not merely a default value.
  state->first_login = true;
  auto* login = open<Login>(Login::kScenePath, host);
  fill(login, {{"Panel/Username", "ann@example.org"}, {"Panel/Password", "pw"}});
  ASSERT_TRUE(press(login, "Panel/LoginButton"));
  step(2);
  EXPECT_EQ(label_text(login, "Panel/Notification"), tr("AUTH_SIGN_IN"));
  EXPECT_EQ(services.credentials().load(kIdTokenCredential), "secret-id-token");
  EXPECT_EQ(services.credentials().load(kRefreshTokenCredential), "secret-refresh-token");
  std::optional<PlayData> record = save(tree).load_play_data();
  EXPECT_EQ(record->id, "acct-9");
  EXPECT_EQ(record->email, "ann@example.org");
  EXPECT_EQ(state->email, "ann@example.org");
  EXPECT_FALSE(state->first_login);
  // Reads the raw file and not the parsed record, so a token written under any key would be found.
  // This works as long as both token values in kAccountReply share the "secret-" prefix.
  std::string bytes = services.storage().read("play3.data").bytes;
  EXPECT_EQ(bytes.find("secret-"), std::string::npos);
  EXPECT_NE(bytes.find("idToken"), std::string::npos);  // the key stays, empty

  // The tokens and the record are already stored here, but the host is told only after
  // kHandOverDelay. The extra 0.2 seconds below put the check clearly past the timer, by which
  // time the window has also left the host.
  EXPECT_TRUE(host->signed_in.empty());
  run_for(Login::kHandOverDelay + 0.2);
  EXPECT_EQ(host->signed_in, std::vector<bool>{true});
  EXPECT_FALSE(host->get_node("Login"));
}

TEST_F(IdentityTest, PasswordResetReplies) {
  struct Case {
    int code;
    const char* message;
    const char* shown_key;  // nullptr: the notification is left as it was
    bool stays_disabled;
  };
  // The first three cases show a translated text. The last is a code with no text of its own, so
  // the notification stays as it was. Only success leaves the button disabled; after a refusal the
  // player can send again.
  const Case cases[] = {
      {200, "", "RESET_SUCCESS", true},
      {400, "EMAIL_NOT_FOUND", "RESET_EMAIL_NOT_FOUND", false},
      {400, "INVALID_EMAIL", "RESET_INVALID_EMAIL", false},
      {400, "TOO_MANY_ATTEMPTS_TRY_LATER", nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // The reply serves a single request, so each case registers its own. The press with an empty
    // e-mail sends nothing and therefore does not use it up.
    services.http().on_once("sendOobCode", ScriptedTransport::reply(c.code, c.code == 200 ? "{}" : error_reply(c.message)));
    auto* login = open<Login>(Login::kScenePath, host);
    ASSERT_TRUE(press(login, "Panel/Reset"));
    auto* reset = login->get_node<engine::Button>("PasswordReset/ResetPassword");
    ASSERT_TRUE(engine::ui_testing::press(reset));
    EXPECT_TRUE(services.http().requests_to("sendOobCode").empty()) << "an empty e-mail sends nothing";
    login->get_node<engine::LineEdit>("PasswordReset/Email")->set_text("ann@example.org");
    ASSERT_TRUE(engine::ui_testing::press(reset));
    step(2);
    // Each case opens a new window whose notification starts empty, so "left as it was" can be
    // checked as an empty string.
    EXPECT_EQ(label_text(login, "PasswordReset/Notification"), c.shown_key ? tr(c.shown_key) : "");
    EXPECT_EQ(reset->disabled, c.stays_disabled);
    login->queue_free();
    // The check for an empty e-mail looks at the whole request list, so the request of this case
    // must be gone before the next one begins.
    services.http().clear_requests();
    step();
  }
}

TEST_F(IdentityTest, RegistrationRefusesMismatchedOrEmptyFields) {
  struct Case {
    const char* email;
    const char* password;
    const char* confirm;
  };
  // Each case breaks one rule: passwords that differ only in case, no e-mail, two equal but empty
  // passwords, and a confirmation with an extra character. Equality alone is thus not enough, as
  // "" equals "". All four show the same text.
  for (const Case& c : {Case{"a@b.c", "Secret", "secret"}, Case{"", "pw", "pw"}, Case{"a@b.c", "", ""},
                        Case{"a@b.c", "pw", "pw2"}}) {
    SCOPED_TRACE(std::string(c.email) + "/" + c.password + "/" + c.confirm);
    auto* window = open<Register>(Register::kScenePath, host);
    fill(window, {{"Panel/Username", c.email}, {"Panel/Password", c.password}, {"Panel/Confirm", c.confirm}});
    ASSERT_TRUE(press(window, "Panel/RegisterButton"));
    EXPECT_EQ(label_text(window, "Panel/Notification"), tr("AUTH_INVALID_USER_OR_PASS"));
    EXPECT_TRUE(services.http().requests().empty());
    window->queue_free();
    step();
  }
}

TEST_F(IdentityTest, SignUpFromTheWelcomeScreenHandsOverWithoutLogin) {
  services.http().on("signupNewUser", ScriptedTransport::reply(200, kAccountReply));
  auto* window = open<Register>(Register::kScenePath, host);
  fill(window, {{"Panel/Username", "ann@example.org"}, {"Panel/Password", "pw"}, {"Panel/Confirm", "pw"}});
  ASSERT_TRUE(press(window, "Panel/RegisterButton"));
  step(2);
  EXPECT_EQ(label_text(window, "Panel/Notification"), tr("AUTH_SIGN_UP"));
  EXPECT_EQ(save(tree).load_play_data()->id, "acct-9");
  // The saved record already carries the new id, while the window still holds the guest's. The
  // link chain needs that old id to delete the guest's document.
  EXPECT_EQ(window->old_id, kGuestId);
  run_for(Register::kAfterSignUpDelay + 0.2);
  EXPECT_EQ(host->signed_in, std::vector<bool>{false});
  // email_link was not set on this window, so the sign-up ends with the hand-over and the first
  // call of the link chain is not made.
  EXPECT_TRUE(services.http().requests_to("getUserInfo").empty());
}

TEST_F(IdentityTest, FailedSignUpShowsTheServiceMessage) {
  services.http().on("signupNewUser", ScriptedTransport::reply(400, error_reply("EMAIL_EXISTS")));
  auto* window = open<Register>(Register::kScenePath, host);
  // Turns on the linking path, which shows the "Linking" panel while the sign-up is under way. The
  // refusal has to hide it again, or it would stay over the form.
  window->email_link = true;
  fill(window, {{"Panel/Username", "ann@example.org"}, {"Panel/Password", "pw"}, {"Panel/Confirm", "pw"}});
  services.http().hold();
  ASSERT_TRUE(press(window, "Panel/RegisterButton"));
  EXPECT_TRUE(window->get_node<engine::Control>("Linking")->visible);
  services.http().release();
  step(2);
  EXPECT_EQ(label_text(window, "Panel/Notification"), "Email Exists");
  EXPECT_FALSE(window->get_node<engine::Button>("Panel/RegisterButton")->disabled);
  EXPECT_FALSE(window->get_node<engine::Control>("Linking")->visible);
  // The record takes a new id only from an accepted sign-up; after a refusal the guest's progress
  // stays under its own id.
  EXPECT_EQ(save(tree).load_play_data()->id, kGuestId);
}

// The link chain: create and write under the new id, then delete the old one, each step only
// after a 200; the first refusal ends it there.
TEST_F(IdentityTest, LinkChainRunsInOrderAndStopsAtARefusal) {
  // The order of this list is the order the chain must keep. The index picks the step that fails,
  // and the expected calls are taken from its front.
  const std::vector<std::string> steps = {"getUserInfo", "updateUserInfo", "deleteDocumentById"};
  // Values 0 to 2 name the step that is refused; 3 matches no step, so that round runs the chain
  // to its end.
  for (int failing = 0; failing <= 3; ++failing) {
    SCOPED_TRACE(failing);
    // Each round has its own services and tree, so no request, reply or saved record carries over
    // from the round before.
    engine::TestServices local;
    install_game(local.tree);
    PlayData record;
    record.id = kGuestId;
    record.logged = true;
    save(local.tree).save_play_data(record);
    auto* parent = local.tree.root()->add_child_new<Host>();
    local.http().on("signupNewUser", ScriptedTransport::reply(200, kAccountReply));
    // With failing at 1, getUserInfo answers 200, updateUserInfo 401 and deleteDocumentById 200.
    // The delete would succeed if it were called, so its absence shows that the chain stopped by
    // itself.
    for (int i = 0; i < 3; ++i) local.http().on(steps[i], ScriptedTransport::reply(i == failing ? 401 : 200, R"({"status":1})"));
    auto window = local.tree.scenes().instance_as<Register>(Register::kScenePath);
    window->email_link = true;
    Register* added = parent->add_child(std::move(window));
    local.step();
    fill(added, {{"Panel/Username", "ann@example.org"}, {"Panel/Password", "pw"}, {"Panel/Confirm", "pw"}});
    ASSERT_TRUE(engine::ui_testing::press(local.tree, "Host/Register/Panel/RegisterButton"));
    local.step(2);
    // Turns the delay into frames at 60 a second. The ten frames after it give the three calls,
    // made one after another, time to be answered.
    local.step(static_cast<int>((Register::kAfterSignUpDelay + 0.2) * 60));
    local.step(10);

    std::vector<std::string> called;
    for (const auto& request : local.http().requests()) {
      // The sign-up address contains none of the three names, so the list holds just the chain's
      // calls, in the order they were sent.
      for (const auto& name : steps)
        if (request.url.find(name) != std::string::npos) called.push_back(name);
    }
    // A refused step is still called, hence the plus one: failing at 1 expects two names. At 3 the
    // minimum keeps the range inside the list.
    std::vector<std::string> expected(steps.begin(), steps.begin() + std::min(failing + 1, 3));
    EXPECT_EQ(called, expected);
    for (const auto& request : local.http().requests()) {
      bool old_id = request.url.find(std::string("userId=") + kGuestId) != std::string::npos;
      // Checks both directions at once: the delete must carry the guest's id, and no other request
      // may. A mix-up here would delete the new account's document or write to the old one.
      EXPECT_EQ(old_id, request.url.find("deleteDocumentById") != std::string::npos) << request.url;
      // The sign-up is the request that fetches the token, so it cannot carry one yet.
      if (request.url.find("signupNewUser") != std::string::npos) continue;
      EXPECT_NE(std::find(request.headers.begin(), request.headers.end(), "Authorization: Bearer secret-id-token"),
                request.headers.end())
          << request.url;
    }
    // The host's close runs only after the full chain. After a refusal the window stays with its
    // "Linking" panel showing.
    EXPECT_EQ(parent->closed, failing == 3 ? 1 : 0);
    EXPECT_EQ(parent->get_node("Register") != nullptr, failing != 3);
    if (failing != 3) {
      EXPECT_TRUE(parent->get_node<engine::Control>("Register/Linking")->visible);
    }
    // Holds in every round, refused or not: the sign-up saved the new id before the chain began,
    // and a refusal does not put the guest's id back.
    EXPECT_EQ(save(local.tree).load_play_data()->id, "acct-9");
  }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Differs from a refused login: there is no service message to put in title case, so a translated
// text is shown, and the button works again for another try.
TEST_F(IdentityTest, SignInWithoutAConnectionSaysSo) {
  auto* login = open<Login>(Login::kScenePath, host);
  login->get_node<engine::LineEdit>("Panel/Username")->set_text("ann@example.org");
  login->get_node<engine::LineEdit>("Panel/Password")->set_text("pw");
  ASSERT_TRUE(press(login, "Panel/LoginButton"));  // nothing answers: the request fails
  step(2);
  EXPECT_EQ(label_text(login, "Panel/Notification"), services.translation().tr("WELCOME_INTERNET_MESSAGE"));
  EXPECT_FALSE(login->get_node<engine::Button>("Panel/LoginButton")->disabled);
}

}  // namespace
}  // namespace game
