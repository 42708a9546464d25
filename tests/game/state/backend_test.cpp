// The back-end addresses, headers and reply readers.

#include <gtest/gtest.h>

#include "engine/core/json.h"
#include "game/state/backend_call.h"
#include "state_fixture.h"

namespace game {
namespace {

using engine::Variant;

// Checks the two ends of a back-end exchange: the addresses and headers of outgoing calls, and the
// readers that turn parsed replies into plain values. The BackendTest cases run on a saved player
// whose id ends up in the addresses, while the reply cases need no game and feed JSON text through
// this helper to one reader at a time. Text that is not valid JSON fails the test and goes on as a
// null value. The readers are held to one rule: a reply of the wrong shape gives zero, null or an
// empty result, not an error.
Variant json(const char* text) {
  auto parsed = engine::parse_json(text);
  EXPECT_TRUE(parsed) << parsed.error;
  return parsed ? *parsed.value : Variant();
}

class BackendTest : public StateTest {
 protected:
  BackendTest() {
    // The address ends in a slash, since the function name is put straight after it.
    services.settings().set(engine::setting::kBackendUrl, "https://backend.test/fn/");
    PlayData record;
    // The id holds a space, an ampersand, an equals sign, a slash and a letter outside ASCII,
    // which would break a query if they went in unescaped.
    record.id = "id with spaces&more=1/é";
    // Saved before a test body runs, because the calls below that are given no id take it from
    // this record.
    files->save_play_data(record);
  }
};

TEST_F(BackendTest, Addresses) {
  const std::string base = "https://backend.test/fn/";
  // Escaped byte by byte: a space becomes %20, & becomes %26, = becomes %3D, / becomes %2F, and
  // the accented letter becomes its two UTF-8 bytes, %C3%A9.
  const std::string id = "id%20with%20spaces%26more%3D1%2F%C3%A9";
  // An id passed as an argument replaces the saved one, so "new/id" gives new%2Fid. The score
  // 500.0 must be written as 500, without a fraction.
  const std::pair<backend::Call, std::string> cases[] = {
      {state->get_url(), base + "getUserInfo?userId=" + id},
      {state->get_url(true), base + "getUserInfo?userId=" + id + "&isLogin=true"},
      {state->get_create_new_user("new/id"), base + "getUserInfo?userId=new%2Fid"},
      {state->get_url_update_user(), base + "updateUserInfo?userId=" + id},
      {state->get_url_update_user_custom("abc"), base + "updateUserInfo?userId=abc"},
      {state->get_url_delete_document_by_id("old id"), base + "deleteDocumentById?userId=old%20id"},
      {state->get_url_check_user_name("Zoë & co"), base + "checkIfUserNameItsInUse?userName=Zo%C3%AB%20%26%20co"},
      {state->get_promo_code("WELCOME?x=1"), base + "getPromoCode?promoCode=WELCOME%3Fx%3D1"},
      {state->get_server_version_url(), base + "getCurrentVersion"},
      {state->get_server_status_url(), base + "getServerStatus"},
      {state->get_unix_url(), base + "getUnixTime"},
      {state->get_messages(), base + "getMessages?userId=" + id},
      {state->get_gift_url(), base + "getGift"},
      {state->get_ranking_url(), base + "getRank"},
      {state->get_pvp_ranking_url(), base + "getPVPRank"},
      {state->get_dragon_raid_ranking_url(), base + "getDragonRank"},
      {state->get_pvp_player(500.0, 100), base + "getUserByPvpScore?pvpScore=500&range=100&userId=" + id},
  };
  for (const auto& [built, expected] : cases) EXPECT_EQ(built.address, expected);
}

TEST_F(BackendTest, Headers) {
  EXPECT_EQ(backend::request_headers("getUserInfo"), std::vector<std::string>{"Content-Type: application/json"});
  EXPECT_EQ(backend::request_headers("getUnixTime"), std::vector<std::string>{"Content-Type: application/json"});
  // The ranking calls send no headers at all, and handing them a token does not change that.
  for (const char* board : {"getRank", "getPVPRank", "getDragonRank"}) {
    EXPECT_TRUE(backend::request_headers(board).empty());
    EXPECT_TRUE(backend::request_headers(board, "token").empty());
  }
  EXPECT_EQ(backend::request_headers("updateUserInfo", "tok"),
            (std::vector<std::string>{"Content-Type: application/json", "Authorization: Bearer tok"}));
  for (const char* proven_call : {"getMessages", "saveTrackEvent", "saveReport"}) {
    EXPECT_EQ(backend::request_headers(proven_call, "tok"),
              (std::vector<std::string>{"Content-Type: application/json", "Authorization: Bearer tok"}))
        << proven_call;
  }
  // A token given to a call that does not need one is left out, so it is not sent where it has no
  // use.
  EXPECT_EQ(backend::request_headers("getUnixTime", "tok"), std::vector<std::string>{"Content-Type: application/json"});
}

// A call built by Global carries the signed-in account's token exactly when its function needs it.
TEST_F(BackendTest, CallsCarryTheHeldTokenWhereTheBackEndAsksForIt) {
  const std::vector<std::string> plain = {"Content-Type: application/json"};
  const std::vector<std::string> proved = {"Content-Type: application/json", "Authorization: Bearer held-token"};
  // The signed-out turn has to come first, as the stored token stays in the credentials for the
  // rest of the test.
  for (bool signed_in : {false, true}) {
    if (signed_in) services.credentials().store(kIdTokenCredential, "held-token");
    const std::vector<std::string>& document = signed_in ? proved : plain;
    // The table is built inside the loop because a call fixes its headers when it is made; one
    // made before the token was stored would not carry it.
    const std::pair<backend::Call, std::vector<std::string>> cases[] = {
        {state->get_url(true), document},
        {state->get_url_update_user(), document},
        {state->get_url_delete_document_by_id("old"), document},
        {state->get_messages(), document},
        {state->get_unix_url(), plain},
        {state->get_promo_code("X"), plain},
        {state->get_ranking_url(), {}},
    };
    for (const auto& [call, headers] : cases) EXPECT_EQ(call.headers, headers) << call.address << " signed in " << signed_in;
  }
}

TEST(BackendReplyTest, UserInfo) {
  // The player document lies two levels down: the outer data holds first_login and updatedAt, and
  // its own data is the document.
  backend::UserInfoReply reply =
      backend::parse_user_info_reply(json(R"({"status":1,"data":{"first_login":false,"updatedAt":1700000000000,"data":{"data":{}}}})"));
  EXPECT_EQ(reply.status, 1);
  EXPECT_FALSE(reply.first_login);
  EXPECT_EQ(reply.updatedAt, Number(1700000000000.0));
  EXPECT_TRUE(reply.document.is_dictionary());
  // A status given as text reads as 0 and a list in place of the data map leaves the document
  // null, so a caller can test both without looking at the reply.
  backend::UserInfoReply broken = backend::parse_user_info_reply(json(R"({"status":"x","data":[1]})"));
  EXPECT_EQ(broken.status, 0);
  EXPECT_TRUE(broken.document.is_null());
}

TEST(BackendReplyTest, SmallReplies) {
  EXPECT_EQ(backend::parse_save_status(json(R"({"status":1})")), 1);
  // A list where a map is expected counts as status 0, the same as a save that did not succeed.
  EXPECT_EQ(backend::parse_save_status(json(R"([])")), 0);
  // False, null and a missing key all mean that the name is free; a record under data means that
  // it is taken.
  EXPECT_FALSE(backend::parse_name_in_use(json(R"({"data":false})")));
  EXPECT_FALSE(backend::parse_name_in_use(json(R"({"data":null})")));
  EXPECT_FALSE(backend::parse_name_in_use(json(R"({})")));
  EXPECT_TRUE(backend::parse_name_in_use(json(R"({"data":{"id":"someone"}})")));
  // The version is taken from the first entry of the list. An empty list, or a version written as
  // text, gives no version instead of a guessed one.
  EXPECT_EQ(backend::parse_minimum_version(json(R"({"data":[{"android":1.7}]})")), Number(1.7));
  EXPECT_FALSE(backend::parse_minimum_version(json(R"({"data":[]})")));
  EXPECT_FALSE(backend::parse_minimum_version(json(R"({"data":[{"android":"1.7"}]})")));
  // The promo reply is a list with one map in it; the same map without the list is turned down
  // below.
  auto promo = backend::parse_promo_code(json(R"([{"isValid":true,"gems":50}])"));
  ASSERT_TRUE(promo);
  EXPECT_TRUE(promo->isValid);
  EXPECT_EQ(promo->gems, 50);
  EXPECT_FALSE(backend::parse_promo_code(json(R"({"isValid":true})")));
}

TEST(BackendReplyTest, ServerStatus) {
  // The notices are looked up by language code, and the entry that holds a number must not spoil
  // the others.
  auto status = backend::parse_server_status(json(R"([{"open":false,"en":"Down for maintenance","pt":"Em manutenção","x":3}])"));
  ASSERT_TRUE(status);
  EXPECT_FALSE(status->open);
  EXPECT_EQ(status->notice("pt"), "Em manutenção");
  // A language without a notice gives empty text, so the caller needs no check for a missing key.
  EXPECT_EQ(status->notice("it"), "");
  EXPECT_FALSE(backend::parse_server_status(json(R"({"open":true})")));
}

TEST(BackendReplyTest, UnixTime) {
  backend::UnixTimeReply reply = backend::parse_unix_time(json(R"({"time":1767168000000,"formatedDate":"2026-12-31T08:05:09.000Z"})"));
  EXPECT_EQ(reply.time, Number(1767168000000.0));
  // The date and the clock are optional, so both are required here before they are read.
  ASSERT_TRUE(reply.date && reply.clock);
  EXPECT_EQ(reply.date->year, 2026);
  EXPECT_EQ(reply.date->month, 12);
  EXPECT_EQ(reply.date->day, 31);
  EXPECT_EQ(reply.clock->hour, 8);
  EXPECT_EQ(reply.clock->minute, 5);
  EXPECT_EQ(reply.clock->second, 9);
  // This text is too short to hold a full date, so the date stays empty; the time is empty because
  // its key is missing.
  backend::UnixTimeReply short_text = backend::parse_unix_time(json(R"({"formatedDate":"2026-1"})"));
  EXPECT_FALSE(short_text.date);
  EXPECT_FALSE(short_text.time);
}

TEST(BackendReplyTest, MessagesAndGift) {
  auto messages = backend::parse_server_messages(json(
      R"({"data":[{"id":"a","message":"Hi","deliverTo":"all","gold":100,"is_blocked":false},)"
      R"({"message":"no id"},7,{"id":3,"gem":"lots","blocked_reason":"cheating","is_blocked":true}]})"));
  // Four entries go in and two come out: the map without an id and the bare 7 are skipped, while
  // the number 3 is accepted as an id.
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].deliverTo, "all");
  EXPECT_EQ(messages[0].gold, 100);
  // An amount given as text counts as 0, and the rest of its message is still read.
  EXPECT_EQ(messages[1].gem, 0);
  EXPECT_TRUE(messages[1].is_blocked);
  EXPECT_EQ(messages[1].blocked_reason, "cheating");
  EXPECT_TRUE(backend::parse_server_messages(json(R"({"data":"none"})")).empty());
  auto gift = backend::parse_server_gift(json(R"({"data":[{"id":"g1","amount":25,"type":1,"en":"Happy new year"}]})"));
  ASSERT_TRUE(gift);
  EXPECT_EQ(gift->amount, 25);
  EXPECT_EQ(gift->type, 1);
  EXPECT_EQ(gift->en, "Happy new year");
  // With no first entry there is no gift, which differs from a gift with an amount of 0.
  EXPECT_FALSE(backend::parse_server_gift(json(R"({"data":[]})")));
}

}  // namespace
}  // namespace game
