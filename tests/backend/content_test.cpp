// The operator's content as the game reads it (version, status, clock, messages, gifts, promo codes) and
// the events and reports the game sends.

#include <filesystem>
#include <regex>
#include <sstream>

#include "backend/admin.h"
#include "backend/clock.h"
#include "backend/database.h"
#include "backend_fixture.h"

namespace backend::test {
namespace {

// Adds a look into the store itself, for checks where a 200 reply does not tell how many rows were
// kept.
class Content : public BackendTest {
 protected:
  // Opens a second connection to the file the running server uses. A count gives exactly one row,
  // even for an empty table, so a single step() is enough.
  std::int64_t count_rows(const std::string& table) {
    Database db(data_ + "/backend.db");
    auto s = db.prepare("SELECT count(*) FROM " + table);  // fixed table names from the test itself
    s.step();
    return s.integer(0);
  }
};

// The first two checks pin what a fresh data folder reports: version 1.75 and an open server. The
// later ones show that a running server picks up admin changes without a restart.
TEST_F(Content, VersionAndStatusFollowTheAdminCommand) {
  EXPECT_EQ(get("/getCurrentVersion").body, Json::parse(R"({"data":[{"android":1.75}]})"));
  EXPECT_EQ(get("/getServerStatus").body[0]["open"], true);

  admin({"set-version", "1.8"});
  admin({"set-status", "closed", "--en", "Back soon", "--pt", "Volta logo"});
  EXPECT_EQ(get("/getCurrentVersion").body["data"][0]["android"], 1.8);
  const Json status = get("/getServerStatus").body;
  // Fatal, because the lines below index into the array.
  ASSERT_TRUE(status.is_array());
  EXPECT_EQ(status[0]["open"], false);
  EXPECT_EQ(status[0]["en"], "Back soon");
  EXPECT_EQ(status[0]["pt"], "Volta logo");
  EXPECT_EQ(status[0]["es"], "Back soon");  // a language left out shows the English notice
  EXPECT_EQ(status[0]["it"], "Back soon");
}

TEST_F(Content, AdminRefusesCommandsThatMeanNothingAndChangesNothing) {
  // The cases cover unknown words, values out of range, missing or empty arguments, an unknown
  // option and text that is not UTF-8. Of the last, \xff is never valid, \xc3 and \xe2\x82 are
  // characters cut short, and \xed\xa0\x80 encodes a surrogate.
  const std::vector<std::vector<std::string>> refused = {
      {"set-version", "new"},
      {"set-status", "maybe"},
      {"add-message", "--text", "Free gold", "--gold", "100"},  // balances change for one player only
      {"add-message", "--to", "p1"},
      {"add-gift", "--type", "hats", "--amount", "1"},
      {"add-gift", "--type", "gems", "--amount", "0"},
      {"add-promo-code", "CODE", "--gems", "lots"},
      {"add-promo-code", "CODE", "--gems", "5", "--uses", "1"},
      {"launch-rockets"},
      {"set-version", "-3"},
      {"set-version", "0"},
      {"add-promo-code", "", "--gems", "5"},
      {"add-message", "--text", "Hi", "--to", ""},
      {"add-message", "--text", "Bad \xff bytes"},
      {"add-message", "--text", "Bye", "--to", "p1", "--block", "\xc3"},
      {"add-gift", "--type", "gems", "--amount", "1", "--en", "Half \xe2\x82"},
      {"set-status", "closed", "--en", "\xed\xa0\x80"},  // a surrogate
      {"remove-message"},
  };
  // Copied, since the data folder is appended to each command.
  for (auto args : refused) {
    args.insert(args.end(), {"--data", data_});
    std::ostringstream out, err;
    // Called directly because admin() expects exit code 0. Code 2 marks a command refused as
    // wrong, as opposed to the 1 for a well-formed command that finds nothing to remove.
    EXPECT_EQ(run_admin(args, out, err), 2) << args[0];
    EXPECT_FALSE(err.str().empty()) << args[0];
  }
  // From here on each reply must be the one a fresh folder gives. Asking for p1's messages covers
  // both those addressed to p1 and those to all.
  EXPECT_EQ(get("/getCurrentVersion").body["data"][0]["android"], 1.75);
  EXPECT_EQ(get("/getMessages?userId=p1").body["data"], Json::array());
  EXPECT_EQ(get("/getServerStatus").body[0]["open"], true);
  EXPECT_EQ(get("/getGift").body["data"], Json::array());
  EXPECT_EQ(get("/getPromoCode?promoCode=CODE").body[0]["isValid"], false);
}

// A mistyped folder is an error, not a new empty store the server never reads.
TEST_F(Content, AdminRefusesAFolderWithoutData) {
  const std::string typo = data_ + "-typo";
  std::ostringstream out, err;
  // Not through admin(), which would append the real data folder.
  EXPECT_EQ(run_admin({"set-version", "2", "--data", typo}, out, err), 2);
  EXPECT_FALSE(std::filesystem::exists(typo));
}

// Expects one JSON value per line. A line that does not parse throws and so fails the test, while
// empty output gives no lines.
std::vector<Json> json_lines(const std::string& text) {
  std::vector<Json> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
  return lines;
}

TEST_F(Content, AdminListsAndRemovesMessagesGiftsAndDocuments) {
  admin({"add-message", "--text", "Hello all"});
  admin({"add-gift", "--type", "gems", "--amount", "5", "--en", "Gems"});
  ASSERT_EQ(post("/updateUserInfo?userId=p1", document({{"player_name", "Ann"}})).status, 200);

  struct Kind {
    const char* list;
    const char* remove;
    const char* function;  // what the game reads
  };
  // Both kinds go through the same steps: list, read as the game does, remove by the listed id,
  // then check that the admin's list and the game's reply are both empty.
  for (const Kind& kind : {Kind{"list-messages", "remove-message", "/getMessages"},
                           Kind{"list-gifts", "remove-gift", "/getGift"}}) {
    const auto rows = json_lines(admin_output({kind.list}));
    ASSERT_EQ(rows.size(), 1u) << kind.list;
    EXPECT_EQ(get(kind.function).body["data"].size(), 1u);
    admin({kind.remove, rows[0]["id"]});
    EXPECT_TRUE(json_lines(admin_output({kind.list})).empty()) << kind.list;
    EXPECT_EQ(get(kind.function).body["data"], Json::array()) << kind.function;
  }

  const auto documents = json_lines(admin_output({"list-documents"}));
  ASSERT_EQ(documents.size(), 1u);
  EXPECT_EQ(documents[0]["id"], "p1");
  EXPECT_EQ(documents[0]["player_name"], "Ann");
  admin({"remove-document", "p1"});
  // With the document removed, the server treats p1 as a new player.
  EXPECT_EQ(post("/getUserInfo?userId=p1", document({})).body["data"]["first_login"], true);

  std::ostringstream out, err;
  // The command is well formed but names an id that does not exist: exit code 1 with a message,
  // not the 2 of a refused command.
  EXPECT_EQ(run_admin({"remove-gift", "no-such-gift", "--data", data_}, out, err), 1);
  EXPECT_FALSE(err.str().empty());
}

// Rows written before the admin command checked its input still give valid replies, and can be removed.
TEST_F(Content, DamagedOperatorTextNeitherBreaksRepliesNorStays) {
  {
    // Written straight to the database, since the admin command refuses such text. The block
    // closes this connection before the server is asked.
    Database db(data_ + "/backend.db");
    // The cast takes the bytes as text without checking them: 48 is "H" and FF is not valid UTF-8.
    // With no column list, the values depend on the table's column count and order.
    db.exec("INSERT INTO messages VALUES ('bad', 1, 'all', CAST(X'48FF' AS TEXT), 0, 0, 0, 0, 0, 0, '')");
    db.exec("INSERT INTO gifts VALUES ('bad', 1, 1, 5, CAST(X'C3' AS TEXT), '', '')");
  }
  const Reply messages = get("/getMessages");
  ASSERT_EQ(messages.status, 200);
  // The valid "H" survives and the broken byte becomes one replacement character.
  EXPECT_EQ(messages.body["data"][0]["message"], "H\uFFFD");
  EXPECT_EQ(get("/getGift").status, 200);
  admin({"remove-message", "bad"});
  admin({"remove-gift", "bad"});
  EXPECT_EQ(get("/getMessages").body["data"], Json::array());
  EXPECT_EQ(get("/getGift").body["data"], Json::array());
}

TEST_F(Content, UnixTimeGivesMillisecondsAndTheDateAtFixedPositions) {
  // Readings before and after the request bracket the server's answer. They come from the function
  // now_ms(), not from the fixture's now_ms_, which stands still.
  const std::int64_t before = now_ms();
  const Json reply = get("/getUnixTime").body;
  const std::int64_t time = reply["time"];
  EXPECT_GE(time, before);
  EXPECT_LE(time, now_ms());
  const std::string date = reply["formatedDate"];
  // Each field is zero-padded to a fixed width, so a reader can cut by position: the hour is at
  // characters 11 and 12, counted from 0. The milliseconds are written even when they are 000, as
  // in the value below.
  EXPECT_TRUE(std::regex_match(date, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)"))) << date;
  EXPECT_EQ(iso_utc(1584262800000), "2020-03-15T09:00:00.000Z");
}

TEST_F(Content, PlayersSeeMessagesToAllAndTheirOwnOnly) {
  admin({"add-message", "--text", "Hello all"});
  // The negative amount must be read as the value of --gold, not as another option.
  admin({"add-message", "--text", "For p1", "--to", "p1", "--gold", "-500", "--block", "cheating"});
  admin({"add-message", "--text", "For p2", "--to", "p2"});

  const Json own = get("/getMessages?userId=p1").body["data"];
  // Two of the three messages, in the order they were added; the one for p2 is left out.
  ASSERT_EQ(own.size(), 2u);
  EXPECT_EQ(own[0]["message"], "Hello all");
  EXPECT_EQ(own[0]["deliverTo"], "all");
  // Nothing to add, take or block, so the game is told there is nothing to adjust.
  EXPECT_EQ(own[0]["need_adjust"], false);
  const Json& personal = own[1];
  EXPECT_EQ(personal["deliverTo"], "p1");
  EXPECT_EQ(personal["need_adjust"], true);
  EXPECT_EQ(personal["gold"], -500);
  // A balance the command left out is sent as 0.
  EXPECT_EQ(personal["gem"], 0);
  EXPECT_EQ(personal["is_blocked"], true);
  EXPECT_EQ(personal["blocked_reason"], "cheating");
  EXPECT_TRUE(personal["id"].is_string());

  // Without a userId only the messages to all are given, and the request is not refused.
  const Json anonymous = get("/getMessages").body["data"];
  ASSERT_EQ(anonymous.size(), 1u);
  EXPECT_EQ(anonymous[0]["message"], "Hello all");
}

// An account's own messages (a compensation, a ban reason) need the token its document needs.
TEST_F(Content, AccountMessagesNeedTheAccountsToken) {
  const Json account = sign_up("owner@example.com");
  // A second account, to show that a valid token of the wrong owner is refused with the same 401
  // as no token. Ids such as p1 belong to no account, so the other tests read their messages
  // without one.
  const Json other = sign_up("other@example.com");
  const std::string id = account["localId"];
  admin({"add-message", "--text", "Sorry", "--to", id, "--gem", "50"});

  EXPECT_EQ(get("/getMessages?userId=" + id).status, 401);
  EXPECT_EQ(get("/getMessages?userId=" + id, other["idToken"]).status, 401);
  const Reply own = get("/getMessages?userId=" + id, account["idToken"]);
  ASSERT_EQ(own.status, 200);
  ASSERT_EQ(own.body["data"].size(), 1u);
  EXPECT_EQ(own.body["data"][0]["gem"], 50);
}

TEST_F(Content, GiftOnOfferIsTheLatest) {
  // With no gift the reply is still a "data" array, only empty.
  EXPECT_EQ(get("/getGift").body, Json({{"data", Json::array()}}));
  admin({"add-gift", "--type", "gold", "--amount", "100", "--en", "Old"});
  admin({"add-gift", "--type", "dragon_stones", "--amount", "7", "--en", "Stones", "--pt", "Pedras"});
  const Json gift = get("/getGift").body["data"][0];
  // The admin's word dragon_stones reaches the game as the number 4.
  EXPECT_EQ(gift["type"], 4);
  EXPECT_EQ(gift["amount"], 7);
  EXPECT_EQ(gift["en"], "Stones");
  EXPECT_EQ(gift["pt"], "Pedras");
  // Spanish was left out, so it shows the English text, as in the status notice.
  EXPECT_EQ(gift["es"], "Stones");
  EXPECT_TRUE(gift["id"].is_string());
  EXPECT_TRUE(gift["createdAt"].is_number());
}

TEST_F(Content, PromoCodesAreValidOnlyAsStored) {
  // Added in lower case but found below as WELCOME50: the code is stored in capitals.
  admin({"add-promo-code", "welcome50", "--gems", "50"});
  EXPECT_EQ(get("/getPromoCode?promoCode=WELCOME50").body, Json::parse(R"([{"isValid":true,"gems":50}])"));
  // %20 is a leading space, and the lookup does not trim it.
  EXPECT_EQ(get("/getPromoCode?promoCode=%20WELCOME50").body[0]["isValid"], false);
  EXPECT_EQ(get("/getPromoCode?promoCode=NOPE").body, Json::parse(R"([{"isValid":false,"gems":0}])"));
  // An unknown code is answered with isValid false and 0 gems, but a request without the parameter
  // is an error.
  EXPECT_EQ(get("/getPromoCode").status, 400);
}

TEST_F(Content, EventsAndReportsAreKeptOncePerUuid) {
  const Json event = {{"data", {{"amount", 1}, {"gem_spent", 30}}},
                      {"timestamp", {{"time", "9:5:7"}, {"date", "3/2/2020"}}},
                      {"additionalInfo", {{"player_name", "Ann"}}}};
  // The repeat is also answered with 200, so a client that sends an event again sees success, yet
  // the count below stays at 1.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(post("/saveTrackEvent?uuid=u-1&userId=p1&eventType=shop_lucky_boxes", event).status, 200);
  }
  const Json report = {{"timestamp", {{"time", "9:5:7"}, {"date", "3/2/2020"}}}, {"data", {{"text", "It froze"}}}};
  EXPECT_EQ(post("/saveReport?uuid=r-1&userId=p1", report).status, 200);
  EXPECT_EQ(count_rows("events"), 1);
  EXPECT_EQ(count_rows("reports"), 1);

  // The uuids here are new or absent, so it is the refusal, not the once-per-uuid rule, that keeps
  // both counts at 1.
  EXPECT_EQ(post("/saveTrackEvent?uuid=u-2&userId=p1", event).status, 400);  // no event type
  EXPECT_EQ(post("/saveReport?uuid=r-2&userId=p1", Json{{"data", {{"text", 5}}}}).status, 400);
  EXPECT_EQ(post("/saveReport?userId=p1", report).status, 400);
  EXPECT_EQ(count_rows("events"), 1);
  EXPECT_EQ(count_rows("reports"), 1);
}

}  // namespace
}  // namespace backend::test
