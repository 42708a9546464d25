/*
 * Opens the collection from an equipment window by its Collection button and reads the tiles it
 * lays out, the obtained count and how it closes. The collection is a child node of the equipment
 * window, and both go by the shared `state->game_state`: "view_collection" while it is open,
 * "blacksmith" once it gives the state back. Ownership has to be written to the state before the
 * window opens, since the tests read the tiles and the count right after.
 */
#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "game/equipment/collection_window.h"
#include "tests/game/equipment/equipments_window_fixture.h"

namespace game {
namespace {

class CollectionTest : public EquipmentWindowTest {
 protected:
  // Emits the button's signal itself, so no pointer has to hit the button. The layout pass comes
  // after the step that adds the window, because the tests then press and drag at tile positions.
  CollectionWindow* open_collection(std::string kind) {
    open(1, kind);
    window->get_node<engine::Button>("Panel/Collection")->pressed.emit();
    step();
    engine::update_layout(*tree.root());
    return window->get_node<CollectionWindow>("CollectionWindow");
  }
  // Goes row by row, then tile by tile, so the ids come out in reading order; children of a row
  // that are not tiles are passed over.
  std::vector<std::int64_t> tile_ids(CollectionWindow* collection) {
    std::vector<std::int64_t> ids;
    for (engine::Node* row : collection->get_node<engine::Node>("Panel/ScrollContainer/List")->children())
      for (engine::Node* tile : row->children())
        if (auto* t = dynamic_cast<EquipSlot*>(tile)) ids.push_back(t->id);
    return ids;
  }
};

// `count` reads obtained/total, and `first` and `last` are the ids at the two ends of the list.
// For boots 1001 to 1022 makes 22 rows; accessories run from 4004 to 4051 yet count 51, as their
// order is not by id.
struct CountCase {
  const char* kind;
  std::vector<std::int64_t> obtained;
  const char* count;
  std::int64_t first, last;
};

class CollectionCounts : public CollectionTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(CollectionCounts, EveryCatalogueRowInOrderWithTheObtainedCounted) {
  const CountCase& c = GetParam();
  for (std::int64_t id : c.obtained) state->equipments_owned.push_back({id, c.kind});
  CollectionWindow* collection = open_collection(c.kind);
  ASSERT_NE(collection, nullptr);
  EXPECT_EQ(state->game_state, "view_collection");
  EXPECT_EQ(collection->get_node<engine::Label>("Panel/Count")->text, c.count);
  std::vector<std::int64_t> ids = tile_ids(collection);
  EXPECT_EQ(ids.front(), c.first);
  EXPECT_EQ(ids.back(), c.last);
}

INSTANTIATE_TEST_SUITE_P(Cases, CollectionCounts,
                         ::testing::Values(CountCase{"boots", {}, "0/22", 1001, 1022},
                                           CountCase{"sword", {2001, 2141, 2050}, "3/141", 2001, 2141},
                                           CountCase{"shield", {3001}, "1/141", 3001, 3141},
                                           // by ascending base, not by id
                                           CountCase{"accessory", {4004}, "1/51", 4004, 4051}),
                         [](const auto& info) { return std::string(info.param.kind); });

// A recycled item stays lit; an item never obtained is dark and shows neither level nor figure.
TEST_F(CollectionTest, LitAndDarkTilesCannotBeDraggedOrUsed) {
  own(2001);
  state->equipments_owned.push_back({2001, "sword"});
  state->equipments_owned.push_back({2002, "sword"});  // obtained, then recycled
  CollectionWindow* collection = open_collection("sword");
  // Searches the collection alone: `tile_of` looks through the whole tree, where the equipment
  // window beneath has its own tile for 2001.
  auto tile = [&](std::int64_t id) {
    for (engine::Node* row : collection->get_node<engine::Node>("Panel/ScrollContainer/List")->children())
      for (engine::Node* node : row->children())
        if (auto* t = dynamic_cast<EquipSlot*>(node); t && t->id == id) return t;
    return static_cast<EquipSlot*>(nullptr);
  };
  EXPECT_EQ(tile(2002)->level, 0);
  EXPECT_FALSE(tile(2002)->get_node<engine::Control>("LevelLabel")->visible);
  EXPECT_DOUBLE_EQ(tile(2002)->modulate.a, 1);
  EXPECT_FALSE(tile(2003)->get_node<engine::Control>("BaseStats")->visible);
  EXPECT_DOUBLE_EQ(tile(2003)->modulate.a, 0.3);

  // The press does land on the rune; the equip is what must not follow, so the window's slot stays
  // empty.
  ASSERT_TRUE(engine::ui_testing::press(tile(2001)->get_node<engine::Control>("EquipRune")));
  EXPECT_EQ(window->slot_item(), std::nullopt);
  engine::ui_testing::drag(tree, centre(tile(2001)), centre(tile(2001)) + engine::Vector2{100, 0});
  EXPECT_FALSE(state->is_draging);
}

TEST_F(CollectionTest, ClosingEitherWayGivesTheStateBackOnlyWhileItIsStillTheCollections) {
  CollectionWindow* collection = open_collection("sword");
  ASSERT_TRUE(engine::ui_testing::press(collection->get_node<engine::Control>("Panel/Close")));
  step();
  EXPECT_EQ(state->game_state, "blacksmith");
  own(2001);
  window->equip(2001, true);
  EXPECT_EQ(window->slot_item(), 2001);  // tiles of the window equip as before

  open_collection("sword");
  engine::ui_testing::request_back(tree);  // closes the window and the collection with it
  step();
  EXPECT_EQ(state->game_state, "blacksmith");

  open_collection("sword");
  // The state is handed back only if it still reads "view_collection"; otherwise closing would
  // overwrite the screen that took over.
  state->game_state = "shop";  // a screen switch took the state meanwhile
  window->close();
  step();
  EXPECT_EQ(state->game_state, "shop");
}

}  // namespace
}  // namespace game
