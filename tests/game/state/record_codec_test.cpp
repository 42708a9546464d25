// The saved records read back from outside documents: fields of the wrong kind keep their
// defaults, counts stay in their ranges, unknown keys and values are skipped.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/json.h"
#include "game/state/record_codec.h"

namespace game {
namespace {

using engine::Variant;

// Feeds hand-written documents to the record readers and checks which values survive, which are
// clamped and which fall back to defaults. Each reader returns an optional: it is empty when the
// outer value has the wrong shape, while a bad field inside a proper map or list costs only that
// field or entry. Most tests go from JSON text through this helper to a reader, and the last one
// goes from a record to its written value and back.
Variant json(const std::string& text) {
  auto parsed = engine::parse_json(text);
  EXPECT_TRUE(parsed) << parsed.error;
  // `EXPECT_TRUE` records a failure but does not stop, so a null value is returned instead of
  // dereferencing a failed parse.
  return parsed ? *parsed.value : Variant();
}

TEST(RecordCodecTest, NoMapReadsAsNothing) {
  const Variant wrong[] = {Variant(), Variant(3), Variant("x"), json("[1,2]")};
  for (const Variant& value : wrong) {
    EXPECT_FALSE(codec::read_reborn(value));
    EXPECT_FALSE(codec::read_options(value));
    EXPECT_FALSE(codec::read_date_time(value));
    EXPECT_FALSE(codec::read_free_deals(value));
    EXPECT_FALSE(codec::read_totems(value));
    EXPECT_FALSE(codec::read_pvp_dungeon(value));
    EXPECT_FALSE(codec::read_track(value));
    EXPECT_FALSE(codec::read_potion(value, PotionRecord{}));
  }
  // This reader expects a list, so a map is its wrong shape. It stays out of the loop above, whose
  // values include a list.
  EXPECT_FALSE(codec::read_collected_equips(json("{}")));
}

TEST(RecordCodecTest, CountsKeepTheirFloorsAndWrongKindsKeepDefaults) {
  // Level has a floor of 1 and goal a floor of 0. The quantity 2.9 is cut to 2, and the text "yes"
  // does not count as a boolean.
  RebornState reborn = *codec::read_reborn(json(R"({"level":-4,"goal":-1,"quantity":2.9,"is_active":"yes"})"));
  EXPECT_EQ(reborn.level, 1);
  EXPECT_EQ(reborn.goal, 0);
  EXPECT_EQ(reborn.quantity, 2);
  EXPECT_FALSE(reborn.is_active);

  // The slot supplies the potion's name, and the document cannot change it: "gold_potion" is
  // ignored while the other fields are read.
  PotionRecord slot;
  slot.name = "speed_potion";
  PotionRecord potion =
      *codec::read_potion(json(R"({"name":"gold_potion","level":0,"quantity":-3,"amount":0.25})"), slot);
  EXPECT_EQ(potion.name, "speed_potion");
  EXPECT_EQ(potion.level, 1);
  EXPECT_EQ(potion.quantity, 0);
  EXPECT_EQ(potion.amount, Number(0.25));

  // An unknown language falls back to "en". The text "off" leaves `bgm` at its default of true,
  // whereas a real `false` is taken for `sfx`.
  PlayerOptions options = *codec::read_options(json(R"({"language":"xx","bgm":"off","sfx":false})"));
  EXPECT_EQ(options.language, "en");
  EXPECT_TRUE(options.bgm);
  EXPECT_FALSE(options.sfx);
  EXPECT_EQ(codec::read_options(json(R"({"language":"it"})"))->language, "it");
}

TEST(RecordCodecTest, SlotRecordsReadTheirKnownKeys) {
  // A start time of 12.9 becomes 12, a negative duration becomes 0 and a null start stays unset.
  // The unknown "five" is skipped, and the absent "three" keeps its default of 3600.
  FreeDeals deals = *codec::read_free_deals(json(
      R"({"one":{"available":true,"startedAt":12.9,"default_time":-5},"two":{"startedAt":null},"five":{}})"));
  EXPECT_TRUE(deals.find("one")->available);
  EXPECT_EQ(deals.find("one")->startedAt, 12);
  EXPECT_EQ(deals.find("one")->default_time, 0);
  EXPECT_EQ(deals.find("two")->startedAt, std::nullopt);
  EXPECT_EQ(deals.find("three")->default_time, 3600);

  // A date with only some of its parts is accepted and the rest become 0, but a date given as text
  // is dropped without losing the quantity beside it.
  Totems totems = *codec::read_totems(json(
      R"({"red":{"last_consume_date":{"year":2026,"month":12,"day":30},"level":0},)"
      R"("cyan":{"last_consume_date":"yesterday","quantity":3}})"));
  ASSERT_TRUE(totems.find("red")->last_consume_date);
  EXPECT_EQ(totems.find("red")->last_consume_date->day, 30);
  EXPECT_EQ(totems.find("red")->last_consume_date->hour, 0);
  EXPECT_EQ(totems.find("red")->level, 1);
  EXPECT_EQ(totems.find("cyan")->last_consume_date, std::nullopt);
  EXPECT_EQ(totems.find("cyan")->quantity, 3);
}

TEST(RecordCodecTest, DungeonKeepsKnownValuesAndTheNewestMatches) {
  std::string matches;
  for (int i = 1; i <= 12; ++i) matches += std::string(i > 1 ? "," : "") + R"({"id":")" + std::to_string(i) + R"("})";
  // Twelve matches and one junk entry go in, and ten matches stay, ids 3 to 12. The junk takes no
  // place among the ten; otherwise the oldest one kept would be 4.
  PvpDungeon dungeon = *codec::read_pvp_dungeon(json(
      R"({"victory":"purple","level":9,"times_played":-2,"matches":[)" + matches + R"(,"junk"],)"
      R"("towers":{"1":{"element":"ice","level":0},"2":{"element":"dark"}},)"
      R"("bosses":{"yeti":{"level":7},"nobody":{"level":3}},"selected_boss":"nobody"})"));
  EXPECT_EQ(dungeon.victory, std::nullopt);
  EXPECT_EQ(dungeon.level, 5);
  EXPECT_EQ(dungeon.times_played, 0);
  ASSERT_EQ(dungeon.matches.size(), 10u);
  EXPECT_EQ(dungeon.matches.front().id, "3");
  EXPECT_EQ(dungeon.matches.back().id, "12");
  // Unknown names fall back to defaults: the element to "normal" and the selected boss to
  // "manhammer". An unknown boss entry is not added.
  EXPECT_EQ(dungeon.towers.find("1")->element, "normal");
  EXPECT_EQ(dungeon.towers.find("1")->level, 1);
  EXPECT_EQ(dungeon.towers.find("2")->element, "dark");
  EXPECT_EQ(dungeon.find_boss("yeti")->level, 7);
  EXPECT_EQ(dungeon.find_boss("nobody"), nullptr);
  EXPECT_EQ(dungeon.selected_boss, "manhammer");
}

TEST(RecordCodecTest, CollectedItemsOfAKnownKindOnce) {
  // Of five entries two remain: the repeat, the unknown kind and the one without an id are
  // dropped. The id 4010.0 is accepted as a whole number.
  auto items = *codec::read_collected_equips(json(
      R"([{"id":2001,"type":"sword"},{"id":2001,"type":"sword"},{"id":5,"type":"hat"},{"type":"boots"},)"
      R"({"id":4010.0,"type":"accessory"}])"));
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].id, 2001);
  EXPECT_EQ(items[1].id, 4010);
  EXPECT_EQ(items[1].type, "accessory");
}

