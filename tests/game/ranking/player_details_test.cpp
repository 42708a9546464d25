// Another player's details: flag, name, commander, the deck's cards and the items each creep
// wears, and a table of hostile documents that the window shows safely.

#include <gtest/gtest.h>

#include "engine/core/json.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/creeps/card.h"
#include "game/data/equipment_catalogues.h"
#include "game/equipment/equip_slot.h"
#include "game/modes/player_card.h"
#include "game/ranking/player_details.h"
#include "tests/game/ranking/ranking_fixture.h"

namespace game {
namespace {

// Opens the player details on documents written as JSON and checks which cards, items, flag and
// colours they lead to. Each test hands an entry to open_details, which parses it, gives it to the
// window and runs a step, after which the window's parts can be read. A tile counts as empty when
// its hide_level is set, and a card counts as shown when both it and its slot are visible. The
// last test repeats this over malformed documents, closing each window before the next.
class PlayerDetailsTest : public RankingTest {
 protected:
  // The details of a ranking entry given as JSON, opened under the root.
  PlayerDetails& open_details(std::string_view entry_json) {
    auto parsed = engine::parse_json(entry_json);
    auto details = std::make_unique<PlayerDetails>();
    // Text that does not parse becomes a default Variant, so the window opens on an empty document
    // instead of failing here. The data is set before add_child, so it is already there when the
    // window enters the tree.
    details->data = std::make_shared<const engine::Variant>(parsed ? *parsed.value : engine::Variant());
    PlayerDetails& opened = *tree.root()->add_child(std::move(details));
    step();
    return opened;
  }

