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
  static std::string error_of(const Reply& reply) { return reply.body["error"]["message"]; }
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
      {"verifyPassword", {{"email", "nobody@example.com"}, {"password", "secret-pass"}}, "EMAIL_NOT_FOUND"},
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

// Guessing is slowed to a few tries an account and an address; the owner gets in once the wait is over.
TEST_F(Identity, FailedSignInsWaitPerAccountAndPerAddress) {
  config_.account_sign_in_failures = 3;
  config_.address_sign_in_failures = 5;
  config_.sign_in_period = std::chrono::minutes(10);
  restart();
  sign_up("victim@example.com");
  sign_up("other@example.com");

  for (int i = 0; i < 3; ++i) EXPECT_EQ(error_of(sign_in("victim@example.com", "guess-" + std::to_string(i))), "INVALID_PASSWORD");
  EXPECT_EQ(error_of(sign_in("Victim@example.com", "guess-3")), "TOO_MANY_ATTEMPTS_TRY_LATER");
  EXPECT_EQ(error_of(sign_in("victim@example.com", "secret-pass")), "TOO_MANY_ATTEMPTS_TRY_LATER");
  // The address has two failures left, whichever account they are spent on.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(error_of(sign_in("other@example.com", "guess")), "INVALID_PASSWORD");
  EXPECT_EQ(error_of(sign_in("other@example.com", "secret-pass")), "TOO_MANY_ATTEMPTS_TRY_LATER");

  pass(std::chrono::minutes(10));
  EXPECT_EQ(sign_in("victim@example.com", "secret-pass").status, 200);
  EXPECT_EQ(sign_in("other@example.com", "secret-pass").status, 200);
  // A right password costs nothing: the owner signs in as often as it likes.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(sign_in("victim@example.com", "secret-pass").status, 200);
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

  const Reply unknown = call("accounts:sendOobCode", {{"requestType", "PASSWORD_RESET"}, {"email", "no@example.com"}});
  EXPECT_EQ(unknown.status, 400);
  EXPECT_EQ(unknown.body["error"]["errors"][0]["message"], "EMAIL_NOT_FOUND");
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
