// The player document: its keys and compressed forms, round trips through JSON and through the
// value file, the choice between the server's and the local copy, colours, and hostile input.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/value_file.h"
#include "engine/services/clock.h"
#include "game/data/rune_effects.h"
#include "game/state/document_values.h"
#include "state_fixture.h"

namespace game {
namespace {

using engine::Dictionary;
using engine::Variant;
using engine::VariantArray;

// Builds player documents from a game's state, carries them through JSON or the value file, and
// reads them into a second game to see what survives. A document is a map with the single key
// data, whose value is the body; this helper gives a reference into the document, so a body taken
// from a temporary has to be copied in the same statement. Reading takes a reply that wraps the
// document, and a flag for a sign-in, which makes the server's copy win over the one in the local
// save. The later tests alter or replace the body and check the limits that reading keeps to.
const Variant& body_of(const Variant& document) { return *doc::field(document, "data"); }

// Wraps a document the way the back end's data map does, so the body ends up under data inside
// data. With first_login set, the reader is expected to leave the document alone.
Variant reply_of(const Variant& document, bool first_login = false) {
  Dictionary data;
  data.set("first_login", first_login);
  data.set("updatedAt", 1700000000000.0);
  data.set("data", document);
  return data;
}

// Stands in for a trip to the server and back. JSON knows only text as map keys, so whole-number
// keys such as those of the colours come back as text. The value must be one that can be printed,
// as the result is used without a check.
Variant through_json(const Variant& value) { return *engine::parse_json(engine::print_json(value)).value; }
// Stands in for the local save, which keeps the kinds of keys and numbers; a document can be
// compared strictly after it.
Variant through_value_file(const Variant& value) { return *engine::decode_value(*engine::encode_value(value).value).value; }

// A body without the two keys that carry the time of writing.
Variant timeless(Variant body) {
  body.as_dictionary().erase("mobile_updated_time");
  body.as_dictionary().erase("mobile_updated_time_human");
  return body;
}

// The fixture's own game is the one that gets played and written. Tests that read a document back
// mostly do it in an OtherGame, so that a value left over in memory can't pass for one that was
// read.
class DocumentTest : public StateTest {
 protected:
  // A state that differs from a fresh game's in every key the document reads back.
  void play_a_while() {
    // The values below must be ones the reader keeps as they are, for example a sublevel of at
    // most 5, since the round trips compare whole bodies and a corrected value would show up as a
    // difference.
    state->currentLevel = 57;
    state->current_sub_level = 3;
    state->last_sub_level = 2;
    state->player_name = "Tester";
    state->email = "tester@example.org";
    state->country_code = "pt";
    state->pvpScore = 731;
    state->time_played = 4242;
    state->power = 1234.5;
    state->soft_reset_soul_spent = 77;
    state->used_soft_resets = {Number(1.7), Number(1.75)};
    state->avail_soft_resets = {Variant("1.8")};
    state->gift_already_taken = {Variant(3), Variant("gift-9")};
    state->already_in_discord = true;
    state->is_blocked = true;
    state->blocker_reason = "gem drops";
    state->messages_read = {Variant("m1"), Variant(7)};
    state->promo_code_taken = {"WELCOME"};
    state->last_screen = "PVP_BUTTON";
    state->options.language = "it";
    state->options.bgm = false;
    // Amounts are held encrypted in memory, while the document carries them as plain numbers.
    state->player_resources.gold = encrypt(123456);
    state->player_resources.gem = encrypt(42);
    *state->player_resources.chests.find("rare") = encrypt(3);
    state->track.find("soul")->spent = 900.5;
    state->reborn.quantity = 2;
    state->reborn.level = 36;
    state->fast_forward.quantity = 4;
    state->deck = {1, 12, 44};
    state->avatar = 5;
    state->Avatars.find(5)->avaliable = true;
    state->Avatars.find(5)->level = encrypt(12);
    state->Avatars.find(5)->experience = 150.25;
    *state->avatar_coins.find("rare") = 3;
    CreepRecord& creep = *state->Units.find(12);
    creep.own = true;
    creep.is_on_deck = true;
    creep.level = encrypt(40);
    creep.rank = encrypt(2);
    creep.quantity = encrypt(6);
    // The sword names the item built just below, and equipments_owned lists the same id, so that
    // the three places agree.
    creep.sword = 2001;
    Dictionary item;
    item.set("id", 2001);
    item.set("level", 40);
    item.set("equipped", true);
    item.set("reforged", 1);
    item.set("type", "sword");
    // The item goes in through the same function that reads a document, which fills in what the
    // document leaves out, such as the name and base stats, from the catalogue.
    state->available_equips = Utils::uncompress_available_equips(VariantArray{item});
    state->equipments_owned = {{2001, "sword"}};
    state->runes.find(7003)->created = true;
    state->runes.find(7003)->level = encrypt(17);
    state->bosses.find("manhammer")->completed = true;
    state->bosses.find("wizard")->enable = true;
    state->shadow_bosses.find("wizard")->completed = true;
    *state->daily_bosses.find("manhammer") = encrypt(2);
    state->player_dungeon.level = 3;
    state->player_dungeon.towers.find("2")->element = "fire";
    state->player_dungeon.find_boss("yeti")->level = 9;
    state->player_dungeon.matches.push_back({"1", {}, true, false, "bard", "Rival", "rival-id", 731});
    state->dragon_raid.high_score = 99999;
    state->consumables[2].quantity = 7;
    state->consumables[2].is_equiped = true;
    state->totems.find("cyan")->quantity = 2;
    // A real date and time of day, because one outside the calendar could not come back as it was
    // written.
    state->totems.find("cyan")->last_consume_date = DateTimeRecord{2026, 12, 30, 3, 15, 20, 0, false};
    state->last_reset_server_date = ServerDate{2026, 12, 30};
    state->last_reset_server_time = ServerTime{8, 0, 1};
    state->daily_free.find("two")->available = true;
    // A reference to the live map, so the lines below change the game itself. The outer key is the
    // creep and the inner key the colour.
    ChromaMap& colors = chromas_data(services.tree).get_data();
    colors[3][2] = {true, true};
    colors[3][1] = {false, true};
    quests(services.tree).daily.quests.find("kill_bosses")->current = 3;
  }

