// Another player's document is outside input: a table of hostile replies and documents, each read
// into checked values or into "no opponent", never a crash.

#include <gtest/gtest.h>

#include "engine/core/json.h"
#include "game/pvp/opponent_document.h"

namespace game::pvp {
namespace {

// The parsed value is dereferenced without a check, so each text passed here must be valid JSON.
// The inputs below are wrong in shape or content, not in syntax.
engine::Variant parse(std::string_view json) { return *engine::parse_json(json).value; }

TEST(OpponentDocument, MalformedRepliesMeanNoOpponent) {
  // The top level, the inner "data", the uuid and the document are each broken in turn. In the
  // last row the document is a string that itself holds JSON: it is refused, not parsed a second
  // time.
  for (std::string_view reply : {
           R"({"data":false})", R"({"data":null})", R"({})", R"([])", R"(7)", R"("text")",
           R"({"data":{"data":{}}})",                        // no uuid
           R"({"data":{"uuid":"","data":{}}})",              // empty uuid
           R"({"data":{"uuid":12,"data":{}}})",              // uuid of the wrong type
           R"({"data":{"uuid":"p2"}})",                      // no document
           R"({"data":{"uuid":"p2","data":null}})",
           R"({"data":{"uuid":"p2","data":[1,2]}})",
           R"({"data":{"uuid":"p2","data":"{\"deck\":[1]}"}})",
       }) {
    EXPECT_FALSE(read_opponent_reply(parse(reply))) << reply;
  }
  // This reply is complete apart from the length of its id, so the refusal can come from nothing
  // else.
  std::string long_id(300, 'x');
  EXPECT_FALSE(read_opponent_reply(parse(R"({"data":{"uuid":")" + long_id + R"(","data":{}}})")));
}

TEST(OpponentDocument, AWellFormedReplyNamesTheOpponent) {
  // The score arrives as a float and must equal the whole number 515. The avatar field picks the
  // entry whose id is 2, so the commander level is 4, not the 9 of the first entry. The deck keeps
  // the order it was sent in, 3 before 1.
  std::optional<Opponent> found = read_opponent_reply(parse(
      R"({"data":{"uuid":"p2","data":{"player_name":"Rival","pvpScore":515.0,"deck":[3,1],
          "player_dungeon":{"selected_boss":"yeti"},"country_code":"br","avatar":2,
          "avatars":[{"id":1,"level":9},{"id":2,"level":4}]}}})"));
  ASSERT_TRUE(found);
  EXPECT_EQ(found->info.name, "Rival");
  EXPECT_EQ(found->info.id, "p2");
  EXPECT_EQ(found->info.score, Number(515));
  EXPECT_EQ(found->info.boss, "yeti");
  EXPECT_EQ(found->deck, (std::vector<std::int64_t>{3, 1}));
  EXPECT_EQ(found->flag_picture, "Sprites/CountryFlags/br_64.png");
  EXPECT_EQ(found->commander_level, 4);
}

TEST(OpponentDocument, HostileFieldsReadAsSafeValues) {
  struct Case {
    std::string_view document;
    std::vector<std::int64_t> deck;
    std::optional<std::string> flag;
    std::int64_t commander_level;
    std::string_view boss;
  };
  // The row with the empty document gives the fallbacks: no deck, no flag, commander level 1 and
  // the boss manhammer. A bad field falls back by itself. Deck entries are judged one by one: 0,
  // 46, -1, 1e300 and non-numbers are dropped, while 45 and 1.0 are kept. Repeats go before the
  // deck is cut to four, so 5,5,5,6,7,8,9 ends as 5,6,7,8. An avatar missing from the list, or one
  // with a negative or text level, counts as level 1.
  for (const Case& c : {
           Case{R"({})", {}, {}, 1, "manhammer"},
           Case{R"({"deck":[0,46,-1,1e300,"2",null,{}]})", {}, {}, 1, "manhammer"},
           Case{R"({"deck":[5,5,5,6,7,8,9]})", {5, 6, 7, 8}, {}, 1, "manhammer"},
           Case{R"({"deck":[45,1.0]})", {45, 1}, {}, 1, "manhammer"},
           Case{R"({"deck":"1,2"})", {}, {}, 1, "manhammer"},
           Case{R"({"country_code":"../../etc/passwd"})", {}, {}, 1, "manhammer"},
           Case{R"({"country_code":"zz"})", {}, {}, 1, "manhammer"},
           Case{R"({"country_code":5})", {}, {}, 1, "manhammer"},
           Case{R"({"country_code":null})", {}, {}, 1, "manhammer"},
           Case{R"({"avatar":3,"avatars":[{"id":1,"level":7}]})", {}, {}, 1, "manhammer"},
           Case{R"({"avatar":3})", {}, {}, 1, "manhammer"},
           Case{R"({"avatar":1,"avatars":[{"id":1,"level":-5}]})", {}, {}, 1, "manhammer"},
           Case{R"({"avatar":1,"avatars":[{"id":1,"level":"9"}]})", {}, {}, 1, "manhammer"},
           Case{R"({"avatar":1,"avatars":{"id":1}})", {}, {}, 1, "manhammer"},
           Case{R"({"player_dungeon":{"selected_boss":"dragonlord"}})", {}, {}, 1, "manhammer"},
           Case{R"({"player_dungeon":"yeti"})", {}, {}, 1, "manhammer"},
           Case{R"({"player_name":{"x":1},"pvpScore":"999","units":7,"available_equips":{"a":1}})", {}, {}, 1,
                "manhammer"},
       }) {
    // Unlike the reply reader, this one returns an Opponent even for an empty document; the id is
    // handed in by the caller.
    Opponent opponent = read_opponent_document(parse(c.document), "p2");
    EXPECT_EQ(opponent.deck, c.deck) << c.document;
    EXPECT_EQ(opponent.flag_picture, c.flag) << c.document;
    EXPECT_EQ(opponent.commander_level, c.commander_level) << c.document;
    EXPECT_EQ(opponent.info.boss, c.boss) << c.document;
  }
}