TEST(RecordCodecTest, WrittenRecordsReadBackAlike) {
  PvpDungeon dungeon;
  dungeon.victory = "blue";
  dungeon.level = 4;
  dungeon.towers.find("3")->element = "water";
  dungeon.matches.push_back({"m1", {2026, 12, 30, 3, 15, 20, 5, true}, true, false, "bard", "Rival", "r-1", 731.5});
  // Read from the written value itself, as the local file keeps it, so whole numbers stay whole.
  const Variant written = codec::to_variant(dungeon);
  EXPECT_EQ(codec::to_variant(*codec::read_pvp_dungeon(written)), written);

  Totems totems = default_totems();
  totems.find("green")->last_consume_date = DateTimeRecord{2026, 1, 2, 5, 6, 7, 8, false};
  totems.find("green")->level = 3;
  const std::string totems_written = engine::print_json(codec::to_variant(totems));
  // The text is compared from its start, which also fixes the key order and shows an unset date
  // written as null.
  EXPECT_TRUE(totems_written.starts_with(R"({"red":{"last_consume_date":null,"quantity":0,"level":1})")) << totems_written;
  EXPECT_EQ(codec::to_variant(*codec::read_totems(codec::to_variant(totems))), codec::to_variant(totems));
}

}  // namespace
}  // namespace game