  // Both flags are needed, because a slot and the card in it are shown and hidden separately. Each
  // pair adds 1 or 0 to the count.
  static std::size_t shown_cards(const PlayerDetails& details) {
    std::size_t count = 0;
    for (std::size_t k = 0; k < PlayerDetails::kSlots; ++k) count += details.card_slot(k)->visible && details.card(k)->visible;
    return count;
  }
};

TEST_F(PlayerDetailsTest, TwoCreepsWithTheirItemsFlagAndCommander) {
  // The document joins several lists by id: "deck" gives the order of the cards, "units" the
  // level, rank and item ids of each creep, and "available_equips" the items themselves. An item
  // fills a tile only if the creep names it and the item says it is equipped.
  PlayerDetails& details = open_details(ranking_entry(R"({
      "player_name":"Ann","country_code":"br","avatar":2,"avatars":[{"id":1,"level":9},{"id":2,"level":4}],
      "deck":[7,3],
      "units":[{"id":7,"level":12,"rank":2,"sword":2001,"boots":1001},{"id":3,"level":5,"shield":3001}],
      "available_equips":[
        {"id":2001,"type":"sword","level":6,"reforged":2,"equipped":true},
        {"id":1001,"type":"boots","level":3,"reforged":0,"equipped":true},
        {"id":3001,"type":"shield","level":9,"reforged":0,"equipped":false},
        null]})"));

  EXPECT_TRUE(details.flag()->visible);
  EXPECT_TRUE(details.flag_backing()->visible);
  EXPECT_EQ(details.flag()->texture, "Sprites/CountryFlags/br_64.png");
  EXPECT_EQ(details.name_label()->text, "Ann");
  PlayerSectionGameMode& commander = *details.commander_card();
  EXPECT_EQ(commander.player_name, "Ann");
  // The avatar is 2, so the level comes from the entry with id 2, which is 4, and not from the
  // first entry, which is 9.
  EXPECT_EQ(commander.level, 4);
  // Picture and rarity are not in the document; they come from the game's own avatar table by the
  // same id.
  EXPECT_EQ(commander.avatar_pic, state->Avatars.find(2)->texture);
  EXPECT_EQ(commander.rarity, state->Avatars.find(2)->type);

  ASSERT_EQ(shown_cards(details), 2u);
  // Two creeps in the deck leave the third slot hidden.
  EXPECT_FALSE(details.card_slot(2)->visible);
  Card& first = *details.card(0);
  EXPECT_EQ(first.id, 7);
  // A card holds its level and rank encrypted, so they have to be decrypted before they can be
  // compared.
  EXPECT_EQ(decrypt(first.level), 12);
  EXPECT_EQ(decrypt(first.rank), 2);
  EXPECT_EQ(first.colors.source, CardColors::Source::None) << "no colours in the document: the creep's own look";
  EXPECT_EQ(details.card(1)->id, 3);

  // Tiles: sword, shield, accessory, boots. The sword and the boots are filled; the unworn
  // shield of creep 3 is not.
  const EquipmentTable swords = build_sword_table();
  // The first index is the card's slot in the deck, the second the tile on that card.
  EquipSlot& sword = *details.item_tile(0, 0);
  EXPECT_FALSE(sword.hide_level);
  // The document gives only id, type, level and reforged. Texture, rarity and base stats are
  // looked up in the sword table by the id 2001.
  EXPECT_EQ(sword.texture, swords.find(2001)->texture);
  EXPECT_EQ(sword.level, 6);
  EXPECT_EQ(sword.reforged, 2);
  EXPECT_EQ(sword.rarity, swords.find(2001)->rarity);
  // For this sword, reforged twice, the figure shown is three times the base of the table.
  EXPECT_EQ(sword.base_stats, swords.find(2001)->statuses.base * 3);
  EXPECT_TRUE(details.item_tile(0, 1)->hide_level);
  EXPECT_TRUE(details.item_tile(0, 2)->hide_level);
  EXPECT_FALSE(details.item_tile(0, 3)->hide_level);
  EXPECT_EQ(details.item_tile(0, 3)->texture, build_boots_table().find(1001)->texture);
  for (std::size_t tile = 0; tile < PlayerDetails::kTiles; ++tile) EXPECT_TRUE(details.item_tile(1, tile)->hide_level) << tile;

  // An empty slot shows no stat figure: a "0" there reads as an item of strength 0.
  step();
  auto figure_shown = [&](std::size_t tile) {
    return details.item_tile(0, tile)->get_node<engine::Label>("BaseStats")->visible;
  };
  EXPECT_TRUE(figure_shown(0));
  EXPECT_FALSE(figure_shown(1));
}

TEST_F(PlayerDetailsTest, ColoursOfTheDocumentReachTheCards) {
  // Colours are keyed by creep id and then by colour id, both as JSON strings: creep "1" has
  // colour "2" selected. They become integer keys on the card, hence map.at(2).
  PlayerDetails& details = open_details(ranking_entry(R"({"player_name":"C","deck":[1,2],
      "colors":{"1":{"2":{"selected":true,"own":true}}}})"));
  ASSERT_EQ(shown_cards(details), 2u);
  EXPECT_EQ(details.card(0)->colors.source, CardColors::Source::Map);
  EXPECT_TRUE(details.card(0)->colors.map.at(2).selected);
  EXPECT_EQ(details.card(1)->colors.source, CardColors::Source::None) << "a creep the map does not list";
}

TEST_F(PlayerDetailsTest, NoItemsAtAllStillShowsEveryDeckCard) {
  // Neither "units" nor "available_equips" is present, so the cards rest on the deck alone and
  // every tile stays empty.
  PlayerDetails& details = open_details(ranking_entry(R"({"player_name":"D","deck":[1,2,3,4]})"));
  EXPECT_EQ(shown_cards(details), 4u);
  for (std::size_t k = 0; k < PlayerDetails::kSlots; ++k)
    for (std::size_t tile = 0; tile < PlayerDetails::kTiles; ++tile) EXPECT_TRUE(details.item_tile(k, tile)->hide_level);
}

TEST_F(PlayerDetailsTest, HostileDocumentsShowWhatIsSafeAndNeverCrash) {
  const std::string long_name(5000, 'n');
  const std::string cut_name(64, 'n');  // as long as a name is shown
  struct Case { std::string entry; std::size_t cards; bool flag; std::string_view name; };
  // The ids are crossed: the sword field names a shield and the shield field a sword. Both items
  // exist and are equipped, so only the mismatch of kind can keep the tiles empty.
  const std::string swapped_slots = ranking_entry(
      R"({"deck":[1],"units":[{"id":1,"sword":3001,"shield":2001}],"available_equips":[
          {"id":3001,"type":"shield","equipped":true},{"id":2001,"type":"sword","equipped":true}]})");
  // The table tries wrong types at each level, then numbers outside any usable range and ids that
  // no table holds. In the deck, 0, 46, -3, 1e300 and anything that is not a number give no card,
  // while repeated ids are kept and eight entries show four cards. The country code becomes part
  // of a texture path, so text with path parts in it must show no flag. A bad level, rank, item or
  // colour does not cost the creep its card.
  for (const Case& c : {
           Case{"{}", 0, false, ""},
           Case{"null", 0, false, ""},
           Case{"[]", 0, false, ""},
           Case{R"({"data":"not a document"})", 0, false, ""},
           Case{R"({"data":[1,2,3]})", 0, false, ""},
           Case{ranking_entry("{}"), 0, false, ""},
           Case{ranking_entry(R"({"player_name":{"x":1},"deck":{"1":1},"units":"all","colors":[1]})"), 0, false, ""},
           Case{ranking_entry(R"({"deck":[0,46,-3,1e300,"1",null,[],{}]})"), 0, false, ""},
           Case{ranking_entry(R"({"deck":[9,9,9,9,8,7,6,5]})"), 4, false, ""},
           Case{ranking_entry(R"({"country_code":"../../../etc/passwd"})"), 0, false, ""},
           Case{ranking_entry(R"({"country_code":"br/../../x"})"), 0, false, ""},
           Case{ranking_entry(R"({"country_code":42})"), 0, false, ""},
           Case{ranking_entry(R"({"country_code":null,"player_name":"N"})"), 0, false, "N"},
           Case{ranking_entry(R"({"avatar":"2","avatars":"none"})"), 0, false, ""},
           Case{ranking_entry(R"({"avatar":999999,"avatars":[{"id":999999,"level":-7}]})"), 0, false, ""},
           Case{ranking_entry(R"({"deck":[1],"units":[{"id":1,"level":1e300,"rank":-1e300,"sword":2001}],
                "available_equips":[{"id":2001,"type":"sword","level":9007199254740993,"reforged":1e308,"equipped":true},
                                    {"id":2001,"type":"boots","equipped":true},{"id":"2001","equipped":true},
                                    {"id":99999,"type":"sword","equipped":true},7,"x",[]]})"), 1, false, ""},
           Case{ranking_entry(R"({"deck":[1],"colors":{"1":{"999":{"selected":true,"own":true}},"x":5,"-1":null}})"), 1, false, ""},
           Case{swapped_slots, 1, false, ""},
           Case{ranking_entry(R"({"player_name":")" + long_name + R"("})"), 0, false, cut_name},
       }) {
    PlayerDetails& details = open_details(c.entry);
    // Only the first 200 characters are printed, because one of the entries carries a name of
    // 5000.
    EXPECT_EQ(shown_cards(details), c.cards) << c.entry.substr(0, 200);
    EXPECT_EQ(details.flag()->visible, c.flag) << c.entry.substr(0, 200);
    EXPECT_EQ(details.name_label()->text, c.name) << c.entry.substr(0, 200);
    // A slot holding an item of another kind is no item of that tile.
    if (c.entry == swapped_slots) {
      for (std::size_t tile = 0; tile < PlayerDetails::kTiles; ++tile) EXPECT_TRUE(details.item_tile(0, tile)->hide_level) << tile;
    }
    // Each window is closed and a step run before the next, so that the windows do not pile up
    // under the root.
    details.close();
    step();
  }
}

}  // namespace
}  // namespace game