// A legal name of any length is outside input too: the fight, its result and the match history keep
// it as short as it is shown, never cut inside a character.
TEST(OpponentDocument, LongNamesAreCutToWhatIsShown) {
  // About a million characters come down to 64, the limit for a name in bytes, as the accented
  // name below shows.
  const std::string long_name(1'046'000, 'n');
  EXPECT_EQ(read_opponent_document(parse(R"({"player_name":")" + long_name + R"("})"), "p2").info.name,
            std::string(64, 'n'));
  // The leading one-byte letter shifts the two-byte characters so that the limit falls inside one.
  // The letter and 31 accented characters take 1 + 62 = 63 bytes; a 32nd would end at byte 65, so
  // it is left out whole and the name stays valid UTF-8.
  std::string accented = "a";
  for (int i = 0; i < 40; ++i) accented += "\u00e9";
  std::string cut = "a";
  for (int i = 0; i < 31; ++i) cut += "\xc3\xa9";
  EXPECT_EQ(read_opponent_document(parse(R"({"player_name":")" + accented + R"("})"), "p2").info.name, cut);
}

TEST(OpponentDocument, OnlyKnownItemsAreKept) {
  // The entries fail in different ways: an id of 999999, the type "wand", an id that is text, and
  // two values that are no objects. None of them may stop the reading or leave an empty item
  // behind.
  Opponent opponent = read_opponent_document(
      parse(R"({"available_equips":[{"type":"sword","id":999999,"level":3},{"type":"wand","id":1,"level":3},
               {"type":"sword","id":"x"},null,5]})"),
      "p2");
  EXPECT_TRUE(opponent.equips.empty());
}

TEST(OpponentDocument, DungeonRunesAndColoursKeepOnlyKnownValuesInRange) {
  // Oversized levels are clamped and not refused: 5e18 and 9e18 still fit a signed 64-bit integer,
  // yet both come out as kMaxOpponentLevel. An ordinary level such as 3 passes unchanged. Victory
  // and matches in the opponent's document are not taken over.
  Opponent opponent = read_opponent_document(
      parse(R"({"player_dungeon":{"towers":{"1":{"level":5e18,"element":"fire"},"2":{"level":3}},
                 "bosses":{"yeti":{"level":9e18},"nobody":{"level":4}},"selected_boss":"yeti","victory":"blue",
                 "matches":[{"id":"1"}]},
               "runes":[{"id":7001,"created":true,"level":250},{"id":7002,"created":true,"level":-4},{"id":9,"level":5}],
               "colors":{"4":{"2":{"selected":true,"own":true},"900":{"selected":true,"own":true}},"1000":{"1":{}},"x":1}})"),
      "p2");
  EXPECT_EQ(opponent.dungeon.towers.find("1")->level, kMaxOpponentLevel);
  EXPECT_EQ(opponent.dungeon.towers.find("1")->element, "fire");
  EXPECT_EQ(opponent.dungeon.towers.find("2")->level, 3);
  EXPECT_EQ(opponent.dungeon.find_boss("yeti")->level, kMaxOpponentLevel);
  EXPECT_EQ(opponent.dungeon.selected_boss, "yeti");
  EXPECT_FALSE(opponent.dungeon.victory);
  EXPECT_TRUE(opponent.dungeon.matches.empty());
  EXPECT_TRUE(opponent.runes.find(7001)->created);
  // Rune levels are held encrypted, so they are decrypted before comparing. They are clamped to 1
  // to 100: 250 becomes 100 and -4 becomes 1.
  EXPECT_EQ(decrypt(opponent.runes.find(7001)->level), 100);
  EXPECT_EQ(decrypt(opponent.runes.find(7002)->level), 1);
  ASSERT_TRUE(opponent.colors);
  // Of the outer keys 4, 1000 and "x" just 4 survives, and inside it the colour 900 is dropped
  // while 2 stays.
  ASSERT_EQ(opponent.colors->size(), 1u);
  EXPECT_EQ(opponent.colors->at(4).size(), 1u);
  EXPECT_TRUE(opponent.colors->at(4).at(2).selected);

  // A null and a missing table both give an empty optional, which callers can tell apart from a
  // table with no entries.
  EXPECT_FALSE(read_opponent_document(parse(R"({"colors":null})"), "p2").colors);
  EXPECT_FALSE(read_opponent_document(parse(R"({})"), "p2").colors);
}

}  // namespace
}  // namespace game::pvp
