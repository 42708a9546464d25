// Leaderboards, match-making and name checks: what other players' documents reveal and how they are chosen.

#include <set>

#include "backend/database.h"
#include "backend_fixture.h"

namespace backend::test {
namespace {

class OtherPlayers : public BackendTest {
 protected:
  void save(const std::string& id, Json body) {
    ASSERT_EQ(post("/updateUserInfo?userId=" + id, document(std::move(body))).status, 200);
  }
  static Json player(const std::string& name, int level, int sublevel, int reborn, int pvp, int raid) {
    return {{"player_name", name},
            {"level", {{"level", level}, {"sublevel", sublevel}, {"last_sub_level", 0}}},
            {"reborn", {{"quantity", reborn}}},
            {"pvpScore", pvp},
            {"dragon_raid", {{"high_score", raid}}},
            {"email", name + "@example.com"},
            {"promo_code_taken", {"CODE"}},
            {"messages_read", {"m1"}},
            {"blocker_reason", "none"},
            {"player_resources", {{"gems", "900"}}},
            {"gift_already_taken", {"g1"}},
            {"deck", {1, 2}},
            {"player_dungeon", {{"selected_boss", "golem"}, {"matches", {{{"player_id", "victim-id"}}}}}}};
  }
  static std::vector<std::string> names(const Json& entries) {
    std::vector<std::string> out;
    for (const auto& entry : entries) out.push_back(entry["data"]["player_name"]);
    return out;
  }
  // Only the keys a leaderboard row and its details read: no dungeon, so no match history either.
  static void expect_ranked(const Json& body) {
    const std::set<std::string> allowed = {"player_name", "reborn", "pvpScore", "dragon_raid"};
    for (const auto& [key, value] : body.items()) EXPECT_TRUE(allowed.count(key) || key == "deck") << key;
    EXPECT_EQ(body["deck"], Json({1, 2}));
  }
  // Only the keys the versus screen and the fight read, of the dungeon too: no match history.
  static void expect_opponent(const Json& body) {
    const std::set<std::string> allowed = {"player_name", "pvpScore", "deck", "player_dungeon"};
    for (const auto& [key, value] : body.items()) EXPECT_TRUE(allowed.count(key)) << key;
    EXPECT_EQ(body["deck"], Json({1, 2}));
    EXPECT_EQ(body["player_dungeon"], Json({{"selected_boss", "golem"}}));
  }
};

TEST_F(OtherPlayers, BoardsListBestFirstWithoutPrivateKeys) {
  save("a", player("A", 120, 3, 0, 900, 50));
  save("b", player("B", 30, 1, 2, 1500, 999));  // rebirths rank above a higher level
  save("c", player("C", 120, 4, 0, 100, 300));
  Json blocked = player("X", 999, 5, 9, 9999, 9999);
  blocked["is_blocked"] = true;
  save("x", blocked);

  const Reply level = get("/getRank");
  ASSERT_EQ(level.status, 200);
  EXPECT_EQ(names(level.body["data"]), (std::vector<std::string>{"B", "C", "A"}));
  const Json& top = level.body["data"][0];
  EXPECT_EQ(top["level"], 30);
  EXPECT_EQ(top["sublevel"], 1);
  EXPECT_GT(top["updatedAt"].get<std::int64_t>(), 0);
  for (const auto& entry : level.body["data"]) expect_ranked(entry["data"]);

  const Reply pvp = get("/getPVPRank");
  EXPECT_EQ(names(pvp.body["data"]), (std::vector<std::string>{"B", "A", "C"}));
  EXPECT_FALSE(pvp.body["data"][0].contains("level"));
  EXPECT_TRUE(pvp.body["data"][0].contains("updatedAt"));
  EXPECT_EQ(names(get("/getDragonRank").body["data"]), (std::vector<std::string>{"B", "C", "A"}));
}

// A later save shows on the boards; one that changes nothing shown leaves the row as it was.
TEST_F(OtherPlayers, LaterSavesReplaceTheBoardRowAndTheName) {
  save("a", player("A", 10, 1, 0, 100, 10));
  Json later = player("Ann", 10, 1, 0, 100, 10);
  later["deck"] = {3, 4};
  save("a", later);
  save("a", later);
  const Json row = get("/getPVPRank").body["data"][0]["data"];
  EXPECT_EQ(row["player_name"], "Ann");
  EXPECT_EQ(row["deck"], Json({3, 4}));
  EXPECT_EQ(get("/checkIfUserNameItsInUse?userName=Ann&userId=b").body["data"], true);
  EXPECT_EQ(get("/checkIfUserNameItsInUse?userName=A&userId=b").body["data"], false);
}

// Rows kept before boards stored them deflated are plain text in the file; they are shown as they were.
TEST_F(OtherPlayers, BoardRowsKeptAsPlainTextStillShow) {
  save("old", player("Old", 50, 2, 1, 700, 80));
  save("new", player("New", 40, 2, 0, 600, 60));
  {
    Database db(data_ + "/backend.db");
    db.prepare("UPDATE board_rows SET row = ?1 WHERE id = 'old'").bind(1, std::string_view(R"({"player_name":"Old"})")).run();
  }
  restart();
  EXPECT_EQ(names(get("/getRank").body["data"]), (std::vector<std::string>{"Old", "New"}));
  EXPECT_EQ(get("/getPVPRank").body["data"][0]["data"], Json({{"player_name", "Old"}}));
}

// Documents that travelled as JSON carry whole numbers as reals, and a few keys may be null.
TEST_F(OtherPlayers, FiguresAreReadFromRealsAndNulls) {
  ASSERT_EQ(post("/updateUserInfo?userId=r",
                 std::string(R"({"data":{"player_name":null,"level":{"level":12.0,"sublevel":3.0},"reborn":null,)"
                             R"("pvpScore":500.0,"dragon_raid":{"high_score":null}}})"))
                .status,
            200);
  const Json entry = get("/getRank").body["data"][0];
  EXPECT_EQ(entry["level"], 12);
  EXPECT_EQ(entry["sublevel"], 3);
  EXPECT_EQ(post("/getUserByPvpScore?pvpScore=450&range=50&userId=me", document({})).body["data"]["uuid"],
            server_->public_id("r"));
}

// A board holds the fifty best players; the fifty-first, the lowest on every board, is left out.
TEST_F(OtherPlayers, ABoardHoldsTheFiftyBest) {
  constexpr int kBoardSize = 50;
  for (int i = 0; i <= kBoardSize; ++i) save("p" + std::to_string(i), player("P" + std::to_string(i), 10 + i, 1, 0, 100 + i, 100 + i));
  for (const char* board : {"/getRank", "/getPVPRank", "/getDragonRank"}) {
    const Json entries = get(board).body["data"];
    ASSERT_EQ(entries.size(), std::size_t{kBoardSize}) << board;
    EXPECT_EQ(entries.front()["data"]["player_name"], "P50") << board;
    EXPECT_EQ(entries.back()["data"]["player_name"], "P1") << board;
  }
}

TEST_F(OtherPlayers, EmptyBoardIsAnEmptyList) { EXPECT_EQ(get("/getPVPRank").body, Json({{"data", Json::array()}})); }

TEST_F(OtherPlayers, OpponentComesFromTheScoreWindowAndIsNeverTheCaller) {
  save("me", player("Me", 1, 1, 0, 500, 0));
  save("low", player("Low", 1, 1, 0, 429, 0));
  save("edge", player("Edge", 1, 1, 0, 570, 0));
  save("far", player("Far", 1, 1, 0, 700, 0));

  std::set<std::string> found;
  for (int i = 0; i < 20; ++i) {
    const Reply reply =
        post("/getUserByPvpScore?pvpScore=500&range=70&userId=me", document(player("Me", 1, 1, 0, 500, 0)));
    ASSERT_EQ(reply.status, 200);
    found.insert(reply.body["data"]["uuid"]);
    expect_opponent(reply.body["data"]["data"]);
  }
  EXPECT_EQ(found, std::set<std::string>{server_->public_id("edge")});

  // Only the caller in the window: nobody.
  EXPECT_EQ(post("/getUserByPvpScore?pvpScore=500&range=0&userId=me", document({})).body, Json({{"data", false}}));
  const Reply wider = post("/getUserByPvpScore?pvpScore=500.0&range=170&userId=me", document({}));
  EXPECT_TRUE(std::set<std::string>({server_->public_id("low"), server_->public_id("edge")})
                  .count(wider.body["data"]["uuid"]));
}

// The id a search hands out opens nothing: it is not the stored id, and the same after a restart.
TEST_F(OtherPlayers, FoundOpponentIsNamedByAPublicIdThatOpensNothing) {
  save("guest-secret", player("Guest", 1, 1, 0, 500, 0));
  const std::string uuid = post("/getUserByPvpScore?pvpScore=500&range=0&userId=me", document({})).body["data"]["uuid"];
  EXPECT_NE(uuid, "guest-secret");
  EXPECT_NE(server_->public_id("guest-secret"), server_->public_id("guest-secret2"));

  EXPECT_EQ(post("/getUserInfo?userId=" + uuid, document({})).body["data"]["first_login"], true);
  EXPECT_EQ(post("/deleteDocumentById?userId=" + uuid, document({})).status, 200);
  EXPECT_EQ(post("/getUserInfo?userId=guest-secret", document({})).body["data"]["data"]["data"]["player_name"],
            "Guest");

  restart();
  EXPECT_EQ(post("/getUserByPvpScore?pvpScore=500&range=0&userId=me", document({})).body["data"]["uuid"], uuid);
}

// Fifty players with the largest documents a save lets in still make a board of a few MiB, every row there.
TEST_F(OtherPlayers, BoardReplyStaysSmallWhateverTheDocumentsWeigh) {
  Json units = Json::array();
  for (int i = 0; i < 20000; ++i) units.push_back("unit-" + std::to_string(i));
  for (int i = 0; i < 12; ++i) {
    Json body = player("P" + std::to_string(i), 10 + i, 1, 0, 100 + i, 0);
    body["units"] = units;
    save("p" + std::to_string(i), body);
  }
  const Reply board = get("/getRank");
  ASSERT_EQ(board.status, 200);
  ASSERT_EQ(board.body["data"].size(), 12u);
  EXPECT_LT(board.body.dump().size(), 12u * 64 * 1024);
  const Json& top = board.body["data"][0];
  EXPECT_EQ(top["data"]["player_name"], "P11");
  EXPECT_EQ(top["data"]["reborn"]["quantity"], 0);
  EXPECT_FALSE(top["data"].contains("units"));
}

// A legal document may carry a name of any length: other players see it trimmed, so it never swells what
// they save or show, and of its dungeon only what the fight reads.
TEST_F(OtherPlayers, OtherPlayersSeeTrimmedTextsAndOnlyTheFightsDungeonKeys) {
  Json hostile = player(std::string(80 * 1024, 'N'), 50, 1, 0, 500, 0);
  hostile["country_code"] = std::string(30 * 1024, 'c');
  hostile["player_dungeon"]["history"] = {std::string(10 * 1024, 'h')};
  hostile["player_dungeon"]["towers"] = {{"t1", {{"level", 3}, {"element", "fire"}}}};
  save("hostile", hostile);

  const Json row = get("/getRank").body["data"][0]["data"];
  EXPECT_EQ(row["player_name"], std::string(64, 'N'));
  EXPECT_EQ(row["country_code"], std::string(256, 'c'));
  const Json opponent = post("/getUserByPvpScore?pvpScore=500&range=0&userId=me", document({})).body["data"]["data"];
  EXPECT_EQ(opponent["player_name"], std::string(64, 'N'));
  EXPECT_EQ(opponent["player_dungeon"], Json({{"selected_boss", "golem"}, {"towers", hostile["player_dungeon"]["towers"]}}));
  // The owner's own document is kept as posted.
  EXPECT_EQ(post("/getUserInfo?userId=hostile", document({})).body["data"]["data"]["data"], hostile);
}

// A block the operator sends holds however the player's document answers it.
TEST_F(OtherPlayers, ServerBlockOutlastsTheDocumentsOwnFlag) {
  save("cheat", player("Cheat", 900, 1, 5, 500, 900));
  save("fair", player("Fair", 1, 1, 0, 500, 1));
  admin({"add-message", "--to", "cheat", "--text", "Bye", "--block", "cheating"});
  Json unblocked = player("Cheat", 900, 1, 5, 500, 900);
  unblocked["is_blocked"] = false;
  save("cheat", unblocked);
  for (const char* board : {"/getRank", "/getPVPRank", "/getDragonRank"}) {
    EXPECT_EQ(names(get(board).body["data"]), std::vector<std::string>{"Fair"}) << board;
  }
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(post("/getUserByPvpScore?pvpScore=500&range=0&userId=me", document({})).body["data"]["uuid"],
              server_->public_id("fair"));
  }
}

TEST_F(OtherPlayers, NameIsInUseOnlyWhenAnotherPlayerHoldsIt) {
  save("a", {{"player_name", "Dragon"}});
  struct Case {
    const char* query;
    bool in_use;
  };
  const std::vector<Case> cases = {{"userName=Dragon", true},           {"userName=dRaGoN", true},
                                   {"userName=Dragon&userId=a", false},  // the asker's own name
                                   {"userName=Dragon&userId=b", true},  {"userName=Wyvern", false},
                                   {"userName=Drag%20on", false}};
  for (const auto& c : cases) {
    const Reply reply = get(std::string("/checkIfUserNameItsInUse?") + c.query);
    ASSERT_EQ(reply.status, 200) << c.query;
    EXPECT_EQ(reply.body["data"], c.in_use) << c.query;
  }
  save("a", {{"player_name", "Wyvern"}});
  EXPECT_EQ(get("/checkIfUserNameItsInUse?userName=Dragon").body["data"], false);
  EXPECT_EQ(get("/checkIfUserNameItsInUse?userName=Wyvern").body["data"], true);
}

}  // namespace
}  // namespace backend::test
