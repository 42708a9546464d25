// The identity service's calls, their reply and error shapes, and how passwords and tokens are kept.

#include <filesystem>
#include <fstream>
#include <iterator>

#include "backend_fixture.h"

namespace backend::test {
namespace {

class Identity : public BackendTest {
 protected:
  Reply call(const std::string& operation, const Json& body) {
    return post("/identity/" + operation + "?key=" + server_->identity_key(), body);
  }
  Reply sign_in(const std::string& email, const std::string& password) {
    return call("verifyPassword", {{"email", email}, {"password", password}, {"returnSecureToken", true}});
  }
  Reply sign_in_from(const std::string& source, const std::string& email, const std::string& password) {
    return post_from(source, "/identity/verifyPassword?key=" + server_->identity_key(),
                     {{"email", email}, {"password", password}});
  }
  // "" for a reply that is no error.
  static std::string error_of(const Reply& reply) {
    return reply.body.is_object() ? reply.body.value(Json::json_pointer("/error/message"), std::string()) : "";
  }
};

TEST_F(Identity, SignUpAndSignInGiveTheAccountAndFreshTokens) {
  const Json account = sign_up("Player@Example.com");
  for (const char* key : {"idToken", "refreshToken", "email", "localId"}) {
    ASSERT_TRUE(account[key].is_string()) << key;
    EXPECT_FALSE(account[key].get<std::string>().empty()) << key;
  }
  EXPECT_EQ(account["email"], "player@example.com");

  const Reply login = sign_in("PLAYER@example.com", "secret-pass");
  ASSERT_EQ(login.status, 200);
  EXPECT_EQ(login.body["localId"], account["localId"]);
  EXPECT_EQ(login.body["email"], "player@example.com");
  EXPECT_NE(login.body["idToken"], account["idToken"]);
}

TEST_F(Identity, RefusalsCarryTheServiceErrorCodes) {
  sign_up("taken@example.com");
  struct Case {
    const char* operation;
    Json body;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"signupNewUser", {{"email", "TAKEN@example.com"}, {"password", "another-pass"}}, "EMAIL_EXISTS"},
      {"signupNewUser", {{"email", "not-an-address"}, {"password", "secret-pass"}}, "INVALID_EMAIL"},
      {"signupNewUser", {{"email", "a b@example.com"}, {"password", "secret-pass"}}, "INVALID_EMAIL"},
      {"signupNewUser", {{"email", "short@example.com"}, {"password", "12345"}}, "WEAK_PASSWORD"},
      {"signupNewUser", {{"email", "nopass@example.com"}}, "MISSING_PASSWORD"},
      {"signupNewUser", {{"password", "secret-pass"}}, "MISSING_EMAIL"},
      {"signupNewUser", {{"email", 7}, {"password", "secret-pass"}}, "INVALID_EMAIL"},
      // Whether an e-mail has an account is not told: an unknown one fails as a wrong password does.
      {"verifyPassword", {{"email", "nobody@example.com"}, {"password", "secret-pass"}}, "INVALID_PASSWORD"},
      {"verifyPassword", {{"email", "taken@example.com"}, {"password", "wrong-pass"}}, "INVALID_PASSWORD"},
      {"verifyPassword", {{"email", "taken@example.com"}, {"password", Json::array()}}, "MISSING_PASSWORD"},
  };
  for (const auto& c : cases) {
    const Reply reply = call(c.operation, c.body);
    EXPECT_EQ(reply.status, 400) << c.body.dump();
    EXPECT_EQ(error_of(reply), c.message) << c.body.dump();
    EXPECT_EQ(reply.body["error"]["errors"][0]["message"], c.message) << c.body.dump();
  }
}

// Whoever guesses waits longer after each failure, and the owner signing in from its own address gets in
// however long the guessing goes on.
TEST_F(Identity, GuessesWaitLongerAndNeverLockOutTheOwner) {
  sign_up("victim@example.com");
  int tried = 0;
  for (int second = 0; second < 60; ++second) {
    const std::string answer = error_of(sign_in_from("127.0.0.2", "victim@example.com", "guess-" + std::to_string(second)));
    EXPECT_TRUE(answer == "INVALID_PASSWORD" || answer == "TOO_MANY_ATTEMPTS_TRY_LATER") << answer;
    tried += answer == "INVALID_PASSWORD" ? 1 : 0;
    if (second % 10 == 9) {
      EXPECT_EQ(sign_in_from("127.0.0.3", "victim@example.com", "secret-pass").status, 200);
    }
    pass(std::chrono::seconds(1));
  }
  EXPECT_LT(tried, 10);
  // The guessing address is held back even with the right password: it cannot tell the owner from the guesser.
  EXPECT_EQ(error_of(sign_in_from("127.0.0.2", "victim@example.com", "secret-pass")), "TOO_MANY_ATTEMPTS_TRY_LATER");
}

// Past each wait, an account lets through its limit of guesses from addresses that have failed on it, not one
// more; they come back over the period.
TEST_F(Identity, AnAccountLetsThroughItsLimitOfGuesses) {
  config_.sign_in_period = std::chrono::hours(100);  // nothing comes back while the test runs
  restart();
  sign_up("victim@example.com");
  int tried = 0;
  for (int i = 0; i < 20; ++i) {
    tried += error_of(sign_in_from("127.0.0.2", "victim@example.com", "guess")) == "INVALID_PASSWORD" ? 1 : 0;
    pass(std::chrono::minutes(5));  // longer than any wait between a pair's guesses here
  }
  EXPECT_EQ(tried, 10);
  pass(std::chrono::hours(100));
  EXPECT_EQ(sign_in_from("127.0.0.2", "victim@example.com", "secret-pass").status, 200);
  // A right password costs nothing: the owner signs in as often as it likes.
  for (int i = 0; i < 12; ++i) EXPECT_EQ(sign_in_from("127.0.0.2", "victim@example.com", "secret-pass").status, 200);
}

// Players behind one address share it with whoever guesses from there: past the address's failures, only
// those of its players without failures of their own are let through, and they sign in.
TEST_F(Identity, GuessesFromASharedAddressLeaveItsOtherPlayersIn) {
  sign_up("neighbour@example.com");
  for (int i = 0; i < 60; ++i) {
    sign_in_from("127.0.0.2", "someone-" + std::to_string(i) + "@example.com", "guess");
    pass(std::chrono::seconds(1));
  }
  EXPECT_EQ(error_of(sign_in_from("127.0.0.2", "someone-0@example.com", "guess")), "TOO_MANY_ATTEMPTS_TRY_LATER");
  EXPECT_EQ(sign_in_from("127.0.0.2", "neighbour@example.com", "secret-pass").status, 200);
}

// Accounts and reset mails cost a hash or a row each: one address makes only so many an hour.
TEST_F(Identity, SignUpsAndResetsAreLimitedPerAddress) {
  config_.address_sign_ups_per_hour = 3;
  config_.address_password_resets_per_hour = 3;
  restart();
  const auto sign_up_from = [this](const std::string& source, const std::string& email) {
    return error_of(post_from(source, "/identity/signupNewUser?key=" + server_->identity_key(),
                              {{"email", email}, {"password", "secret-pass"}}));
  };
  const auto reset_from = [this](const std::string& source) {
    return post_from(source, "/identity/accounts:sendOobCode?key=" + server_->identity_key(),
                     {{"requestType", "PASSWORD_RESET"}, {"email", "flood-0@example.com"}})
        .status;
  };
  for (int i = 0; i < 3; ++i) EXPECT_EQ(sign_up_from("127.0.0.2", "flood-" + std::to_string(i) + "@example.com"), "");
  EXPECT_EQ(sign_up_from("127.0.0.2", "flood-3@example.com"), "TOO_MANY_ATTEMPTS_TRY_LATER");
  EXPECT_EQ(sign_up_from("127.0.0.3", "elsewhere@example.com"), "");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(reset_from("127.0.0.2"), 200);
  EXPECT_EQ(reset_from("127.0.0.2"), 400);
  EXPECT_EQ(reset_from("127.0.0.3"), 200);
  pass(std::chrono::hours(1));
  EXPECT_EQ(sign_up_from("127.0.0.2", "flood-3@example.com"), "");
}

TEST_F(Identity, WrongKeyOrMalformedBodyIsRefused) {
  EXPECT_EQ(
      post("/identity/signupNewUser?key=wrong", Json{{"email", "a@example.com"}, {"password", "secret-pass"}}).status,
      400);
  EXPECT_EQ(post("/identity/signupNewUser", Json{{"email", "a@example.com"}, {"password", "secret-pass"}}).status, 400);
  EXPECT_EQ(post("/identity/signupNewUser?key=" + server_->identity_key(), std::string("{\"email\":")).status, 400);
  EXPECT_EQ(sign_in("a@example.com", "secret-pass").status, 400);  // nothing was created
}

TEST_F(Identity, PasswordResetIsRecordedAndLoggedWithoutSecrets) {
  const Json account = sign_up("forgot@example.com");
  const Reply reset =
      call("accounts:sendOobCode", {{"requestType", "PASSWORD_RESET"}, {"email", "forgot@example.com"}});
  ASSERT_EQ(reset.status, 200);
  EXPECT_EQ(reset.body["email"], "forgot@example.com");

  // An unknown e-mail is answered alike, so the call tells no one which e-mails have accounts.
  const Reply unknown = call("accounts:sendOobCode", {{"requestType", "PASSWORD_RESET"}, {"email", "no@example.com"}});
  EXPECT_EQ(unknown.status, 200);
  EXPECT_EQ(unknown.body["email"], "no@example.com");
  const Reply invalid = call("accounts:sendOobCode", {{"requestType", "PASSWORD_RESET"}, {"email", "nope"}});
  EXPECT_EQ(invalid.body["error"]["errors"][0]["message"], "INVALID_EMAIL");

  int reset_lines = 0;
  for (const auto& line : log_lines()) {
    EXPECT_EQ(line.find("secret-pass"), std::string::npos) << line;
    EXPECT_EQ(line.find(account["idToken"].get<std::string>()), std::string::npos) << line;
    if (line.find("password reset requested") != std::string::npos) ++reset_lines;
  }
  EXPECT_EQ(reset_lines, 1);
}

// The data folder never holds a password or a working token in the clear.
TEST_F(Identity, StoredFilesHoldNoPasswordOrToken) {
  const Json account = sign_up("vault@example.com");
  const Reply login = sign_in("vault@example.com", "secret-pass");
  server_.reset();  // closes the database, folding the write-ahead log in
  std::string everything;
  for (const auto& entry : std::filesystem::directory_iterator(data_)) {
    std::ifstream in(entry.path(), std::ios::binary);
    everything.append(std::istreambuf_iterator<char>(in), {});
  }
  EXPECT_NE(everything.find("vault@example.com"), std::string::npos);  // the scan does see stored text
  for (const std::string& secret :
       {std::string("secret-pass"), account["idToken"].get<std::string>(), account["refreshToken"].get<std::string>(),
        login.body["idToken"].get<std::string>()}) {
    EXPECT_EQ(everything.find(secret), std::string::npos) << secret;
  }
}

}  // namespace
}  // namespace backend::test
