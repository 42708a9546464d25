// What one player id and one address may write in a minute, what counts in it, and what one event or report
// may weigh.

#include "backend/database.h"
#include "backend_fixture.h"

namespace backend::test {
namespace {

class WriteAllowance : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    config_.player_write_bytes_per_minute = 10 * 1024;
    config_.address_write_bytes_per_minute = 30 * 1024;
    restart();
  }
  // A document of about 4 KiB that says which save it was.
  static Json save(int number) {
    return document({{"player_name", "Ann"}, {"save", number}, {"notes", std::string(4000, 'x')}});
  }
  int saved_number(const std::string& id) {
    return post("/getUserInfo?userId=" + id, document({})).body["data"]["data"]["data"]["save"];
  }
  std::int64_t rows(const char* table) {
    Database db(data_ + "/backend.db");
    auto s = db.prepare(std::string("SELECT count(*) FROM ") + table);
    s.step();
    return s.integer(0);
  }
};

TEST_F(WriteAllowance, PlayerWritingFasterThanItsAllowanceWaitsAndKeepsItsLastSave) {
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(post("/updateUserInfo?userId=ann", save(i)).status, 200) << i;
  const Reply refused = post("/updateUserInfo?userId=ann", save(4));
  EXPECT_EQ(refused.status, 429);
  EXPECT_TRUE(refused.body["error"].is_string());
  EXPECT_EQ(saved_number("ann"), 3);
  // Another player on the same address still has its own allowance.
  EXPECT_EQ(post("/updateUserInfo?userId=bob", save(1)).status, 200);

  pass(std::chrono::minutes(1));
  EXPECT_EQ(post("/updateUserInfo?userId=ann", save(5)).status, 200);
  EXPECT_EQ(saved_number("ann"), 5);
}

// New guests cost no credentials: what one address creates in a minute is bounded however many ids it uses.
TEST_F(WriteAllowance, NewGuestsFromOneAddressShareItsAllowance) {
  int created = 0;
  while (created < 50 && post("/getUserInfo?userId=guest-" + std::to_string(created), save(created)).status == 200) {
    ++created;
  }
  EXPECT_EQ(created, 8);  // 30 KiB in saves of about 4 KiB, the last one overdrawing
  EXPECT_EQ(rows("documents"), created);
  EXPECT_EQ(post("/saveTrackEvent?uuid=u1&userId=guest-0&eventType=shop_gold", Json{{"data", {{"amount", 1}}}}).status,
            429);
  pass(std::chrono::minutes(1));
  EXPECT_EQ(post("/getUserInfo?userId=guest-late", save(0)).status, 200);
}

// Players behind one address share it with whoever floods from there: an account's writes carry its proof and
// spend its own allowance, whatever guests at its address have spent.
TEST_F(WriteAllowance, AnAccountSavesWhileGuestsAtItsAddressHaveSpentTheirs) {
  for (int i = 0; post("/getUserInfo?userId=guest-" + std::to_string(i), save(i)).status == 200; ++i) {
  }
  const Json account = sign_up("neighbour@example.com");
  const std::string path = "/updateUserInfo?userId=" + account["localId"].get<std::string>();
  for (int i = 1; i <= 2; ++i) EXPECT_EQ(post(path, save(i), account["idToken"]).status, 200) << i;
}

// Events and reports under an account's id need its token: without it they are refused and spend nothing of
// the owner's allowance.
TEST_F(WriteAllowance, EventsAndReportsUnderAnAccountNeedItsToken) {
  const Json account = sign_up("owner@example.com");
  const std::string id = account["localId"];
  const Json event = {{"data", {{"amount", 1}}}, {"notes", std::string(4000, 'x')}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(post("/saveTrackEvent?uuid=u" + std::to_string(i) + "&userId=" + id + "&eventType=shop_gold", event).status,
              401);
    EXPECT_EQ(post("/saveReport?uuid=r" + std::to_string(i) + "&userId=" + id, Json{{"data", {{"text", "spam"}}}}).status,
              401);
  }
  EXPECT_EQ(rows("events") + rows("reports"), 0);
  EXPECT_EQ(post("/updateUserInfo?userId=" + id, save(1), account["idToken"]).status, 200);
  EXPECT_EQ(post("/saveTrackEvent?uuid=own&userId=" + id + "&eventType=shop_gold", event, account["idToken"]).status, 200);
  EXPECT_EQ(post("/saveReport?uuid=own&userId=" + id, Json{{"data", {{"text", "hi"}}}}, account["idToken"]).status, 200);
}

// What an event stores is more than its body: its query values and its row count in the allowance too.
TEST_F(WriteAllowance, EventsCountTheirQueryValues) {
  const std::string long_value(128, 'v');
  int stored = 0;
  for (int i = 0; i < 100; ++i) {
    const std::string uuid = std::to_string(i) + long_value.substr(0, 120);
    const std::string path = "/saveTrackEvent?uuid=" + uuid + "&userId=" + long_value + "&eventType=" + long_value;
    stored += post(path, std::string("{}")).status == 200 ? 1 : 0;
  }
  // 10 KiB in events of over 500 bytes each, the last one overdrawing.
  EXPECT_LE(stored, 20);
  EXPECT_EQ(rows("events"), stored);
}

TEST_F(WriteAllowance, EventsAndReportsOverTheirSizeAreRefused) {
  const std::string notes(17 * 1024, 'x');
  const Json event = {{"data", {{"amount", 1}, {"gem_spent", 30}}}, {"additionalInfo", {{"player_name", notes}}}};
  const Json report = {{"data", {{"text", notes}}}};
  EXPECT_EQ(post("/saveTrackEvent?uuid=u1&userId=ann&eventType=shop_gold", event).status, 413);
  EXPECT_EQ(post("/saveReport?uuid=r1&userId=ann", report).status, 413);
  Database db(data_ + "/backend.db");
  for (const char* count : {"SELECT count(*) FROM events", "SELECT count(*) FROM reports"}) {
    auto s = db.prepare(count);
    s.step();
    EXPECT_EQ(s.integer(0), 0) << count;
  }
}

}  // namespace
}  // namespace backend::test
