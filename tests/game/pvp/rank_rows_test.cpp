// Leaderboard rows: medals, the online mark and the value each board shows.

#include <gtest/gtest.h>

#include "engine/core/json.h"
#include "game/pvp/rank_rows.h"

namespace game::pvp {
namespace {

TEST(RankRows, MedalsForTheFirstThreePlacesOnly) {
  struct Case { std::int64_t place; std::optional<std::string_view> picture, colour; };
  // Besides 4 and 5, place 0 is tried: it lies below the first place and must give no medal
  // either.
  for (const Case& c : {Case{1, "Sprites/UI/Ranking/icon_rank_gd.png", "gold"},
                        Case{2, "Sprites/UI/Ranking/icon_rank_sv.png", "silver"},
                        Case{3, "Sprites/UI/Ranking/icon_rank_bz.png", "sandybrown"}, Case{4, {}, {}},
                        Case{5, {}, {}}, Case{0, {}, {}}}) {
    std::optional<Medal> medal = medal_for_place(c.place);
    // The assertion makes both optionals agree, so inside the branch below the expected picture
    // and colour are known to be set and can be dereferenced.
    ASSERT_EQ(medal.has_value(), c.picture.has_value()) << c.place;
    if (medal) {
      EXPECT_EQ(medal->picture, *c.picture);
      EXPECT_EQ(medal->colour, *c.colour);
    }
  }
}

TEST(RankRows, OnlineForLessThanAnHourByTheServersTime) {
  // Times are in milliseconds, so a minute is 60,000. The limit is exclusive: an update exactly 60
  // minutes old counts as offline, one a millisecond younger as online.
  constexpr std::int64_t now = 1'800'000'000'000;
  constexpr std::int64_t minute = 60'000;
  struct Case { std::int64_t updated_at; bool online; };
  for (Case c : {Case{now, true}, Case{now - 59 * minute, true}, Case{now - 60 * minute + 1, true},
                 Case{now - 60 * minute, false}, Case{now - 61 * minute, false}}) {
    EXPECT_EQ(is_online(now, c.updated_at), c.online) << (now - c.updated_at);
  }
}

TEST(RankRows, ValueTextOfEachBoard) {
  struct Case { Board board; std::string_view entry, text; };
  // Values under 1000 are shown whole, larger ones with two decimals and a K or M. Whether a score
  // arrives as 1515 or 1515.0 makes no difference. The endless board reads level and sublevel from
  // the entry itself, beside "data", while the other two look inside "data".
  for (const Case& c : {
           Case{Board::pvp, R"({"data":{"pvpScore":1515}})", "1.51K"},
           Case{Board::pvp, R"({"data":{"pvpScore":1515.0}})", "1.51K"},
           Case{Board::pvp, R"({"data":{"pvpScore":999}})", "999"},
           Case{Board::dragon_raid, R"({"data":{"dragon_raid":{"high_score":999}}})", "999"},
           Case{Board::dragon_raid, R"({"data":{"dragon_raid":{"high_score":2500000}}})", "2.50M"},
           Case{Board::endless, R"({"level":120,"sublevel":3,"data":{}})", "120 - 3"},
           // Missing or ill-typed parts read as 0 rather than stopping the board.
           Case{Board::pvp, R"({"data":{"pvpScore":"lots"}})", "0"},
           Case{Board::pvp, R"({"data":null})", "0"},
           Case{Board::dragon_raid, R"({"data":{"dragon_raid":[]}})", "0"},
           Case{Board::endless, R"({"level":"x"})", "0 - 0"},
           Case{Board::endless, R"([])", "0 - 0"},
       }) {
    // The entry is dereferenced without a check, so the rows must be valid JSON; what varies is a
    // missing field, a wrong type or, in the last row, an entry that is no object at all.
    engine::Variant entry = *engine::parse_json(c.entry).value;
    EXPECT_EQ(board_value_text(c.board, entry), c.text) << c.entry;
  }
}

}  // namespace
}  // namespace game::pvp
