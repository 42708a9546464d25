// How a finished match settles and how the history keeps it.

#include <gtest/gtest.h>

#include "game/pvp/match_result.h"

namespace game::pvp {
namespace {

TEST(MatchResult, PointsAndStonesByOutcomeAndScores) {
  struct Case { Outcome outcome; std::int64_t own, enemy, change, stones; };
  // A win over an enemy at most 15 points ahead, or behind, brings a flat 15. In the rows with a
  // wider gap the gain is a third of the gap, remainder dropped, then doubled: 17 gives 5 and so
  // 10, 23 gives 7 and so 14, 300 gives 100 and so 200. Losses and draws ignore the gap.
  for (Case c : {
           Case{Outcome::win, 600, 500, 15, 75},
           Case{Outcome::loss, 600, 500, -25, 15},
           Case{Outcome::draw, 600, 500, 0, 5},
           Case{Outcome::win, 500, 500, 15, 75},
           Case{Outcome::win, 500, 515, 15, 75},
           // Gaps of 16 to 23 bring less than a gap of 15 does; that is how wins are scored.
           Case{Outcome::win, 500, 516, 10, 75},
           Case{Outcome::win, 500, 517, 10, 75},
           Case{Outcome::win, 500, 518, 12, 75},
           Case{Outcome::win, 500, 520, 12, 75},
           Case{Outcome::win, 500, 521, 14, 75},
           Case{Outcome::win, 500, 523, 14, 75},
           Case{Outcome::win, 500, 524, 16, 75},
           Case{Outcome::win, 500, 800, 200, 75},
           Case{Outcome::loss, 500, 800, -25, 15},
           Case{Outcome::draw, 500, 800, 0, 5},
           Case{Outcome::loss, 10, 10, -25, 15},
       }) {
    // The settlement carries the change and not the new score, so a loss at 10 points still
    // reports -25; keeping a score in range is not part of this result.
    Settlement s = settle(c.outcome, c.own, c.enemy);
    EXPECT_EQ(s.score_change, c.change) << c.own << " vs " << c.enemy;
    EXPECT_EQ(s.dragon_stones, c.stones) << c.own << " vs " << c.enemy;
  }
}

TEST(MatchResult, EachOutcomeRaisesItsOwnCounter) {
  PvpStats stats;
  // Calls add up on the same stats object, and the loss is counted twice so its total differs from
  // the other two.
  count(stats, Outcome::loss);
  count(stats, Outcome::loss);
  count(stats, Outcome::draw);
  count(stats, Outcome::win);
  EXPECT_EQ(stats.win, 1);
  EXPECT_EQ(stats.lose, 2);
  EXPECT_EQ(stats.draw, 1);
}

MatchRecord match_against(std::string name) {
  MatchRecord record;
  record.player_name = std::move(name);
  return record;
}

TEST(MatchResult, TheEleventhMatchDropsTheFirst) {
  PvpDungeon dungeon;
  // Matches are appended at the back, so the front is the oldest; with room for ten, adding p11
  // pushes out p1 and leaves p2 first.
  for (int i = 1; i <= 11; ++i) record_match(dungeon, match_against("p" + std::to_string(i)));
  ASSERT_EQ(dungeon.matches.size(), 10u);
  EXPECT_EQ(dungeon.matches.front().player_name, "p2");
  EXPECT_EQ(dungeon.matches.back().player_name, "p11");
}

TEST(MatchResult, AnOverlongStoredHistoryIsCutToTheNewestOnTheNextMatch) {
  PvpDungeon dungeon;
  // Fourteen stored matches plus the new one make 15, so five go from the front and the entry at
  // index 13 moves to 13 - 5 = 8. Dropping a single match per call would leave the list too long.
  dungeon.matches.resize(14);
  dungeon.matches[13].player_name = "newest stored";
  record_match(dungeon, match_against("new"));
  ASSERT_EQ(dungeon.matches.size(), 10u);
  EXPECT_EQ(dungeon.matches[8].player_name, "newest stored");
  EXPECT_EQ(dungeon.matches.back().player_name, "new");
}

DateTimeRecord at(std::int64_t year, std::int64_t month, std::int64_t day, std::int64_t hour, std::int64_t minute,
                  std::int64_t second = 0) {
  return {year, month, day, /*weekday=*/0, hour, minute, second, /*dst=*/false};
}

TEST(MatchResult, DateTextAndId) {
  struct Case { DateTimeRecord when; std::string_view text, id; };
  // The text pads the minutes but not the hour, day or month. The id joins hour, minute, second,
  // day, month and year with no padding at all: 14, 3, 0, 7, 4, 2026 becomes 1430742026. The last
  // row has a nonzero second, which shows up in the id (9, 5, 3, 25, 12, 2026) but not in the
  // text.
  for (const Case& c : {
           Case{at(2026, 4, 7, 14, 3), "7/4/2026 - 14:03", "1430742026"},
           Case{at(2026, 4, 7, 14, 30), "7/4/2026 - 14:30", "14300742026"},
           Case{at(2026, 3, 5, 9, 7), "5/3/2026 - 9:07", "970532026"},
           Case{at(2026, 12, 25, 9, 5, 3), "25/12/2026 - 9:05",
                "95325122026"},
       }) {
    EXPECT_EQ(history_date_text(c.when), c.text);
    EXPECT_EQ(match_id(c.when), c.id);
  }
}

}  // namespace
}  // namespace game::pvp
