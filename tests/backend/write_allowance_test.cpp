// What one player id and one address may write in a minute, and what one event or report may weigh.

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
  std::int64_t documents_stored() {
    Database db(data_ + "/backend.db");
    auto s = db.prepare("SELECT count(*) FROM documents");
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
  EXPECT_EQ(documents_stored(), created);
  EXPECT_EQ(post("/saveTrackEvent?uuid=u1&userId=guest-0&eventType=shop_gold", Json{{"data", {{"amount", 1}}}}).status,
            429);
  pass(std::chrono::minutes(1));
  EXPECT_EQ(post("/getUserInfo?userId=guest-late", save(0)).status, 200);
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
