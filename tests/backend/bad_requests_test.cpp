// Requests the back end refuses: each gets a 4xx reply and changes nothing.

#include "backend_fixture.h"

namespace backend::test {
namespace {

using BadRequests = BackendTest;

// nested(2) gives {"data":[[]]}: the brackets balance at every depth.
std::string nested(int depth) { return R"({"data":)" + std::string(depth, '[') + std::string(depth, ']') + "}"; }

// p1 has a stored document and p2 has none. After all the refusals both are read back, so a
// request that was answered with an error but still wrote something is caught as well.
TEST_F(BadRequests, RefusedDocumentsLeaveTheStoredOneAsItWas) {
  const Json original = document({{"player_name", "Ann"}, {"pvpScore", 10}});
  ASSERT_EQ(post("/updateUserInfo?userId=p1", original).status, 200);

  // `what` names the case in failure messages, since many cases share the same path and status.
  struct Case {
    const char* what;
    std::string path;
    std::string body;
    int status;
  };
  // Each case is meant to break one rule. The bodies with a NUL byte give their length explicitly:
  // built from a plain literal, the string would end at the NUL, and the first of them would be
  // the valid {"data":{}}. The padded body holds 307,200 x's against the fixture's limit of
  // 262,144 bytes, hence 413 where the others get 400. In the userId cases %FF can never occur in
  // UTF-8, and %C0%AF spells "/" in two bytes where one is required.
  const std::vector<Case> cases = {
      {"malformed JSON", "/updateUserInfo?userId=p1", R"({"data": {)", 400},
      {"not an object", "/updateUserInfo?userId=p1", "[1,2]", 400},
      {"a bare number", "/updateUserInfo?userId=p1", "42", 400},
      {"empty body", "/updateUserInfo?userId=p1", "", 400},
      {"data twice", "/updateUserInfo?userId=p1", R"({"data":{},"data":{"player_name":"X"}})", 400},
      {"byte-order mark", "/updateUserInfo?userId=p1", "\xEF\xBB\xBF" + original.dump(), 400},
      {"trailing text", "/updateUserInfo?userId=p1", R"({"data":{}} {})", 400},
      {"no data key", "/updateUserInfo?userId=p1", R"({"player_name":"X"})", 400},
      {"data not an object", "/updateUserInfo?userId=p1", R"({"data":"X"})", 400},
      {"name not text", "/updateUserInfo?userId=p1", R"({"data":{"player_name":5}})", 400},
      {"score not a number", "/updateUserInfo?userId=p1", R"({"data":{"pvpScore":"high"}})", 400},
      {"level not a number", "/updateUserInfo?userId=p1", R"({"data":{"level":{"level":"9"}}})", 400},
      {"level not a record", "/updateUserInfo?userId=p1", R"({"data":{"level":9}})", 400},
      {"block flag not a boolean", "/updateUserInfo?userId=p1", R"({"data":{"is_blocked":"yes"}})", 400},
      {"invalid UTF-8", "/updateUserInfo?userId=p1", "{\"data\":{\"player_name\":\"\xff\xfe\"}}", 400},
      {"text after a NUL byte", "/updateUserInfo?userId=p1", std::string("{\"data\":{}}\0{\"broken\"", 22), 400},
      {"NUL byte inside the document", "/updateUserInfo?userId=p1", std::string("{\"data\":{\"a\0\":1}}", 18), 400},
      {"nested too deeply", "/updateUserInfo?userId=p1", nested(100), 400},
      {"over the size limit", "/updateUserInfo?userId=p1",
       R"({"data":{"pad":")" + std::string(300 * 1024, 'x') + R"("}})", 413},
      {"no userId", "/updateUserInfo", original.dump(), 400},
      {"empty userId", "/updateUserInfo?userId=", original.dump(), 400},
      {"control character in userId", "/updateUserInfo?userId=p%0A1", original.dump(), 400},
      {"userId too long", "/updateUserInfo?userId=" + std::string(200, 'a'), original.dump(), 400},
      {"userId not UTF-8", "/updateUserInfo?userId=p%FF%FE", original.dump(), 400},
      {"userId with an overlong form", "/updateUserInfo?userId=%C0%AF", original.dump(), 400},
      {"search by a userId not UTF-8", "/getUserByPvpScore?pvpScore=5&range=1&userId=%FF", original.dump(), 400},
      {"delete with a malformed body", "/deleteDocumentById?userId=p1", "{", 400},
      {"first login with a malformed body", "/getUserInfo?userId=p2", "nope", 400},
      {"search without a score", "/getUserByPvpScore?range=70&userId=p1", original.dump(), 400},
      {"search with a word for a score", "/getUserByPvpScore?pvpScore=lots&range=70&userId=p1", original.dump(), 400},
      {"search with a negative range", "/getUserByPvpScore?pvpScore=5&range=-1&userId=p1", original.dump(), 400},
  };
  for (const auto& c : cases) {
    // The body is a string, so it goes out byte for byte; the Json overload could not send
    // malformed text.
    const Reply reply = post(c.path, c.body);
    EXPECT_EQ(reply.status, c.status) << c.what;
    // A refusal must also explain itself in JSON: a reply that does not parse has a null body and
    // fails here.
    EXPECT_TRUE(reply.body.contains("error")) << c.what;
  }
  // The document comes back as it was sent, its own "data" wrapper included, so the name sits at
  // data.data.data.player_name in the reply.
  EXPECT_EQ(post("/getUserInfo?userId=p1", document({})).body["data"]["data"], original);
  // Only the malformed first login named p2, so it must still count as a player never seen.
  EXPECT_EQ(post("/getUserInfo?userId=p2", document({})).body["data"]["first_login"], true);
}

// Quotes and SQL in values are data like any other text.
TEST_F(BadRequests, HostileTextIsStoredAsText) {
  // The quote and parenthesis would close a value list if the id were pasted into a statement, and
  // the dashes would comment out the rest.
  const std::string id = "x'); DROP TABLE documents; --";
  const Json hostile = document({{"player_name", "Robert'); DROP TABLE names;--"}});
  // Encoding keeps the spaces and semicolons inside the parameter's value.
  ASSERT_EQ(post("/updateUserInfo?userId=" + httplib::detail::encode_query_param(id), hostile).status, 200);
  // True means the name is taken, so the lookup has to match the whole text, quote included.
  EXPECT_EQ(
      get("/checkIfUserNameItsInUse?userName=" + httplib::detail::encode_query_param("Robert'); DROP TABLE names;--"))
          .body["data"],
      true);
  EXPECT_EQ(post("/getUserInfo?userId=" + httplib::detail::encode_query_param(id), document({})).body["data"]["data"],
            hostile);
}

TEST_F(BadRequests, UnknownFunctionsAndWrongMethodsAreRefused) {
  EXPECT_EQ(get("/getSecrets").status, 404);
  // A known function called with the wrong method gets the same 404 as an unknown one, not a 405.
  EXPECT_EQ(get("/updateUserInfo?userId=p1").status, 404);
  // The explicit std::string picks the raw-body overload; a bare literal would convert to Json
  // just as well and be ambiguous.
  EXPECT_EQ(post("/getRank", std::string("{}")).status, 404);
}

}  // namespace
}  // namespace backend::test