  // A second game on its own tree.
  struct OtherGame {
    OtherGame() {
      // The singletons have to be installed before Global can be fetched from the tree. The
      // pointer leads into this object's own tree and is good only as long as the object lives.
      install_singletons(services.tree);
      state = &global(services.tree);
    }
    engine::TestServices services;
    Global* state;
  };
};

TEST_F(DocumentTest, BodyKeysInOrder) {
  const char* expected[] = {
      "daily_bosses", "promo_code_taken", "time_played", "soft_reset_soul_spent", "avail_soft_resets",
      "used_soft_resets", "country_code", "colors", "already_in_discord", "power", "equipments_owned",
      "last_screen", "messages_read", "is_blocked", "blocker_reason", "version", "mobile_updated_time",
      "mobile_updated_time_human", "player_name", "units", "available_equips", "player_resources", "level",
      "runes", "deck", "daily_free", "consumables", "bosses", "shadow_bosses", "dragon_raid", "options",
      "gift_already_taken", "reborn", "player_dungeon", "pvpScore", "fast_forward", "email", "track", "avatar",
      "avatars", "avatar_coins", "last_reset_server_date", "last_reset_server_time", "totems", "quests"};
  Variant document = state->prepare_data_to_update();
  // The document is nothing but a wrapper with one key; the keys listed above belong to the body
  // inside it.
  ASSERT_EQ(document.as_dictionary().size(), 1u);
  std::vector<Variant> keys = body_of(document).as_dictionary().keys();
  // Has to stop the test on a mismatch, because the loop below indexes the expected list by the
  // number of keys found.
  ASSERT_EQ(keys.size(), std::size(expected));
  for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(keys[i], Variant(expected[i])) << i;
}

TEST_F(DocumentTest, CompressedFormsCarryPlainNumbers) {
  play_a_while();
  // Copied, not bound to a reference, because the document it comes from is gone at the end of the
  // statement.
  Variant body = body_of(state->prepare_data_to_update());
  const VariantArray& units = *doc::list(doc::field(body, "units"));
  // The list holds the whole creep table, owned or not, so its length does not depend on play.
  ASSERT_EQ(units.size(), 45u);
  const Variant& unit = *std::find_if(units.begin(), units.end(), [](const Variant& entry) {
    return doc::field(entry, "id")->as_int() == 12;
  });
  // Empty equipment slots are written as null and not left out, and level, rank and quantity
  // appear decrypted.
  EXPECT_EQ(print_json(unit), R"({"id":12,"rank":2,"own":true,"is_on_deck":true,"level":40,"quantity":6,)"
                              R"("sword":2001,"shield":null,"boots":null,"accessory":null})");
  EXPECT_EQ(print_json(*doc::field(body, "available_equips")),
            R"([{"id":2001,"level":40,"equipped":true,"reforged":1,"type":"sword"}])");
  // The rune ids start at 7001 and are written in order, so 7003 is at index 2.
  EXPECT_EQ(print_json((*doc::list(doc::field(body, "runes")))[2]), R"({"id":7003,"created":true,"level":17})");
  // The chain is written with the shown names of its bosses, unlike daily_bosses further down,
  // which uses their keys.
  EXPECT_EQ(print_json((*doc::list(doc::field(body, "bosses")))[0]),
            R"({"name":"Man Hammer","enable":true,"completed":true})");
  EXPECT_EQ(print_json(*doc::field(body, "player_resources")),
            R"({"soul":0,"gold":123456,"gem":42,"blood":0,"dragon_stone":0,)"
            R"("chests":{"common":0,"uncommon":0,"rare":3,"legendary":0},"gold_drop_rate":1})");
  EXPECT_EQ(print_json(*doc::field(body, "level")), R"({"level":57,"sublevel":3,"last_sub_level":2})");
  EXPECT_EQ(doc::field(body, "daily_bosses")->as_dictionary().find("manhammer")->as_int(), 2);
  // The list is in catalogue order and not indexed by id: the avatar with id 5 is the fourth
  // entry.
  const Variant& commander = (*doc::list(doc::field(body, "avatars")))[3];
  EXPECT_EQ(print_json(commander), R"({"id":5,"hold_exp":0,"experience":150.25,"next_level":2000,"avaliable":true,"level":12})");
  // Colour keys are whole numbers in memory and in the document.
  const Dictionary& colors = doc::field(body, "colors")->as_dictionary();
  // The map for creep 3 must have another level, keyed by colour, before the two flags; a flag
  // found directly in it would mean that this level was lost.
  EXPECT_TRUE(doc::field(*colors.find(Variant(3)), "selected") == nullptr);
  EXPECT_EQ(print_json(*colors.find(Variant(3))->as_dictionary().find(Variant(2))), R"({"selected":true,"own":true})");
  // The test clock stands at 1700000000 seconds, which is 22:13:20 UTC on 14 November 2023.
  EXPECT_EQ(doc::text(doc::field(body, "mobile_updated_time_human")), "14/11/2023 - 22:13:20");
  EXPECT_EQ(doc::field(body, "mobile_updated_time")->as_int(), 1700000000);
}

TEST_F(DocumentTest, BuildingTwiceGivesEqualBodiesButForTheTime) {
  play_a_while();
  Variant first = body_of(state->prepare_data_to_update());
  // Moves the text from 22:13:20 to 22:14:21, so both time keys change and the strict comparison
  // has something to notice.
  services.clock().advance(61);
  Variant second = body_of(state->prepare_data_to_update());
  EXPECT_FALSE(first == second);
  EXPECT_TRUE(timeless(first) == timeless(second));
}

TEST_F(DocumentTest, RoundTripThroughJson) {
  play_a_while();
  Variant document = state->prepare_data_to_update();
  OtherGame other;
  // Each key read back holds a value unlike a fresh game's, so a key the reader missed would show
  // below; the version is the game's own, which no document changes.
  Variant fresh = timeless(body_of(other.state->prepare_data_to_update()));
  Variant played = timeless(body_of(document));
  for (const auto& [key, value] : played.as_dictionary()) {
    if (key == Variant("version")) continue;
    // Guards the test itself: a key whose played value equals the fresh one would pass the round
    // trip even if it was never read.
    EXPECT_FALSE(value == *fresh.as_dictionary().find(key)) << print_json(key);
  }
  // Passed as a sign-in, so the reply is read without being weighed against a local copy.
  other.state->read_and_update_global_variables(reply_of(through_json(document)), true);
  Variant again = body_of(other.state->prepare_data_to_update());
  // The comparison is loose because the values have been through JSON, which does not keep each
  // number and key in its first kind; the local file test below compares strictly.
  EXPECT_TRUE(timeless(again).equals_loosely(timeless(body_of(document))))
      << print_json(timeless(again)) << "\n" << print_json(timeless(body_of(document)));
  EXPECT_TRUE(other.state->currentLevel == 57);
  // The selected boss is a pointer into the loaded game's own chain, so this compares addresses
  // and not names.
  EXPECT_EQ(other.state->selected_boss, other.state->bosses.find("darkwizard"));
  EXPECT_EQ(chromas_data(other.services.tree).get_data()[3][2], (ChromaState{true, true}));
}

TEST_F(DocumentTest, RoundTripThroughTheLocalFile) {
  play_a_while();
  Variant document = state->prepare_data_to_update();
  OtherGame other;
  PlayData record;
  record.id = "player-1";
  record.data = through_value_file(document);
  ASSERT_TRUE(save(other.services.tree).save_play_data(record));
  // The server's copy holds less progress, so the local copy is read.
  other.state->read_and_update_global_variables(reply_of(other.state->prepare_data_to_update()), false);
  EXPECT_TRUE(other.state->is_local);
  Variant again = body_of(other.state->prepare_data_to_update());
  EXPECT_TRUE(timeless(again) == timeless(body_of(document)));
}

TEST_F(DocumentTest, CopyChoice) {
  struct Copy {
    std::int64_t rebirths, level;
    // Empty means that the key is missing from the document, which is not the same as a count of
    // 0.
    std::optional<std::int64_t> time_played;
  };
  struct Case {
    const char* name;
    Copy server, local;
    bool is_login;
    bool local_read;
  };
  // The server's copy wins a tie, and a single tick is enough to tip it. Rebirths weigh heavily
  // without deciding alone: two at level 150 beat level 1500 with 600 ticks, but one at level 10
  // loses to level 500. A sign-in skips the comparison, even against 9 rebirths at level 900.
  const Case cases[] = {
      {"equal progress reads the server's", {0, 150, 10}, {0, 150, 10}, false, false},
      {"one tick ahead locally", {0, 150, 10}, {0, 150, 11}, false, true},
      {"two rebirths at 150 beat 1500 plus ticks", {0, 1500, 600}, {2, 150, 0}, false, true},
      {"local without ticks, by its digits", {0, 150, 10}, {2, 150, std::nullopt}, false, true},
      {"one rebirth at level 10 loses to level 500", {0, 500, 0}, {1, 10, 0}, false, false},
      {"a sign-in reads the server's", {0, 5, 0}, {9, 900, 9000}, true, false},
  };
  for (const Case& c : cases) {
    // A new game for each case, so that neither the save nor the name from an earlier case can
    // decide this one.
    OtherGame game;
    // Both copies start from the same fresh document and differ only in the keys set here. The
    // player name serves as a mark that tells which copy was read.
    auto document_of = [&](const Copy& copy, const char* name) {
      Variant document = game.state->prepare_data_to_update();
      // A reference into the document, so the edits below change the value that is returned.
      Dictionary& body = document.as_dictionary().find("data")->as_dictionary();
      body.find("reborn")->as_dictionary().set("quantity", copy.rebirths);
      body.find("level")->as_dictionary().set("level", copy.level);
      if (copy.time_played) body.set("time_played", *copy.time_played);
      else body.erase("time_played");
      body.set("player_name", name);
      return document;
    };
    PlayData record;
    record.id = "player-1";
    record.data = document_of(c.local, "local");
    ASSERT_TRUE(save(game.services.tree).save_play_data(record));
    // Only the server's copy goes through JSON, as it would on its way from the back end.
    Variant server = through_json(document_of(c.server, "server"));
    game.state->read_and_update_global_variables(reply_of(server), c.is_login);
    EXPECT_EQ(game.state->player_name, c.local_read ? "local" : "server") << c.name;
    EXPECT_EQ(game.state->is_local, c.local_read) << c.name;
  }
}

TEST_F(DocumentTest, FirstLoginReadsNothing) {
  Variant document = state->prepare_data_to_update();
  body_of(document);
  Variant changed = document;
  changed.as_dictionary().find("data")->as_dictionary().set("player_name", "Someone");
  // The name in the changed document must not arrive: with first_login set, the reply's body is
  // skipped and the game keeps its empty name.
  state->read_and_update_global_variables(reply_of(changed, true), false);
  EXPECT_EQ(state->player_name, "");
  EXPECT_FALSE(state->is_local);
}

TEST_F(DocumentTest, ColourKeysOfBothCopies) {
  play_a_while();
  Variant document = state->prepare_data_to_update();
  // The server's copy: text keys after JSON.
  OtherGame server_copy;
  // The text keys "3" and "2" have to be turned back into whole numbers, or the lookup below would
  // find nothing under 3 and 2.
  server_copy.state->read_and_update_global_variables(reply_of(through_json(document)), true);
  EXPECT_EQ(chromas_data(server_copy.services.tree).get_data()[3][2], (ChromaState{true, true}));
  // The local copy: whole-number keys, read when it is ahead.
  OtherGame local_copy;
  PlayData record;
  record.id = "player-1";
  // Stored straight from the writer, without JSON, to keep the whole-number keys.
  record.data = document;
  ASSERT_TRUE(save(local_copy.services.tree).save_play_data(record));
  // The reply is a fresh game's document, so the saved one is ahead and gets read.
  local_copy.state->read_and_update_global_variables(reply_of(local_copy.state->prepare_data_to_update()), false);
  ASSERT_TRUE(local_copy.state->is_local);
  EXPECT_EQ(chromas_data(local_copy.services.tree).get_data()[3][2], (ChromaState{true, true}));
}

TEST_F(DocumentTest, ColourMapOfFortyCreepsLeavesTheRest) {
  Variant document = through_json(state->prepare_data_to_update());
  Dictionary& body = document.as_dictionary().find("data")->as_dictionary();
  Dictionary colors;
  for (int creep = 1; creep <= 40; ++creep) {
    Dictionary entry;
    entry.set("selected", true);
    entry.set("own", true);
    Dictionary states;
    states.set("2", entry);
    // The keys are text, the form they have after JSON.
    colors.set(std::to_string(creep), states);
  }
  // Creep 45 is named but the map is too short to reach it.
  Dictionary late;
  late.set("2", Dictionary{{"selected", true}, {"own", true}});
  colors.set("45", late);
  body.set("colors", colors);
  // The map has 41 entries, 40 in a row and the late one. Creep 40 lies within that length and
  // creep 45 beyond it, so the late entry is passed over although it is there.
  state->read_and_update_global_variables(reply_of(document), true);
  ChromaMap& db = chromas_data(services.tree).get_data();
  EXPECT_EQ(db[40][2], (ChromaState{true, true}));
  // The colour is looked for before it is read, since reading a missing one would add it. A
  // missing colour and one with both flags off are equally right here.
  EXPECT_EQ(db[41].count(2) ? db[41][2] : ChromaState{}, ChromaState{});
  EXPECT_EQ(db[45][2], ChromaState{});
}

TEST_F(DocumentTest, ReaderRules) {
  Variant document = through_json(state->prepare_data_to_update());
  Dictionary& body = document.as_dictionary().find("data")->as_dictionary();
  body.find("level")->as_dictionary().set("level", 12.0);
  // There are five sublevels, so 9 is expected to come back as 5.
  body.find("level")->as_dictionary().set("sublevel", 9.0);
  // A repeated id counts once and the deck holds four cards at most.
  body.set("deck", VariantArray{Variant(12.0), Variant(12.0), Variant(1.0), Variant(3.0), Variant(5.0), Variant(6.0)});
  // A chest count below zero is raised to 0, and the gold of 7.9 set next loses its fraction and
  // reads as 7.
  body.find("player_resources")->as_dictionary().find("chests")->as_dictionary().set("common", -2.0);
  body.find("player_resources")->as_dictionary().set("gold", 7.9);
  Dictionary quests_doc = body.find("quests")->as_dictionary();
  // The goal belongs to the game and not to the save: the 20 written here is ignored and the quest
  // keeps its 10.
  quests_doc.find("daily")->as_dictionary().find("open_chest")->as_dictionary().set("goal", 20.0);
  body.set("quests", quests_doc);
  // Saved with a level of 130, above the cap of 100, to show below when the cap is applied.
  body.set("runes", VariantArray{Dictionary{{"id", 7001.0}, {"created", true}, {"level", 130.0}}});
  // Items the catalogues know, each once.
  auto item = [](double id, const char* type) { return Variant(Dictionary{{"id", id}, {"type", type}}); };
  // Of these six, three survive: the second 2001 is a repeat, 9999 is in no catalogue, and 3001 is
  // a shield, so its entry as a sword is dropped while the one as a shield stays.
  body.set("equipments_owned", VariantArray{item(2001, "sword"), item(2001, "sword"), item(9999, "sword"),
                                            item(3001, "sword"), item(3001, "shield"), item(1001, "boots")});
  state->read_and_update_global_variables(reply_of(document), true);
  EXPECT_EQ(state->currentLevel, 12);
  EXPECT_EQ(state->current_sub_level, 5);
  // From 12, 12, 1, 3, 5, 6 the repeated 12 goes first and the limit of four then cuts the 6; the
  // order of the rest is kept.
  EXPECT_EQ(state->deck, (std::vector<std::int64_t>{12, 1, 3, 5}));
  EXPECT_EQ(state->get_chest("common"), 0);
  EXPECT_EQ(state->get_gold(), 7);
  EXPECT_EQ(quests(services.tree).daily.quests.find("open_chest")->goal, 10);
  // A rune saved above the cap shows and acts at its saved level until the next write.
  const RuneRecord& rune = *state->runes.find(7001);
  EXPECT_EQ(decrypt(rune.level), 130);
  EXPECT_DOUBLE_EQ(rune_value(rune), rune.level_coeficient * 130);
  EXPECT_TRUE(rune.created);
  // Called for its effect on the state, not for its result: writing the document also cuts the
  // level in memory to 100.
  state->prepare_data_to_update();
  EXPECT_EQ(decrypt(rune.level), 100);
  std::vector<std::pair<std::int64_t, std::string>> owned;
  for (const CollectedEquip& equip : state->equipments_owned) owned.emplace_back(equip.id, equip.type);
  EXPECT_EQ(owned, (std::vector<std::pair<std::int64_t, std::string>>{{2001, "sword"}, {3001, "shield"}, {1001, "boots"}}));
}

TEST_F(DocumentTest, RuneLevelsAboveTheCapAreCutInMemoryToo) {
  // Set in memory and not read from a document, so the cut must come from the writer alone.
  state->runes.find(7002)->level = encrypt(130);
  Variant body = body_of(state->prepare_data_to_update());
  // Index 1 is rune 7002, and the document and the memory must hold the same cut level after one
  // write.
  EXPECT_EQ((*doc::list(doc::field(body, "runes")))[1].as_dictionary().find("level")->as_int(), 100);
  EXPECT_EQ(decrypt(state->runes.find(7002)->level), 100);
}

TEST_F(DocumentTest, HostileDocumentsChangeNothingUnsound) {
  struct Case {
    const char* name;
    const char* body;
  };
  // Each body aims at one kind of damage: nothing at all, values of the wrong kind, ids that no
  // table knows, numbers far outside their range, and impossible dates. The checks below are the
  // same for all of them, so they state limits and not exact values.
  const Case cases[] = {
      {"empty body", "{}"},
      {"wrong kinds everywhere",
       R"({"player_resources":"lots","level":[1,2],"deck":"1","units":{"id":1},"runes":7,"avatars":null,)"
       R"("available_equips":{"a":1},"reborn":"x","player_dungeon":[],"options":1,"daily_free":true,)"
       R"("consumables":"none","colors":"red","totems":5,"track":[],"bosses":{},"quests":3,"avatar":"two",)"
       R"("pvpScore":"high","daily_bosses":[1],"equipments_owned":{}})"},
      {"unknown ids",
       R"({"units":[{"id":99,"level":50},{"id":null}],"runes":[{"id":9999,"level":5}],)"
       R"("available_equips":[{"id":2999,"type":"sword","level":2},{"id":2001,"type":"hat"},{"type":"sword"}],)"
       R"("avatars":[{"id":999,"level":4}],"avatar":999,"bosses":[{"name":"Nobody","completed":true}],)"
       R"("deck":[99,"x",1e30],"daily_bosses":{"nobody":3},"colors":{"1":{"999":{"selected":true,"own":true}}}})"},
      {"huge and negative numbers",
       R"({"level":{"level":1e300,"sublevel":-1e300,"last_sub_level":99},"pvpScore":-1e300,)"
       R"("player_resources":{"gold":1e300,"gem":-50,"chests":{"rare":1e20}},"time_played":1e300,)"
       R"("units":[{"id":1,"level":-5,"rank":1e300,"quantity":-1}],"reborn":{"quantity":1e300,"level":-4}})"},
      {"dates outside the calendar",
       R"({"totems":{"cyan":{"quantity":3,"last_consume_date":{"year":2026,"month":2147483648,"day":1}},)"
       R"("red":{"quantity":1,"last_consume_date":{"year":2026,"month":2,"day":30,"hour":1}},)"
       R"("green":{"quantity":1,"last_consume_date":{"year":2026,"month":2,"day":3,"hour":-1e300}}},)"
       R"("last_reset_server_date":{"year":1e300,"month":1,"day":1},"last_reset_server_time":{"hour":25}})"},
  };
  for (const Case& c : cases) {
    // A fresh game per body, so that damage from one case can't be hidden or caused by another.
    OtherGame game;
    auto body = engine::parse_json(c.body);
    ASSERT_TRUE(body) << c.name << ": " << body.error;
    Dictionary document;
    document.set("data", *body.value);
    // Read as a sign-in, which makes sure that the body is taken and not passed over for a local
    // copy.
    game.state->read_and_update_global_variables(reply_of(document), true);
    Global& g = *game.state;
    EXPECT_GE(g.currentLevel, 1) << c.name;
    EXPECT_GE(g.current_sub_level, 1) << c.name;
    EXPECT_LE(g.current_sub_level, 5) << c.name;
    EXPECT_LE(g.last_sub_level, 5) << c.name;
    // Even a deck of 99, "x" and 1e30, where no entry is a known creep, must leave at least one
    // card, and the cards that remain must exist in the table.
    EXPECT_FALSE(g.deck.empty()) << c.name;
    for (std::int64_t id : g.deck) EXPECT_NE(g.Units.find(id), nullptr) << c.name;
    // An unknown avatar such as 999 must not stay selected, as a lookup by this id would then find
    // nothing.
    EXPECT_NE(g.Avatars.find(g.avatar), nullptr) << c.name;
    EXPECT_GE(g.get_gems(), 0) << c.name;
    EXPECT_GE(g.get_gold(), 0) << c.name;
    EXPECT_GE(g.reborn.level, 1) << c.name;
    EXPECT_GE(g.reborn.quantity, 0) << c.name;
    // Chests are bounded on both sides: a count of 1e20 has to end up between 0 and 5.
    for (const AsciiNumber& count : g.player_resources.chests.values) {
      EXPECT_GE(decrypt(count), 0) << c.name;
      EXPECT_LE(decrypt(count), 5) << c.name;
    }
    for (const CreepRecord& creep : g.Units) {
      // A creep's level has a floor of 1, so the saved -5 can't stand, while its quantity may go
      // down to 0.
      EXPECT_GE(decrypt(creep.level), 1) << c.name;
      EXPECT_GE(decrypt(creep.quantity), 0) << c.name;
    }
    // The entry of type "hat" and the one without an id must be dropped; 2999 is the single id
    // that may remain. In the cases without items the loop has nothing to check.
    for (const EquipmentRecord& item : g.available_equips) EXPECT_EQ(item.id, 2999) << c.name;
    for (const TotemState& totem : g.totems.values) {
      // The date may be missing, but one that is present has to exist. That rules out 30 February
      // and a month of 2147483648, which is one more than a signed 32-bit number holds.
      if (const auto& date = totem.last_consume_date) {
        EXPECT_TRUE(engine::is_calendar_date(date->year, date->month, date->day)) << c.name;
        EXPECT_TRUE(engine::is_time_of_day(date->hour, date->minute, date->second)) << c.name;
      }
    }
    if (const auto& date = g.last_reset_server_date) {
      EXPECT_TRUE(engine::is_calendar_date(date->year, date->month, date->day)) << c.name;
    }
    if (const auto& time = g.last_reset_server_time) {
      EXPECT_TRUE(engine::is_time_of_day(time->hour, time->minute, time->second)) << c.name;
    }
    EXPECT_EQ(g.bosses.find("manhammer")->completed, false) << c.name;
    // An unknown colour is not added to the map, so the count under 999 stays 0 although the
    // document marks it as owned and selected.
    EXPECT_EQ(chromas_data(game.services.tree).get_data()[1].count(999), 0u) << c.name;
    // Whatever came in, the document can still be written and read back.
    Variant again = g.prepare_data_to_update();
    EXPECT_TRUE(engine::parse_json(engine::print_json(again))) << c.name;
  }
}

// A history saved while opponents' names went in whole is read back with them cut, so the next save
// is the size of a normal one again.
TEST_F(DocumentTest, LongOpponentNamesInTheHistoryAreCut) {
  OtherGame game;
  Dictionary match;
  // About a million characters in one name, far more than the rest of a document takes up.
  match.set("player_name", std::string(1'046'000, 'n'));
  match.set("player_id", "rival-id");
  Dictionary dungeon;
  dungeon.set("matches", engine::VariantArray{Variant(match)});
  Dictionary body;
  body.set("player_dungeon", dungeon);
  Dictionary document;
  document.set("data", body);
  game.state->read_and_update_global_variables(reply_of(document), true);
  ASSERT_EQ(game.state->player_dungeon.matches.size(), 1u);
  // The match itself is kept and its name is cut to the first 64 characters.
  EXPECT_EQ(game.state->player_dungeon.matches[0].player_name, std::string(64, 'n'));
  EXPECT_LT(engine::print_json(game.state->prepare_data_to_update()).size(), 64u * 1024);
}

TEST_F(DocumentTest, NoDocumentAtAllReadsNothing) {
  // Created before the two reads, since it has to be listening when they write their messages.
  engine::LogCapture log;
  // The two replies fail at different depths, each with its own message: the first is text and not
  // a map, the second is a map whose data is the number 5.
  state->read_and_update_global_variables(Variant("nonsense"), true);
  state->read_and_update_global_variables(Dictionary{{"first_login", false}, {"data", 5}}, true);
  // Still the level of a fresh game, so neither reply changed the state.
  EXPECT_EQ(state->currentLevel, 1);
  EXPECT_TRUE(log.contains("holds no data map"));
  EXPECT_TRUE(log.contains("holds no body"));
}

TEST_F(DocumentTest, OtherPlayersCreeps) {
  auto units = engine::parse_json(R"([{"id":3.0,"rank":2.0,"own":true,"is_on_deck":true,"level":25.7,)"
                                  R"("quantity":4.0,"sword":2005.0,"shield":1005.0,"boots":null,"accessory":4001.0},)"
                                  R"({"id":77.0,"level":3.0}])");
  ASSERT_TRUE(units);
  // Builds a separate table from the list and the catalogue; the player's own creeps are not
  // touched, as the check on creep 3 further down shows.
  CreepTable table = Utils::uncompress_units(*units.value);
  const CreepRecord& creep = *table.find(3);
  // Numbers from JSON may carry a fraction, which is dropped: 25.7 becomes 25.
  EXPECT_EQ(decrypt(creep.level), 25);
  EXPECT_EQ(decrypt(creep.rank), 2);
  EXPECT_EQ(decrypt(creep.quantity), 4);
  EXPECT_TRUE(creep.own);
  EXPECT_EQ(creep.sword, 2005);
  EXPECT_EQ(creep.shield, std::nullopt);  // 1005 is a boots id, not a shield
  EXPECT_EQ(creep.accessory, 4001);
  EXPECT_FALSE(state->Units.find(3)->own);
  // The table has its full length whatever the list holds: creeps that are not listed are still
  // there, and the unknown id 77 adds none.
  EXPECT_EQ(table.size(), 45u);
}

TEST_F(DocumentTest, OtherPlayersItems) {
  auto items = engine::parse_json(R"([{"id":2141.0,"level":10.9,"equipped":true,"reforged":1.0,"type":"sword"},)"
                                  R"({"id":1001.0,"level":2.0,"equipped":false,"reforged":0.0,"type":"boots"},)"
                                  R"({"id":1001.0,"level":3.0,"type":"boots"},{"id":3001.0,"type":"sword"}])");
  ASSERT_TRUE(items);
  std::vector<EquipmentRecord> list = Utils::uncompress_available_equips(*items.value);
  // Four entries give two items: the two for 1001 become one, and 3001 is dropped because it is no
  // sword.
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].id, 2141);
  EXPECT_EQ(decrypt(list[0].level), 10);
  EXPECT_EQ(decrypt(list[0].reforged), 1);
  // The list carries no stats or name, so both must come from the catalogue entry with the same
  // id.
  EXPECT_EQ(list[0].statuses.base, state->sword_equipments.find(2141)->statuses.base);
  EXPECT_EQ(list[0].name, state->sword_equipments.find(2141)->name);
  // The item list is passed in, so the value is worked out from the other player's item, at level
  // 10 and reforged once, and not from the items in this game's state.
  EXPECT_EQ(state->calculate_equip_value_level_stats(2141, list), 26214);
  EXPECT_EQ(list[1].type, "boots");
  EXPECT_EQ(decrypt(list[1].level), 3);  // an id listed twice counts as its last entry
}

}  // namespace
}  // namespace game
