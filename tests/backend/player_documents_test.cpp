// Storing, reading and deleting player documents; what survives a restart.

#include <thread>

#include "backend_fixture.h"

namespace backend::test {
namespace {

using PlayerDocuments = BackendTest;

// One endpoint both creates and reads: the posted body is stored only when the id has no document
// yet, and first_login tells the client which of the two happened.
TEST_F(PlayerDocuments, FirstLoginStoresThePostedDocumentAndLaterLoginsReadTheStoredOne) {
  const Json first = document({{"player_name", "Ann"}, {"level", {{"level", 3}, {"sublevel", 2}}}});
  const Reply created = post("/getUserInfo?userId=device-1&isLogin=true", first);
  ASSERT_EQ(created.status, 200);
  EXPECT_EQ(created.body["status"], 1);
  EXPECT_EQ(created.body["data"]["first_login"], true);
  EXPECT_EQ(created.body["data"]["updatedAt"], 0);  // no earlier visit
  EXPECT_EQ(created.body["data"]["data"], first);

  // A later sign-in posts other progress; the reply is the stored copy, for the client to compare.
  const Reply again = post("/getUserInfo?userId=device-1", document({{"player_name", "Other"}}));
  ASSERT_EQ(again.status, 200);
  EXPECT_EQ(again.body["status"], 1);
  EXPECT_EQ(again.body["data"]["first_login"], false);
  EXPECT_GT(again.body["data"]["updatedAt"].get<std::int64_t>(), 0);
  // Compared with the first post, not the one just sent: a login that overwrote would return
  // "Other" here and lose the player's progress.
  EXPECT_EQ(again.body["data"]["data"], first);
}

// No login comes before the update, so this also shows that a save creates the document when the
// id is new.
TEST_F(PlayerDocuments, UpdateReplacesTheDocumentAndDeleteRemovesIt) {
  const Json saved = document({{"player_name", "Ann"}, {"pvpScore", 510}, {"time_played", 99}});
  const Reply update = post("/updateUserInfo?userId=device-1", saved);
  ASSERT_EQ(update.status, 200);
  EXPECT_EQ(update.body, Json({{"status", 1}}));
  // Reading means posting a body too. The blank one sent here is ignored because a document
  // exists; had the save been lost, the blank would be stored and returned, and the comparison
  // would fail.
  EXPECT_EQ(post("/getUserInfo?userId=device-1", document({})).body["data"]["data"], saved);

  ASSERT_EQ(post("/deleteDocumentById?userId=device-1", saved).status, 200);
  // first_login doubles as the probe for absence. The probe itself stores a blank document, so a
  // second identical call would answer false.
  EXPECT_EQ(post("/getUserInfo?userId=device-1", document({})).body["data"]["first_login"], true);
}

// Follows the order of calls for linking: log in to the account, save to it, and only then delete
// the guest's document, so the progress is stored under at least one id throughout.
TEST_F(PlayerDocuments, LinkChainMovesGuestProgressToTheNewAccount) {
  const Json progress = document({{"player_name", "Guest"}, {"level", {{"level", 40}, {"sublevel", 5}}}});
  ASSERT_EQ(post("/updateUserInfo?userId=guest-device", progress).status, 200);

  const Json account = sign_up("linker@example.com");
  const std::string id = account["localId"], token = account["idToken"];
  EXPECT_EQ(post("/getUserInfo?userId=" + id, progress, token).body["data"]["first_login"], true);
  EXPECT_EQ(post("/updateUserInfo?userId=" + id, progress, token).status, 200);
  // The account's token accompanies a delete of the guest id, which is not the account's own; the
  // server has to accept that for the chain to finish.
  EXPECT_EQ(post("/deleteDocumentById?userId=guest-device", progress, token).status, 200);

  EXPECT_EQ(post("/getUserInfo?userId=" + id, document({}), token).body["data"]["data"], progress);
  EXPECT_EQ(post("/getUserInfo?userId=guest-device", document({})).body["data"]["first_login"], true);
}

// Guest documents, an account's document, its token and its password are set up before the restart
// and checked separately after it, since one could survive without the others.
TEST_F(PlayerDocuments, RestartKeepsEveryDocumentAccountAndToken) {
  const Json account = sign_up("keeper@example.com");
  const std::string id = account["localId"], token = account["idToken"];
  std::vector<Json> saved;
  for (int i = 0; i < 20; ++i) {
    saved.push_back(document({{"player_name", "P" + std::to_string(i)}, {"pvpScore", i}}));
    ASSERT_EQ(post("/updateUserInfo?userId=p" + std::to_string(i), saved.back()).status, 200);
  }
  const Json own = document({{"player_name", "Keeper"}});
  ASSERT_EQ(post("/updateUserInfo?userId=" + id, own, token).status, 200);

  restart();

  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(post("/getUserInfo?userId=p" + std::to_string(i), document({})).body["data"]["data"], saved[i]);
  }
  EXPECT_EQ(post("/getUserInfo?userId=" + id, document({}), token).body["data"]["data"], own);
  // Uses the token issued before the restart: a client that was signed in must be able to go on
  // saving without a new login.
  EXPECT_EQ(post("/updateUserInfo?userId=" + id, own, token).status, 200);
  // Signing in by password doesn't depend on the old token. It must also lead to the same localId,
  // or the player would be cut off from the document stored under it.
  const Reply login =
      post("/identity/verifyPassword?key=" + server_->identity_key(),
           Json{{"email", "keeper@example.com"}, {"password", "secret-pass"}, {"returnSecureToken", true}});
  EXPECT_EQ(login.status, 200);
  EXPECT_EQ(login.body["localId"], id);
}

// Saves from many connections at once share commits; each acknowledged one must be readable.
TEST_F(PlayerDocuments, ConcurrentSavesAreAllKept) {
  constexpr int kThreads = 6, kSavesEach = 15;
  std::vector<std::thread> threads;
  std::atomic<int> acknowledged{0};
  for (int t = 0; t < kThreads; ++t) {
    // Each thread has its own client, hence its own connection. The thread number is captured by
    // value because the loop goes on changing t, while the counter is shared by reference and
    // outlives the threads thanks to the join below.
    threads.emplace_back([&, t] {
      httplib::SSLClient client("127.0.0.1", server_->port());
      client.set_ca_cert_path((certs_ + "/ca.pem").c_str());
      client.enable_server_certificate_verification(true);
      for (int i = 0; i < kSavesEach; ++i) {
        const std::string id = "t" + std::to_string(t) + "-" + std::to_string(i);
        const auto result = client.Post(("/updateUserInfo?userId=" + id).c_str(),
                                        document({{"player_name", id}}).dump(), "application/json");
        // A null result means no HTTP reply came, so it is tested before the status. Threads only
        // count; the verdict falls on the main thread.
        if (result && result->status == 200) ++acknowledged;
      }
    });
  }
  for (auto& thread : threads) thread.join();
  // 6 × 15 = 90 saves, all of which must be acknowledged, which lets the loop below demand all 90
  // ids.
  EXPECT_EQ(acknowledged, kThreads * kSavesEach);

  restart();
  for (int t = 0; t < kThreads; ++t) {
    for (int i = 0; i < kSavesEach; ++i) {
      const std::string id = "t" + std::to_string(t) + "-" + std::to_string(i);
      // The three "data" steps are the reply's envelope, the stored document and the document's
      // own body. A lost save would come back as the blank document posted here, without the id as
      // its name.
      EXPECT_EQ(post("/getUserInfo?userId=" + id, document({})).body["data"]["data"]["data"]["player_name"], id);
    }
  }
}

// Two devices signing in to a new id at once: one of them creates the document, the other reads it.
TEST_F(PlayerDocuments, SimultaneousFirstLoginsCreateOneDocument) {
  constexpr int kDevices = 6;
  std::vector<std::thread> threads;
  std::atomic<int> first_logins{0}, answered{0};
  for (int t = 0; t < kDevices; ++t) {
    threads.emplace_back([&, t] {
      httplib::SSLClient client("127.0.0.1", server_->port());
      client.set_ca_cert_path((certs_ + "/ca.pem").c_str());
      client.enable_server_certificate_verification(true);
      // All devices share one id but post different names, so they race to create the same
      // document.
      const auto result = client.Post("/getUserInfo?userId=shared&isLogin=true",
                                      document({{"player_name", "D" + std::to_string(t)}}).dump(), "application/json");
      // A failed request leaves answered short of kDevices, so it can't pass for a login that
      // merely found the document.
      if (!result || result->status != 200) return;
      ++answered;
      if (Json::parse(result->body)["data"]["first_login"] == true) ++first_logins;
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(answered, kDevices);
  // Zero would mean that nobody was told of the creation; two or more, that several devices each
  // took their own copy for the stored one.
  EXPECT_EQ(first_logins, 1);
}

}  // namespace
}  // namespace backend::test
