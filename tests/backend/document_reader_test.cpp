// The streaming reader of posted documents: it accepts exactly the JSON the server's parser accepts (a
// stored document is parsed again when another player meets it), reads the figures through escapes, and
// writes the board row as the parsed keys would print, texts trimmed.

#include <gtest/gtest.h>

#include "backend/document_reader.h"

namespace backend {
namespace {

// Feeds whole request bodies to read_document_summary and checks both outcomes: a summary, or none
// and an error text naming the fault. A table of accepted and refused texts comes first, with its
// JSON verdicts held against Json::accept so that reader and parser cannot drift apart. The later
// tests check the figures taken from a document and the exact bytes of its board row. Errors are
// compared as whole strings, so a reworded message in the reader must be changed here too.
constexpr const char* kNotJson = "the body is not valid JSON";
constexpr const char* kNotDocument = "the body must be a player document {\"data\": {...}}";
constexpr const char* kNumbers = "level, reborn, pvpScore and dragon_raid must hold numbers";

// The members go in as raw text, unchecked, so a row can carry broken JSON: body("\"a\":1,") gives
// {"data":{"a":1,}}.
std::string body(const std::string& members) { return R"({"data":{)" + members + "}}"; }

// A document whose containers nest `depth` deep: the root and the body count as two.
std::string nested(int depth) {
  // The arrays supply the remaining levels: nested(5) gives {"data":{"a":[[[]]]}}. Depth must be
  // at least 3, since 2 leaves "a" without a value and less makes the bracket count negative.
  return R"({"data":{"a":)" + std::string(depth - 2, '[') + std::string(depth - 2, ']') + "}}";
}

struct Refusal {
  std::string text;
  std::string error;  // "" when the document is read
};

TEST(DocumentReader, AcceptsWhatTheParserAcceptsAndNamesWhatIsWrong) {
  // Some rows mark a border. 1e-400 is accepted because it underflows to zero, while 1e400 has no
  // finite double and is refused. The score -9007199254740994 lies just past -2^53, beyond which
  // doubles skip whole numbers. "level":5 fails because the figure is expected one object deeper,
  // as in {"level":{"level":5}}. The row with a NUL is joined from pieces, as a plain C string
  // would end at that byte.
  const Refusal cases[] = {
      {body(""), ""},
      {" \t\r\n" + body(R"("a" : [ 1 , { } ] )") + "\n", ""},
      {body(R"("a":"\ud83d\ude00 \u00e9\n\t\/\\\"")"), ""},
      {body(R"("a":"\u0000")"), ""},
      {body("\"a\":\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\""), ""},
      {body(R"("a":[-0,1E+2,1.5e-3,1e-400,123456789012345678901234567890,true,false,null])"), ""},
      {nested(kMaxJsonDepth), ""},
      // Texts
      {body(R"("a":"\ud83d")"), kNotJson},
      {body(R"("a":"\ude00")"), kNotJson},
      {body(R"("a":"\ud83d\u0041")"), kNotJson},
      {body(R"("a":"\x")"), kNotJson},
      {body(R"("a":"\u12G4")"), kNotJson},
      {body("\"a\":\"tab\there\""), kNotJson},
      {body("\"a\":\"\xC0\xAF\""), kNotJson},          // overlong
      {body("\"a\":\"\xED\xA0\x80\""), kNotJson},      // a surrogate
      {body("\"a\":\"\xF4\x90\x80\x80\""), kNotJson},  // past U+10FFFF
      {body("\"a\":\"\xE2\x82\""), kNotJson},          // cut short
      {body("\"a\":\"open"), kNotJson},
      {body("'a':1"), kNotJson},
      // Numbers and words
      {body(R"("a":01)"), kNotJson},
      {body(R"("a":1.)"), kNotJson},
      {body(R"("a":.5)"), kNotJson},
      {body(R"("a":-)"), kNotJson},
      {body(R"("a":1e)"), kNotJson},
      {body(R"("a":+1)"), kNotJson},
      {body(R"("a":0x10)"), kNotJson},
      {body(R"("a":1e400)"), kNotJson},
      {body(R"("a":-1e400)"), kNotJson},
      {body(R"("a":NaN)"), kNotJson},
      {body(R"("a":tru)"), kNotJson},
      {body(R"("a":True)"), kNotJson},
      {body(R"("a":nulll)"), kNotJson},
      // Structure
      {"", kNotJson},
      {"  ", kNotJson},
      {body("") + " {}", kNotJson},
      {body("") + ",", kNotJson},
      {R"({"data":{},})", kNotJson},
      {body(R"("a":1,)"), kNotJson},
      {body(R"("a" 1)"), kNotJson},
      {body(R"("a":[1 2])"), kNotJson},
      {body(R"("a":[1,])"), kNotJson},
      {body(R"("a":[,1])"), kNotJson},
      {body(R"("a":])"), kNotJson},
      {body(R"("a":[})"), kNotJson},
      {body(R"(1:2)"), kNotJson},
      {R"({"data":{})", kNotJson},
      {nested(kMaxJsonDepth + 1), "the body is nested too deeply"},
      // Not a player document
      {"[]", kNotDocument},
      {"\"data\"", kNotDocument},
      {"5", kNotDocument},
      {"{}", kNotDocument},
      {R"({"other":{}})", kNotDocument},
      {R"({"data":null})", kNotDocument},
      {R"({"data":[]})", kNotDocument},
      {R"({"data":7})", kNotDocument},
      {R"({"data":{},"data":{}})", "the document holds \"data\" twice"},
      {"\xEF\xBB\xBF" + body(""), "the body must not start with a byte-order mark"},
      {std::string(R"({"data":{"a":"x)") + '\0' + "\"}}", "the body holds a NUL byte"},
      // The keys the server reads
      {body(R"("player_name":5)"), "player_name must be text"},
      {body(R"("player_name":["A"])"), "player_name must be text"},
      {body(R"("is_blocked":"yes")"), "is_blocked must be a boolean"},
      {body(R"("pvpScore":"900")"), kNumbers},
      {body(R"("pvpScore":{})"), kNumbers},
      {body(R"("level":5)"), kNumbers},
      {body(R"("level":{"level":"5"})"), kNumbers},
      {body(R"("reborn":{"quantity":true})"), kNumbers},
      {body(R"("dragon_raid":[])"), kNumbers},
      {body(R"("level":{"sublevel":1e300})"), "a level or score is out of range"},
      {body(R"("pvpScore":-9007199254740994)"), "a level or score is out of range"},
      // The first fault in the text is the one named.
      {body(R"("player_name":5,"a":01)"), "player_name must be text"},
      {body(R"("a":01,"player_name":5)"), kNotJson},
  };
  for (const auto& [text, expected] : cases) {
    std::string error;
    const auto summary = read_document_summary(text, error);
    // An accepted text must give a summary and leave the error empty; a refused one must give no
    // summary and the exact message.
    EXPECT_EQ(summary.has_value(), expected.empty()) << text;
    EXPECT_EQ(error, expected) << text;
    // A document read is one the parser reads back; what it refuses as JSON, the parser refuses too.
    if (expected.empty() || expected == kNotJson) {
      // Rows refused with another message are left out, because the parser may rightly accept
      // them: [] is valid JSON but no player document.
      EXPECT_EQ(Json::accept(text), expected.empty()) << text;
    }
  }
}

TEST(DocumentReader, ReadsTheFiguresThroughEscapesNullsAndReals) {
  std::string error;
  const auto summary = read_document_summary(
      R"({"d\u0061ta":{"pl\u0061yer_name":"A\u00e9\"","level":{"level":57.0,"sublevel":3},"reborn":null,)"
      R"("pvpScore":731.5,"dragon_raid":{"high_score":1E3},"is_blocked":true,"units":[{"level":999}]}})",
      error);
  // Stops the test here, since reading through an empty optional below would be undefined.
  ASSERT_TRUE(summary) << error;
  EXPECT_EQ(summary->player_name, "A\xC3\xA9\"");
  EXPECT_EQ(summary->level, 57);
  EXPECT_EQ(summary->sublevel, 3);
  // A null where an object of figures could stand is no fault and reads as zero.
  EXPECT_EQ(summary->reborn, 0);
  // The score keeps its fraction, whereas a level written 57.0 reads as 57.
  EXPECT_EQ(summary->pvp_score, 731.5);
  EXPECT_EQ(summary->dragon_score, 1000);
  EXPECT_TRUE(summary->is_blocked);
}

// Rows are compared byte for byte, so key order, spacing and number format all count. Ranked keys
// keep the order of the document, "email" and "zeta" drop out, and a "deck" inside "zeta" is not
// lifted out. Numbers are printed anew: 1E2 becomes 100.0, -0 becomes 0, and 12345678901234567890
// stays whole because it fits in 64 unsigned bits.
TEST(DocumentReader, BoardRowIsTheRankedKeysAsTheyPrintWithTextsTrimmed) {
  const std::string long_name(100, 'n');
  const std::string e_acute = "\xC3\xA9";
  std::string long_accents;
  // Makes 400 bytes of two-byte characters, so a cut at an odd offset would split one. The name's
  // limit is 64 bytes: after a leading "a" only 62 more fit, giving 63, while accents alone fill
  // all 64. Other texts stop at 256, here 100 + 156. A "player_name" inside "units" is such a text
  // and keeps its 100 bytes.
  for (int i = 0; i < 200; ++i) long_accents += e_acute;
  const struct {
    std::string members;
    std::string row;
  } cases[] = {
      {"", "{}"},
      {R"( "email" : "a@b" , "deck" : [ 1 , 2 ] , "zeta" : {"deck":1} , "player_name" : "A" )",
       R"({"deck":[1,2],"player_name":"A"})"},
      {R"("units":[{"id":1,"sword":null,"own":true},{}],"colors":{"1":{"2":{"own":false}}},"avatars":[])",
       R"({"units":[{"id":1,"sword":null,"own":true},{}],"colors":{"1":{"2":{"own":false}}},"avatars":[]})"},
      {R"("pvpScore":1E2,"reborn":{"quantity":-0},"avatar":[1.50,12345678901234567890,1e-400,-2.5e300])",
       R"({"pvpScore":100.0,"reborn":{"quantity":0},"avatar":[1.5,12345678901234567890,0.0,-2.5e+300]})"},
      {R"("country_code":"\u0041\/\u0001\t")", R"({"country_code":"A/\u0001\t"})"},
      // The name is cut shorter than any other text, never inside a UTF-8 sequence; keys are never cut.
      {"\"player_name\":\"" + long_name + "\"", "{\"player_name\":\"" + long_name.substr(0, 64) + "\"}"},
      {"\"player_name\":\"a" + long_accents + "\"", "{\"player_name\":\"a" + long_accents.substr(0, 62) + "\"}"},
      {"\"player_name\":\"\\u00e9" + long_accents + "\"", "{\"player_name\":\"" + long_accents.substr(0, 64) + "\"}"},
      {"\"deck\":[\"" + long_name + long_accents + "\"]",
       "{\"deck\":[\"" + long_name + long_accents.substr(0, 156) + "\"]}"},
      {"\"units\":{\"player_name\":\"" + long_name + "\",\"" + long_accents + "\":1}",
       "{\"units\":{\"player_name\":\"" + long_name + "\",\"" + long_accents + "\":1}}"},
  };
  for (const auto& [members, row] : cases) {
    std::string error;
    const auto summary = read_document_summary(body(members), error);
    // The members are printed with the error because a failure here ends the whole test, leaving
    // later rows untried.
    ASSERT_TRUE(summary) << members << ": " << error;
    EXPECT_EQ(summary->board_row, row) << members;
  }
}

}  // namespace
}  // namespace backend
