// Match-making's pick from the score window: fair, never the caller or a blocked player, and reading one
// document whatever the number of players in the window; a board reads the rows kept at save, no document.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>
#include <set>

#include "backend/document_reader.h"
#include "backend/documents.h"
#include "backend_fixture.h"

namespace backend::test {
namespace {

class MatchMaking : public ::testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // A player at `score` whose document carries `padding` bytes that barely compress, as real ones grow.
  void add(const std::string& id, double score, std::size_t padding = 0) {
    std::string filler;
    for (std::size_t i = 0; i < padding; ++i) filler += "0123456789abcdef"[random_() % 16];
    const std::string text = Json{{"data", {{"player_name", id}, {"pvpScore", score}, {"units", {filler}}}}}.dump();
    std::string error;
    documents_.put(id, text, read_document_summary(text, error).value());
  }
  std::string pick(double low, double high, const std::string& caller = "caller") {
    const auto found = documents_.random_in_score_window(low, high, caller);
    return found ? found->id : "";
  }
  std::int64_t pages_fetched() {
    return store_.read([](Database& db) { return db.pages_fetched(); });
  }

  std::string folder_ = make_temp_folder();
  Store store_{folder_};
  Documents documents_{store_};
  std::mt19937 random_{7};
};

TEST_F(MatchMaking, EveryPlayerInTheWindowCanBeFoundButNeverTheCallerOrABlockedOne) {
  for (int i = 0; i < 8; ++i) add("p" + std::to_string(i), 1000);
  add("caller", 1000);
  add("blocked", 1000);
  documents_.block("blocked", "cheating");
  add("outside", 1200);

  std::map<std::string, int> found;
  for (int i = 0; i < 400; ++i) ++found[pick(900, 1100)];
  EXPECT_EQ(found.size(), 8u);
  for (const auto& [id, times] : found) {
    EXPECT_EQ(id[0], 'p') << id;
    EXPECT_GT(times, 15) << id;  // about 50 each
  }
}

TEST_F(MatchMaking, WindowsWithTheCallerAloneOrNobodyFindNobody) {
  add("caller", 500);
  add("other", 510);
  EXPECT_EQ(pick(490, 505), "");
  EXPECT_EQ(pick(0, 100), "");
  std::set<std::string> found;
  for (int i = 0; i < 40; ++i) found.insert(pick(490, 520));
  EXPECT_EQ(found, std::set<std::string>{"other"});
}

// Every new player starts at the same score, so one window can hold most players: a pick that read every
// document in it would grow with the game.
TEST_F(MatchMaking, PickReadsOneDocumentHoweverFullTheWindow) {
  for (int i = 0; i < 400; ++i) add("p" + std::to_string(i), 1000, 12 * 1024);
  pick(900, 1100);  // the statements and the first pages are in now
  const std::int64_t before = pages_fetched();
  ASSERT_NE(pick(900, 1100), "");
  // One document of these is a few pages; reading the window's 400 would be hundreds.
  EXPECT_LT(pages_fetched() - before, 100);
}

// Fifty players whose rows carry a large document each: a board request reads the fifty rows, not the
// documents behind them.
TEST_F(MatchMaking, BoardReadsTheKeptRowsNotTheDocuments) {
  for (int i = 0; i < 50; ++i) add("p" + std::to_string(i), 1000 + i, 100 * 1024);
  documents_.ranking(Board::pvp, 50);  // the statements and the first pages are in now
  const std::int64_t before = pages_fetched();
  ASSERT_EQ(documents_.ranking(Board::pvp, 50).size(), 50u);
  // The fifty documents are hundreds of pages; their rows and the index a hundred or so.
  EXPECT_LT(pages_fetched() - before, 300);
}

}  // namespace
}  // namespace backend::test
