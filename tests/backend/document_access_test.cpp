// Who may read, write or delete which document: an e-mail account's document needs that account's token, a
// guest document its id alone.

#include "backend_fixture.h"

namespace backend::test {
namespace {

using DocumentAccess = BackendTest;

// The owner's first post stores the document, twelve refused calls follow (four tokens on three
// paths), and the owner then reads and replaces it. The other account's token is a working one, so
// the 401 shows that the token is matched to the userId and not merely recognised.
TEST_F(DocumentAccess, AccountDocumentsNeedTheirOwnIdToken) {
  const Json owner = sign_up("owner@example.com");
  const Json other = sign_up("other@example.com");
  const std::string id = owner["localId"];
  const Json original = document({{"player_name", "Owner"}});
  ASSERT_EQ(post("/getUserInfo?userId=" + id, original, owner["idToken"]).status, 200);

  struct Case {
    const char* what;
    std::string token;
  };
  const std::vector<Case> refused = {{"no token", ""},
                                     {"another account's token", other["idToken"]},
                                     {"the refresh token", owner["refreshToken"]},
                                     {"a made-up token", "not-a-token"}};
  const Json forged = document({{"player_name", "Forged"}});
  for (const auto& c : refused) {
    EXPECT_EQ(post("/updateUserInfo?userId=" + id, forged, c.token).status, 401) << c.what;
    EXPECT_EQ(post("/deleteDocumentById?userId=" + id, forged, c.token).status, 401) << c.what;
    EXPECT_EQ(post("/getUserInfo?userId=" + id, forged, c.token).status, 401) << c.what;
  }
  // The posted document is empty, yet the stored one comes back: for an existing player
  // getUserInfo reads and does not overwrite. This also proves that none of the refused calls
  // changed or deleted anything. The first "data" is the reply's wrapper, the second holds the
  // stored document.
  EXPECT_EQ(post("/getUserInfo?userId=" + id, document({}), owner["idToken"]).body["data"]["data"], original);

  const Json updated = document({{"player_name", "Owner2"}});
  EXPECT_EQ(post("/updateUserInfo?userId=" + id, updated, owner["idToken"]).status, 200);
  EXPECT_EQ(post("/getUserInfo?userId=" + id, document({}), owner["idToken"]).body["data"]["data"], updated);
}

TEST_F(DocumentAccess, FirstLoginOfAnAccountNeedsItsToken) {
  const Json account = sign_up("fresh@example.com");
  const std::string id = account["localId"];
  // The account exists but has no document yet, and that gap must not let a caller without a token
  // create one under its id.
  EXPECT_EQ(post("/getUserInfo?userId=" + id, document({{"player_name", "Squatter"}})).status, 401);
  const Reply created = post("/getUserInfo?userId=" + id, document({{"player_name", "Fresh"}}), account["idToken"]);
  // A first_login of true shows that the refused post before it left no document behind.
  EXPECT_EQ(created.body["data"]["first_login"], true);
}

TEST_F(DocumentAccess, GuestDocumentsNeedOnlyTheirId) {
  EXPECT_EQ(post("/updateUserInfo?userId=guest-1", document({{"player_name", "G"}})).status, 200);
  // A token that belongs to no account is ignored for a guest id, not refused.
  EXPECT_EQ(post("/updateUserInfo?userId=guest-1", document({{"player_name", "G"}}), "stray-token").status, 200);
  EXPECT_EQ(post("/deleteDocumentById?userId=guest-1", document({})).status, 200);
}

}  // namespace
}  // namespace backend::test
