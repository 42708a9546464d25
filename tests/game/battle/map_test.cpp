// The campaign maps: their files, start-up, variants, gold chests, gates and the end area.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/2d/area2d.h"
#include "engine/2d/path2d.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "game/battle/gates.h"
#include "game/battle/gold_chest.h"
#include "game/battle/map_layout.h"
#include "tests/game/battle/battle_fixture.h"

namespace game {
namespace {

// Built from a macro set at compile time, not from the directory the tests are run in.
const std::filesystem::path kAssets = std::filesystem::path(CREEPLINE_SOURCE_DIR) / "assets";

TEST(MapLayoutTest, EveryCampaignMapLoadsAndStaysInThePlayArea) {
  for (int stage = 1; stage <= LevelMapHandler::kStages; ++stage) {
    SCOPED_TRACE(stage);
    auto map = load_map_layout(map_file(kAssets, "Scenes/Levels/level_1_" + std::to_string(stage)));
    ASSERT_TRUE(map) << map.error;
    EXPECT_GE(map.value->path.size(), 2u);
    EXPECT_TRUE(kPlayArea.has_point(map.value->end.position));
    // The far corner is drawn in by one unit, so an end area that touches the border of the play
    // area still counts as inside.
    EXPECT_TRUE(kPlayArea.has_point(map.value->end.end() - engine::Vector2{1, 1}));
    EXPECT_FALSE(map.value->end.has_point(map.value->path.back())) << "the end area stands short of the path's end";
  }
}

// However many gates stand, a map's gates take at most five of the ten creeps a one-kind deck
// sends, so they alone never keep a stage from its five arrivals.
TEST(MapLayoutTest, AMapsGatesTakeAtMostFiveCreeps) {
  for (int stage = 1; stage <= LevelMapHandler::kStages; ++stage) {
    auto map = load_map_layout(map_file(kAssets, "Scenes/Levels/level_1_" + std::to_string(stage)));
    ASSERT_TRUE(map) << map.error;
    std::int64_t taken = 0;
    // The sum ignores the level from which each gate stands, so it covers the hardest case: gates
    // of health 2 and 3 pass with 5, while 2 and 4 would fail.
    for (const GateLayout& gate : map.value->gates) taken += gate.health;
    EXPECT_LE(taken, 5) << "stage " << stage;
  }
}

// The count of creeps to the next level stays readable: no decoration of any look covers it.
TEST(MapLayoutTest, NoDecorationCoversTheCreepCounter) {
  const engine::Vector2 decor_half{20, 20};         // a decoration is 40 x 40 about its position
  const engine::Vector2 counter_size{40, 26};       // room for a two-digit count in its font
  for (int stage = 1; stage <= LevelMapHandler::kStages; ++stage) {
    auto map = load_map_layout(map_file(kAssets, "Scenes/Levels/level_1_" + std::to_string(stage)));
    ASSERT_TRUE(map) << map.error;
    // The counter's position is its top left corner, whereas a decoration's is its centre. A piece
    // at (100, 100) therefore covers 80 to 120 on both axes.
    const engine::Rect2 counter{map.value->counter, counter_size};
    for (std::size_t look = 0; look < MapLayout::kVariants; ++look)
      for (const DecorLayout& piece : map.value->variants[look].decor)
        EXPECT_FALSE(counter.intersects({piece.position - decor_half, decor_half * 2}))
            << "stage " << stage << ", look " << look + 1 << ": " << piece.kind << " at " << piece.position.x << ","
            << piece.position.y;
  }
}

TEST(MapLayoutTest, HostileMapFilesGiveAClearError) {
  // Each case below starts from this valid text and breaks one part, so the reported error can be
  // tied to that part.
  const std::string good_path = R"("path": [[10, 100], [10, 200]])";
  // The path's last point (10, 200) touches this end area, which spans 10 to 30 by 190 to 210, and
  // the document still parses. The rule that the end area stands short of the path's end is thus
  // held by the campaign map test, not by the parser.
  const std::string rest =
      R"("slots": [[1,100],[2,100],[3,100],[4,100],[5,100],[6,100]], "boss": [9,100],
         "end": {"position": [10,190], "size": [20,20]}, "gold_chests": [], "gates": [], "counter": [5,80])";
  const std::string variants =
      R"("variants": [{"ground":"#101010","decor":[]},{"ground":"#101010","decor":[]},{"ground":"#101010","decor":[]},
                      {"ground":"#101010","decor":[]},{"ground":"#101010","decor":[]},{"ground":"#101010","decor":[]},
                      {"ground":"#101010","decor":[]},{"ground":"#101010","decor":[]},{"ground":"#101010","decor":[]}])";
  const auto doc = [&](const std::string& path_part, const std::string& more = "") {
    return "{" + path_part + "," + rest + "," + variants + more + "}";
  };
  // Without this check a mistake in the shared text could make the cases fail for a reason of its
  // own.
  ASSERT_TRUE(parse_map_layout(doc(good_path)));
  struct Case {
    const char* name;
    std::string text;
    const char* error_part;
  };
  // The last two cases edit the finished text by search and length: the empty gates entry is 11
  // characters long and the colour 7. Changing the spacing in the shared parts would make find
  // miss and replace throw. The colour search hits the first match, hence variants[0] in the
  // expected error.
  const std::vector<Case> cases = {
      {"not JSON", "{\"path\": [", "not JSON"},
      {"not an object", "[1, 2]", "not an object"},
      {"a missing path", "{" + rest + "," + variants + "}", "path is missing"},
      {"a one-point path", doc(R"("path": [[10, 100]])"), "fewer than two"},
      {"a point off the play area", doc(R"("path": [[10, 100], [10, 2000]])"), "path[1] lies outside"},
      {"a point that is text", doc(R"("path": [[10, 100], ["a", 1]])"), "not a pair of numbers"},
      {"a huge path", doc("\"path\": [" + [] {
         // A hundred points have to exceed the parser's limit. If that limit is raised to 100 or
         // beyond, this case needs more points.
         std::string points;
         for (int i = 0; i < 100; ++i) points += std::string(i ? "," : "") + "[10,100]";
         return points;
       }() + "]"),
       "more than"},
      {"a gate of broken health", doc(good_path).replace(doc(good_path).find("\"gates\": []"), 11,
                                                         R"("gates": [{"position":[10,150],"level":1,"health":-3,"flip_h":true}])"),
       "gates[0].health is out of range"},
      {"a variant colour that is no colour",
       doc(good_path).replace(doc(good_path).find("#101010"), 7, "purple"), "variants[0].ground"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto map = parse_map_layout(c.text);
    ASSERT_FALSE(map);
    // Only a fragment is compared, so the wording may change as long as the message still names
    // the faulty entry, such as path[1].
    EXPECT_NE(map.error.find(c.error_part), std::string::npos) << map.error;
  }
  // A missing file comes back as a failed result, like a broken one, and not as an exception.
  EXPECT_FALSE(load_map_layout(kAssets / "maps" / "no_such_map.json"));
}

