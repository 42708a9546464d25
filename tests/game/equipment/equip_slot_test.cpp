#include <gtest/gtest.h>

#include "../game_tree_fixture.h"
#include "engine/scene/animation_player.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_testing.h"
#include "game/equipment/equip_slot.h"
#include "game/equipment/equip_slot_hosts.h"

namespace game {
namespace {

class EquipSlotTest : public GameTreeTest {
 protected:
  // Returns the tile detached and owned by the caller, so a test can still set fields such as
  // `hide_level` or `collection` before the tile enters the tree.
  std::unique_ptr<EquipSlot> tile(std::int64_t id, std::int64_t level, std::int64_t reforged = 0,
                                  std::int64_t base = 100) {
    auto made = std::make_unique<EquipSlot>();
    made->id = id;
    made->level = level;
    made->reforged = reforged;
    made->base_stats = base;
    made->texture = "Sprites/Equipments/swords/sword_1.png";
    return made;
  }
  // Hands ownership to the tree; the returned pointer is good only while the tile stays there.
  // Each tile gets the same rectangle from {10, 10}, which is why the drag test can press at {50,
  // 50}.
  EquipSlot* add(std::unique_ptr<EquipSlot> made) {
    EquipSlot* added = tree.root()->add_child(std::move(made));
    added->set_rect({{10, 10}, {EquipSlot::kWidth, EquipSlot::kHeight}});
    step();
    return added;
  }
  EquipSlot* add_tile(std::int64_t id, std::int64_t level, std::int64_t reforged = 0, std::int64_t base = 100) {
    return add(tile(id, level, reforged, base));
  }
  engine::Label* label(EquipSlot* t, const char* path) { return t->get_node<engine::Label>(path); }
  bool shown(EquipSlot* t, const char* path) { return t->get_node<engine::Control>(path)->visible; }
};

struct SparkleCase {
  std::int64_t level;
  int sparkles;
};

// The division drops the remainder: level 4 gives 0, 5 gives 1 and 12 gives 2. Level 50 reaches
// the cap exactly, and 4000 would give 800 without it.
TEST_F(EquipSlotTest, SparklesAreTheLevelDivFiveCappedAtTen) {
  for (SparkleCase c : {SparkleCase{1, 0}, {4, 0}, {5, 1}, {12, 2}, {50, 10}, {4000, 10}}) {
    EquipSlot* t = add_tile(2001, c.level);
    EXPECT_EQ(t->sparkle_count(), c.sparkles) << "level " << c.level;
    t->queue_free();
  }
}

// What a tile shows by where it sits: the figure, the level, the badge, the locked and dark looks.
TEST_F(EquipSlotTest, LookByPlace) {
  EquipSlot* reforged = add_tile(2001, 7, 2, 100);
  EXPECT_EQ(label(reforged, "BaseStats")->text, "300");  // base × (count + 1), no level part
  EXPECT_TRUE(shown(reforged, "Reforged"));
  EXPECT_EQ(label(reforged, "Reforged/ReforgedLabel")->text, "2");
  EXPECT_EQ(label(reforged, "LevelLabel")->text, "Lv.7");
  EXPECT_TRUE(shown(reforged, "LevelLabel"));

  // Level 0 stands for an item with no level to show. The figure is cut, not rounded: 8388 is
  // 8.388K and shows as 8.38K, where rounding would give 8.39K.
  EquipSlot* collected = add_tile(2141, 0, 0, 8388);
  EXPECT_FALSE(shown(collected, "LevelLabel"));
  EXPECT_EQ(label(collected, "BaseStats")->text, "8.38K");

  // The level is 1 here, so it is `collection` being false, and not a missing level, that hides
  // the label.
  auto never = (tile(2002, 1));
  never->collection = false;
  EquipSlot* dark = add(std::move(never));
  EXPECT_FALSE(shown(dark, "LevelLabel"));
  EXPECT_FALSE(shown(dark, "BaseStats"));
  EXPECT_EQ(dark->get_node<engine::AnimationPlayer>("AnimationPlayer")->current_animation(), "dark");

  // A gem hides its level even at level 1, and its picture is 28 wide.
  EquipSlot* gem = add_tile(992, 1, 0, 1500);
  EXPECT_FALSE(shown(gem, "LevelLabel"));
  EXPECT_EQ(label(gem, "BaseStats")->text, "1.50K");
  EXPECT_DOUBLE_EQ(gem->get_node<engine::Control>("Equipment")->size().x, 28);

  // `hide_level` turns the tile into an empty slot: the lock and the common background show in
  // place of a level.
  auto locked = (tile(1, 1));
  locked->hide_level = true;
  EquipSlot* empty_slot = add(std::move(locked));
  EXPECT_TRUE(shown(empty_slot, "Lock"));
  EXPECT_TRUE(shown(empty_slot, "Common"));
  EXPECT_FALSE(shown(empty_slot, "LevelLabel"));
}

TEST_F(EquipSlotTest, OwnerMarkFollowsUpdateInfo) {
  EquipSlot* a = add_tile(2001, 3);
  EquipSlot* b = add_tile(2002, 3);
  // The window sends every tile the id and level of the item in its slot.
  auto update_info = [&](std::int64_t id, std::int64_t level) {
    a->update_data(id, level);
    b->update_data(id, level);
  };
  // Both tiles get the same call, and each compares the id with its own: 2001 marks `a` and clears
  // `b`, then 2002 swaps them. The mark is read at once, the label text only after a step.
  update_info(2001, 9);
  EXPECT_TRUE(a->is_owner_marked());
  EXPECT_FALSE(b->is_owner_marked());
  step();
  EXPECT_EQ(label(a, "LevelLabel")->text, "Lv.9");
  update_info(2002, 4);
  EXPECT_FALSE(a->is_owner_marked());
  EXPECT_TRUE(b->is_owner_marked());
}

TEST_F(EquipSlotTest, CardSlotShowsTheFilledItem) {
  auto slot = (tile(1, 1));
  slot->hide_level = true;
  EquipSlot* t = add(std::move(slot));
  // The slot starts locked and is filled in place. With one reforge the figure is 8388 × 2 =
  // 16776, cut to 16.77K, and the level label comes back although `hide_level` was set at the
  // start.
  t->set_texture_and_level_and_rarity("Sprites/Equipments/swords/sword_141.png", 10, "legendary", 1, 8388);
  step();
  EXPECT_EQ(label(t, "BaseStats")->text, "16.77K");
  EXPECT_EQ(label(t, "LevelLabel")->text, "Lv.10");
  EXPECT_TRUE(shown(t, "BackgroundLegendary"));
}

// A window stand-in that records what its tiles ask.
class RecordingWindow : public engine::Control, public EquipWindowHost {
 public:
  // No test hands this window to a tile; being in the group "equip_window" is what lets it be
  // found in the tree.
  RecordingWindow() : engine::Control("Window") { add_to_group("equip_window"); }
  // Creep 2, so that the unequip test can tell the window's creep from creep 1, which comes
  // earlier in the table.
  std::int64_t window_creep() const override { return 2; }
  void equip_from_tile(std::int64_t item_id) override { equipped.push_back(item_id); }
  void ask_unequip(std::int64_t item_id, std::optional<std::int64_t> holder) override {
    unequips.push_back({item_id, holder});
  }
  std::vector<std::int64_t> equipped;
  std::vector<std::pair<std::int64_t, std::optional<std::int64_t>>> unequips;
};

TEST_F(EquipSlotTest, UseEquipsExceptWhileTheCollectionIsOpen) {
  auto* window = tree.root()->add_child_new<RecordingWindow>();
  EquipSlot* t = add_tile(2001, 1);
  // The same tile is pressed twice with only the game state changed between, so the state alone
  // decides whether the request reaches the window.
  state->game_state = "view_collection";
  ASSERT_TRUE(engine::ui_testing::press(t->get_node<engine::Control>("EquipRune")));
  EXPECT_TRUE(window->equipped.empty());
  state->game_state = "blacksmith";
  ASSERT_TRUE(engine::ui_testing::press(t->get_node<engine::Control>("EquipRune")));
  EXPECT_EQ(window->equipped, std::vector<std::int64_t>{2001});
}

// The take-off acts on the window's creep when it wears the item, not on the first creep that does.
TEST_F(EquipSlotTest, UnequipNamesTheWindowsCreepFirst) {
  auto* window = tree.root()->add_child_new<RecordingWindow>();
  // Three cases: 2001 is worn by creeps 1 and 2, and the window's creep 2 is named; 2002 is worn
  // by creep 5 only, so the search falls back to 5; 2003 is worn by nobody, and the request goes
  // out with no holder.
  state->Units.find(1)->sword = 2001;
  state->Units.find(2)->sword = 2001;
  state->Units.find(5)->sword = 2002;
  auto worn = [&](std::int64_t id) {
    auto made = (tile(id, 1));
    made->equipped = true;
    return add(std::move(made));
  };
  ASSERT_TRUE(engine::ui_testing::press(worn(2001)->get_node<engine::Control>("Unequip")));
  ASSERT_TRUE(engine::ui_testing::press(worn(2002)->get_node<engine::Control>("Unequip")));
  ASSERT_TRUE(engine::ui_testing::press(worn(2003)->get_node<engine::Control>("Unequip")));
  using Ask = std::pair<std::int64_t, std::optional<std::int64_t>>;
  EXPECT_EQ(window->unequips, (std::vector<Ask>{{2001, 2}, {2002, 5}, {2003, std::nullopt}}));
}

TEST_F(EquipSlotTest, DragSetsTheFlagAndItsEndClearsIt) {
  EquipSlot* t = add_tile(2001, 1);
  engine::GuiRouter& router = engine::GuiRouter::of(tree);
  engine::InputEvent down;
  down.kind = engine::InputEvent::Kind::PointerDown;
  down.position = {50, 50};
  tree.push_input(down);
  step();
  engine::InputEvent move = down;
  move.kind = engine::InputEvent::Kind::PointerMove;
  // A move of 70 across and only 5 down starts the drag without first holding the tile still.
  move.position = {120, 55};
  tree.push_input(move);
  step();
  ASSERT_TRUE(router.is_dragging());
  // The payload is the bare item id as a 64-bit integer; a drop target gets nothing else to know
  // the item by.
  EXPECT_EQ(router.drag_data(), engine::Variant(std::int64_t{2001}));
  EXPECT_TRUE(state->is_draging);
  // A release that no control accepts must still clear the flag, or the game would go on believing
  // that a drag is under way.
  engine::InputEvent up = move;
  up.kind = engine::InputEvent::Kind::PointerUp;
  up.position = {500, 900};  // over nothing
  tree.push_input(up);
  step();
  EXPECT_FALSE(state->is_draging);

  t->draggable = false;
  engine::ui_testing::drag(tree, {50, 50}, {300, 50});
  EXPECT_FALSE(state->is_draging);
}

}  // namespace
}  // namespace game