class MapTest : public BattleTest {};

TEST_F(MapTest, TheLevelsSecondDigitPicksTheVariant) {
  struct Case {
    std::int64_t level;
    const char* variant;
  };
  // The digit is counted from the left, so 123 gives 2 and not 3. A level below ten has no second
  // digit and falls back to variant 1, while a zero there, as in 30 or 105, gives an empty name
  // and no shown variant.
  for (const Case& c : {Case{7, "1"}, Case{25, "5"}, Case{30, ""}, Case{105, ""}, Case{123, "2"}}) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(LevelMapHandler::variant_of(c.level), c.variant);
    LevelMapHandler& map = open_map(1, c.level);
    engine::Node2D* shown = map.shown_variant();
    // A null variant is turned into an empty string, so one comparison serves both outcomes.
    EXPECT_EQ(shown ? shown->name() : std::string(), c.variant);
  }
}

// Checks the rectangles that are drawn, not the path points: a road has width and can stick out
// where its centre line does not.
TEST_F(MapTest, TheRoadOfEveryStageStaysInThePlayArea) {
  for (int stage = 1; stage <= LevelMapHandler::kStages; ++stage) {
    SCOPED_TRACE(stage);
    LevelMapHandler& map = open_map(stage);
    auto* road = map.get_node<engine::Node2D>("Road");
    ASSERT_NE(road, nullptr);
    for (engine::Node* piece : road->children()) {
      const auto* corner = dynamic_cast<engine::Node2D*>(piece);
      const auto* fill = piece->get_node<engine::ColorRect>("Fill");
      ASSERT_TRUE(corner && fill);
      // Treats the piece's position as the corner of its fill. A fill placed at an offset inside
      // its piece would make this measure the wrong rectangle.
      const engine::Rect2 drawn{corner->position, fill->size()};
      EXPECT_TRUE(kPlayArea.has_point(drawn.position) && kPlayArea.has_point(drawn.end() - engine::Vector2{1, 1}))
          << drawn.position.x << "," << drawn.position.y << " " << drawn.size.x << "x" << drawn.size.y;
    }
  }
}

TEST_F(MapTest, StartUpPlacesTheStagesTowersAndEndsThePotions) {
  // Set before the map opens, because it is the start-up that must clear it.
  state->active_consumables.speed_up = true;
  open_map(1);
  EXPECT_FALSE(state->active_consumables.speed_up);
  ASSERT_EQ(towers().size(), 6u);
  EXPECT_EQ(towers()[1]->tower_type, "water");
  ASSERT_TRUE(towers()[1]->effects.freeze);
  EXPECT_EQ(towers()[1]->effects.freeze->factor, 5);
  EXPECT_EQ(towers()[3]->z_index, 10);
  EXPECT_EQ(towers()[0]->z_index, 0);
  // The first level leaves the tree before stage 5 opens, so that the seven towers counted next
  // are that stage's own: six plus the boss, which comes last.
  game->scenes()->remove_child(main);
  step();
  open_map(5);
  EXPECT_EQ(towers().size(), 7u);
  EXPECT_TRUE(towers().back()->is_boss());
  EXPECT_EQ(towers()[3]->z_index, 0);
}

TEST_F(MapTest, AGoldChestPaysTheFirstCreepOnlyAlsoWhenTwoEnterInOneStep) {
  state->player_resources.gold_drop_rate = 80;  // every chest stays
  state->currentLevel = 40;
  LevelMapHandler& map = open_map(1, 40);
  // The tests that walk creeps along a path set this on every tower first, so that the outcome
  // rests on the chest, gate or end area alone.
  for (Tower* tower : towers()) tower->time_glass = true;
  // The distance along the path to the chest, 378, added up from three stretches. It must be
  // worked out again if the stage's path or chest moves.
  const double chest_offset = 71 + 228 + 79;  // the chest at (60, 219)
  // Both creeps start at the same offset, 30 short of the chest, so they reach it in the same
  // step. One payment is 40; paying both would give 80.
  for (int i = 0; i < 2; ++i) send()->set_offset(chest_offset - 30);
  const std::int64_t gold = state->get_gold();
  step(3);
  EXPECT_EQ(state->get_gold() - gold, 40);
  EXPECT_EQ(map.get_node("GoldChests")->child_count(), 2u);
}

TEST_F(MapTest, AGateAbsorbsItsCreepsThenOpens) {
  LevelMapHandler& map = open_map(2, 4);  // the gate at (70, 300) stands from level 4
  for (Tower* tower : towers()) tower->time_glass = true;
  step();
  std::int64_t health = 0;
  // The health is read from the standing gate, so the test follows a change in the map. If no gate
  // is found it stays 0 and the assertion after the loop stops the test.
  for (engine::Node* child : map.children())
    if (auto* gate = dynamic_cast<Gates*>(child); gate && !gate->is_queued_for_deletion()) health = gate->health;
  ASSERT_GT(health, 0);
  // Gives 231, which takes the path as running straight down from y 69 to the gate at y 300.
  const double gate_offset = 300 - 69;
  // Creeps go one at a time, each absorbed within its four steps, so the gate loses exactly one
  // health per round.
  for (int i = 0; i < health; ++i) {
    send()->set_offset(gate_offset - 70);
    step(4);
  }
  EXPECT_EQ(state->total_died_creeps, health);
  // An absorbed creep counts as died but not as arrived, unlike one that reaches the end area,
  // which counts as both.
  EXPECT_EQ(main->arrivals, 0);
  EXPECT_TRUE(tree.nodes_in_group("Creeps").empty());
  // The gate has no health left, so this creep must walk through without adding to the died count.
  Unit* passer = send();
  passer->set_offset(gate_offset - 70);
  step(60);
  EXPECT_TRUE(passer->is_inside_tree());
  EXPECT_GT(passer->offset(), gate_offset);
  EXPECT_EQ(state->total_died_creeps, health);
  // A broken gate lets creeps pass before its node is gone, so its removal is checked only after
  // this extra game time.
  run_game_time(2, 1);
  for (engine::Node* child : map.children()) EXPECT_FALSE(dynamic_cast<Gates*>(child)) << "freed after breaking";
}

TEST_F(MapTest, AGateStandsOnlyFromItsLevelOn) {
  // The two levels on either side of the boundary: no gate at 3, a gate at 4. The step before the
  // search matters because this loop, unlike the one in the test above, does not skip nodes queued
  // for deletion.
  for (std::int64_t level : {3, 4}) {
    LevelMapHandler& map = open_map(2, level);
    step();
    bool gate = false;
    for (engine::Node* child : map.children()) gate = gate || dynamic_cast<Gates*>(child);
    EXPECT_EQ(gate, level >= 4) << level;
  }
}

TEST_F(MapTest, TheEndAreaHandsTheHitToTheLevelAndCountsTheCreep) {
  LevelMapHandler& map = open_map(4, 1);
  for (Tower* tower : towers()) tower->time_glass = true;
  Unit* creep = send();
  creep->poison_attack = true;
  // Starting 60 short of the path's end lets the creep reach the end area within the ten steps.
  creep->set_offset(map.path()->length() - 60);
  step(10);
  EXPECT_EQ(main->arrivals, 1);
  ASSERT_EQ(main->boss_hits.size(), 1u);
  EXPECT_EQ(main->boss_hits[0].damage, 320);
  EXPECT_FALSE(main->boss_hits[0].is_critical);
  // The poison flag set on the creep has to travel with its hit to the level.
  EXPECT_TRUE(main->boss_hits[0].is_poison);
  EXPECT_EQ(state->total_died_creeps, 1);
  EXPECT_EQ(map.counter()->text, "1");
  EXPECT_TRUE(tree.nodes_in_group("Creeps").empty());
}

// A creep walks the whole path: no stretch of it passes through the end area before its end, so
// no map has a shortcut past its towers and gates.
TEST_F(MapTest, CreepsArriveOnlyAtThePathsEnd) {
  for (int stage = 1; stage <= LevelMapHandler::kStages; ++stage) {
    SCOPED_TRACE(stage);
    LevelMapHandler& map = open_map(stage, 1);
    for (Tower* tower : towers()) tower->time_glass = true;
    // A guarded reference, because the creep may be freed on arrival, and a plain pointer would
    // then dangle in the loop condition.
    engine::NodeRef<Unit> creep(send());
    double last_offset = 0;
    // The cap of 3600 steps ends the loop for a creep that gets stuck, and the arrival check then
    // reports it.
    for (int i = 0; i < 60 * 60 && creep.get() && !creep->has_left_stage(); ++i) {
      // Noted before each step, so the last position is still known once the creep is gone. On a
      // path 900 long it must be above 820; a shortcut through the end area would leave a much
      // smaller value.
      last_offset = creep->offset();
      step();
    }
    EXPECT_EQ(main->arrivals, 1);
    EXPECT_GT(last_offset, map.path()->length() - 80) << "of " << map.path()->length();
    game->scenes()->remove_child(main);
  }
}

TEST_F(MapTest, TheWitchSendsFrogs) {
  open_map(1);
  // With creep 33 on the deck a request for creep 1 yields creep 10, while 33 itself is sent
  // unchanged.
  state->Units.find(33)->is_on_deck = true;
  EXPECT_EQ(send(1)->id, 10);
  EXPECT_EQ(send(33)->id, 33);
  // Turned off first, so the unknown id is tried without that swap and has to give null.
  state->Units.find(33)->is_on_deck = false;
  EXPECT_EQ(send(999), nullptr);
}

}  // namespace
}  // namespace game
