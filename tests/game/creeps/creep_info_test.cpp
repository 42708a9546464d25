/*
 * Drives the creep screen the way a player does and checks that its labels, buttons and child
 * windows agree with the saved state. The tests change records in the state, open the screen from
 * the bottom menu and keep it in info, from which the helpers read nodes by path. A record written
 * directly is followed by update_all_labels or a reopening before the labels are read, while a
 * press is expected to redraw the screen by itself. Levels, ranks, copies and souls are held
 * encrypted, hence encrypt and decrypt around the figures.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "engine/2d/animated_sprite2d.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/colours/colour_swap.h"
#include "game/creeps/creep_info.h"
#include "game/creeps/effects.h"
#include "game/creeps/skill_container.h"
#include "game/data/chromas_data.h"
#include "game/state/quests.h"
#include "game/state/save.h"
#include "game/state/singletons.h"
#include "tests/game/creeps/creeps_fixture.h"

namespace game {
namespace {

// The readers below dereference info without a check, so a test has to assign an opened screen to
// it before it calls text, shown, glow_shown or card_of.
class CreepInfoTest : public CreepsShellTest {
 protected:
  CreepInfo* open_creeps() { return open_screen<CreepInfo>("BlackSmithButton", "CreepInfo"); }
  // Through another screen, as the creeps button of the open screen is greyed out.
  CreepInfo* reopen_creeps() {
    open_screen<engine::Control>("DeckButton", "Controls");
    return open_creeps();
  }

  // EXPECT_NE reports a missing node with its path but lets the test run on, so the label still
  // needs the null check before it is read.
  std::string text(const std::string& path) const {
    auto* label = info->get_node<engine::Label>(path);
    EXPECT_NE(label, nullptr) << path;
    return label ? label->text : std::string();
  }
  bool shown(const std::string& path) const {
    auto* control = info->get_node<engine::Control>(path);
    EXPECT_NE(control, nullptr) << path;
    return control && control->visible;
  }
  // Looks for the Effects node under the slot's own node, so the slot is given by its node name,
  // such as EquipmentsBoots, and not by the item kind that slot_button takes.
  bool glow_shown(const std::string& slot) const {
    auto* glow = info->get_node<Effects>(slot + "/Effects");
    EXPECT_NE(glow, nullptr) << slot;
    return glow && glow->visible;
  }
  // The lookup result is dereferenced at once, so the id has to be one of the catalogue's.
  CreepRecord& creep(std::int64_t id) { return *state->Units.find(id); }
  // Searches the list again on each call, so a test need not hold a card pointer across a redraw.
  // Gives null when the creep has no card.
  Card* card_of(std::int64_t id) {
    for (Card* card : cards_in(*info->card_list()))
      if (card->id == id) return card;
    return nullptr;
  }
  std::int64_t level_of(std::int64_t id) { return decrypt(creep(id).level); }

  // Tests that call reopen_creeps assign its result here again, so the helpers read the newly
  // opened screen.
  CreepInfo* info = nullptr;
};

// Creep 2 is owned but off the deck, so it comes last in spite of its low id, and the deck order
// 33, 1, 9 is shown as 1, 9, 33.
TEST_F(CreepInfoTest, ListsDeckCreepsInTableOrderThenTheOthersAndShowsTheFirst) {
  own({33, 9, 2});
  state->deck = {33, 1, 9};
  // Deck membership is kept twice, in the deck list and as a flag on the record, so a test that
  // writes the deck directly has to set both.
  for (std::int64_t id : state->deck) creep(id).is_on_deck = true;
  info = open_creeps();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(state->game_state, "blacksmith");
  EXPECT_EQ(ids(cards_in(*info->card_list())), (std::vector<std::int64_t>{1, 9, 33, 2}));
  // The index is the creep's id and not its place in the list: after the tap below it reads 9,
  // although that card stands second.
  EXPECT_EQ(info->current_card_index, 1);
  EXPECT_EQ(state->selected_card_index, 1);
  EXPECT_EQ(text("Name"), "Goblin");

  // A tap on a card shows its creep and marks it.
  ASSERT_TRUE(press(card_of(9)));
  step();
  EXPECT_EQ(info->current_card_index, 9);
  EXPECT_EQ(text("Name"), "Skel");
  EXPECT_TRUE(card_of(9)->highlight()->visible);
  EXPECT_FALSE(card_of(1)->highlight()->visible);
}

// The cases share one open screen, so each sets level, souls and step anew and redraws. At level
// 10 a level costs 500, so 600 souls leave 100. In the last case 20000 souls would pay for some
// levels but not for 25, so the button is disabled and nothing is spent.
TEST_F(CreepInfoTest, APressLevelsUpAtOnceWhenTheSoulsCoverTheWholeStep) {
  struct Case {
    const char* name;
    std::int64_t level, step, souls;
    bool enabled;
    std::int64_t level_after, souls_after;
  };
  const Case cases[] = {
      {"level 1", 1, 1, 5, true, 2, 0},
      {"level 2", 2, 1, 20, true, 3, 0},
      {"level 10", 10, 1, 600, true, 11, 100},
      {"level 1, step 5", 1, 5, 260, true, 6, 0},
      {"step 25, souls for fewer levels", 1, 25, 20000, false, 1, 20000},
  };
  info = open_creeps();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    creep(1).level = encrypt(c.level);
    set_souls(c.souls);
    state->level_per_pressed = c.step;
    info->update_all_labels(1);
    step();
    EXPECT_EQ(info->level_up_button()->disabled, !c.enabled);
    // The position is taken after the redraw and a frame, so it matches the layout the pointer
    // events will meet.
    engine::Vector2 at = centre(info->level_up_button());
    pointer(engine::InputEvent::Kind::PointerDown, at);
    EXPECT_EQ(level_of(1), c.level_after);  // bought on the press itself
    // The release must not buy a second time, so the level is compared again after it.
    pointer(engine::InputEvent::Kind::PointerUp, at);
    EXPECT_EQ(level_of(1), c.level_after);
    EXPECT_EQ(state->get_soul(), c.souls_after);
    EXPECT_EQ(text("Stats/Progress/LevelValue"), std::to_string(c.level_after));
    if (c.enabled) {
      EXPECT_EQ(decrypt(card_of(1)->level), c.level_after);
    }
    step(20);
  }
  // Two bought presses moved both quests by their steps: 1 + 1 + 1 + 5.
  EXPECT_EQ(quests(tree).daily.quests.find("level_up_creeps")->current, 8);
  EXPECT_EQ(quests(tree).progressive.find("level_up_creeps")->current, 8);
}

// The 145 souls pay for exactly four levels. The press buys the first, and the hold buys the other
// three one period apart, which ends at level 5 with no souls left.
TEST_F(CreepInfoTest, AHeldButtonLevelsUpAtTheTimersPaceWhileTheSoulsLast) {
  info = open_creeps();
  set_souls(5 + 20 + 40 + 80);  // levels 1 to 5
  step();
  engine::Vector2 at = centre(info->level_up_button());
  pointer(engine::InputEvent::Kind::PointerDown, at);
  EXPECT_EQ(level_of(1), 2);
  // The repeat time in frames, at 60 frames a second.
  const int period = static_cast<int>(CreepInfo::kLevelUpRepeatSeconds * 60);
  // Stops two frames short of the first repeat; the four frames after it end two frames past it,
  // which leaves room for rounding on both sides.
  step(period - 2);
  EXPECT_EQ(level_of(1), 2);
  step(4);
  EXPECT_EQ(level_of(1), 3);
  step(period * 5);
  EXPECT_EQ(level_of(1), 5);  // the souls ran out
  EXPECT_EQ(state->get_soul(), 0);
  set_souls(1000);
  // The pointer is still down here, so new souls alone must not start the buying again.
  step(period * 2);
  EXPECT_EQ(level_of(1), 5);  // the hold was dropped when the souls ran short
  pointer(engine::InputEvent::Kind::PointerUp, at);
}

// At level 1 one level costs 5 souls and five levels cost 260, more than five times as much,
// because each further level is priced at its own level. Choosing a step also closes the list of
// steps.
TEST_F(CreepInfoTest, TheStepSelectorSetsTheLevelsAPressBuysAndThePriceFollows) {
  info = open_creeps();
  step();
  EXPECT_EQ(text("LevelUp/LevelUpNeeds/SoulNeeded"), "5");
  EXPECT_FALSE(shown("LevelPerPressed/ValuesToSelected"));
  ASSERT_TRUE(press(info->get_node<engine::Control>("LevelPerPressed/SetLvl")));
  ASSERT_TRUE(shown("LevelPerPressed/ValuesToSelected"));
  ASSERT_TRUE(press(info->get_node<engine::Control>("LevelPerPressed/ValuesToSelected/Set5")));
  step();
  EXPECT_EQ(state->level_per_pressed, 5);
  EXPECT_FALSE(shown("LevelPerPressed/ValuesToSelected"));
  EXPECT_EQ(text("LevelPerPressed/SetLvl/Set"), "x5");
  EXPECT_EQ(text("LevelUp/LevelUpNeeds/SoulNeeded"), "260");
}

// A common creep needs 23 copies and the rank takes 22 of them, so one is left. With 22 copies the
// button stays disabled, although that is the number taken.
TEST_F(CreepInfoTest, RankUpTakesAllCopiesButOneOfTheNeededOnes) {
  info = open_creeps();
  creep(1).quantity = encrypt(22);
  info->update_all_labels(1);
  EXPECT_TRUE(info->rank_up_button()->disabled);
  EXPECT_EQ(text("Upgrade/RankUpNeeded"), "23");
  EXPECT_FALSE(shown("PreviewPanel/RankSprite"));
  creep(1).quantity = encrypt(23);
  info->update_all_labels(1);
  ASSERT_FALSE(info->rank_up_button()->disabled);
  ASSERT_TRUE(press(info->rank_up_button()));
  EXPECT_EQ(decrypt(creep(1).rank), 1);
  EXPECT_EQ(decrypt(creep(1).quantity), 1);
  EXPECT_TRUE(shown("PreviewPanel/RankSprite"));
  EXPECT_EQ(text("PreviewPanel/RankValue"), "1");
  // No update_all_labels call comes between the press and these checks, so the press itself has to
  // refresh the card in the list along with the panel.
  EXPECT_EQ(decrypt(card_of(1)->rank), 1);
  EXPECT_EQ(decrypt(card_of(1)->quantity), 1);
  EXPECT_TRUE(info->rank_up_button()->disabled);
}

// The attack total is 320 + 130 = 450, and two red totems raise it by half to 675. The speed total
// stays at 160 because the 0.1 gained from levels is too small to show in it.
TEST_F(CreepInfoTest, FiguresOfAGoblinAtLevelTenWithAndWithoutTheRedTotem) {
  creep(1).level = encrypt(10);
  info = open_creeps();
  EXPECT_EQ(text("Stats/AttackValue"), "320");
  EXPECT_EQ(text("Stats/AttackValueFromLv"), "+130");
  EXPECT_FALSE(shown("Stats/AttackValueFromEquip"));
  EXPECT_EQ(text("Stats/ValuesSum/Attack"), "450");
  EXPECT_EQ(text("Stats/SpeedValue"), "160");
  EXPECT_EQ(text("Stats/SpeedValueFromLv"), "+0.1");
  EXPECT_EQ(text("Stats/ValuesSum/Speed"), "160");
  EXPECT_EQ(text("Stats/Progress/SoulValue"), "100");
  EXPECT_FALSE(shown("Stats/Totems/Red"));
  EXPECT_FALSE(shown("Reborn"));

  state->totems.find("red")->quantity = 2;
  // The totem was changed directly in the state, so the screen is left and opened again to pick it
  // up. The same goes for the reborn count below.
  info = reopen_creeps();
  EXPECT_EQ(text("Stats/ValuesSum/Attack"), "675");
  EXPECT_TRUE(shown("Stats/Totems/Red"));
  EXPECT_FALSE(shown("Stats/Totems/Cyan"));

  state->reborn.quantity = 3;
  info = reopen_creeps();
  EXPECT_TRUE(shown("Reborn"));
  EXPECT_EQ(text("Reborn/Value"), "3");

  // The toggle hides the totals and the totems together.
  ASSERT_TRUE(press(info->get_node<engine::Button>("Stats/ToggleValueSum")));
  EXPECT_FALSE(shown("Stats/ValuesSum"));
  EXPECT_FALSE(shown("Stats/Totems"));
}

// Creep 4 is shown by redrawing the screen for its id, without a tap on its card. The back request
// must close the popup and leave the creep screen standing.
TEST_F(CreepInfoTest, SkillAndElementShowOnlyForCreepsThatHaveThem) {
  own({4});
  info = open_creeps();
  EXPECT_FALSE(info->skill_icon()->visible);
  EXPECT_FALSE(shown("ElementTag"));
  info->update_all_labels(4);  // Storm: water, the water aura
  ASSERT_TRUE(info->skill_icon()->visible);
  EXPECT_TRUE(shown("ElementTag"));
  EXPECT_EQ(info->get_node<engine::TextureRect>("ElementTag")->texture, "Sprites/UI/Misc/water_tag.png");
  ASSERT_TRUE(press(info->skill_button()));
  auto* popup = dynamic_cast<SkillContainer*>(info->get_node_or_null("SkillContainer"));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->title_label()->text, "Water Aura");
  EXPECT_EQ(popup->icon()->texture, info->skill_button()->texture_normal);
  tap::request_back(tree);
  step();
  EXPECT_EQ(info->get_node_or_null("SkillContainer"), nullptr);
}

// The sword slot names an owned item, the shield slot names one that is not owned, and the boots
// slot is left alone. The glow follows the id in the slot, so the shield slot glows, while its
// icon and level stay hidden for want of an item to read them from.
TEST_F(CreepInfoTest, ItemSlotsShowTheWornItemsAndOpenTheirWindowForTheCreep) {
  EquipmentRecord sword = *state->sword_equipments.find(2001);
  sword.level = encrypt(3);
  sword.reforged = encrypt(2);
  // The item is a changed copy, so the level and reforges belong to the owned item and the
  // catalogue record keeps its own.
  state->available_equips.push_back(sword);
  creep(1).sword = 2001;
  creep(1).shield = 3001;  // not among the owned items
  info = open_creeps();
  step();
  EXPECT_FALSE(info->slot_button("sword")->disabled);
  EXPECT_TRUE(info->slot_button("shield")->disabled);  // no shield owned
  EXPECT_TRUE(shown("Equipments/Icon"));
  EXPECT_EQ(text("Equipments/Lv"), "Lv. 3");
  EXPECT_TRUE(shown("Equipments/Reforged"));
  EXPECT_EQ(text("Equipments/Reforged/Qty"), "2");
  EXPECT_EQ(info->get_node<Effects>("Equipments/Effects")->rarity, sword.rarity);
  EXPECT_TRUE(glow_shown("EquipmentsShield"));
  EXPECT_FALSE(shown("EquipmentsShield/Icon"));
  EXPECT_FALSE(shown("EquipmentsShield/Lv"));
  EXPECT_FALSE(glow_shown("EquipmentsBoots"));
  EXPECT_TRUE(shown("Stats/AttackValueFromEquip"));
  const std::string from_item = text("Stats/AttackValueFromEquip");
  ASSERT_GE(from_item.size(), 2u);
  EXPECT_EQ(from_item[0], '+');  // one sign, then the figure
  EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(from_item[1]))) << from_item;

  ASSERT_TRUE(press(info->slot_button("sword")));
  step();
  engine::Node* window = nullptr;
  // Searches by type, so the test does not depend on the name of the window's node.
  for (engine::Node* child : info->children())
    if (dynamic_cast<CreepWindow*>(child)) window = child;
  ASSERT_NE(window, nullptr);
  // Whichever window opened, closing it redraws the screen for the creep.
  creep(1).level = encrypt(7);
  // The level was changed while the window was open, so a 7 on the screen shows that closing it
  // caused a redraw.
  auto* close = window->get_node<engine::Button>("Panel/Close");
  ASSERT_NE(close, nullptr);
  ASSERT_TRUE(press(close));
  step();
  EXPECT_EQ(text("Stats/Progress/LevelValue"), "7");
}

// Colour 2 has both of its flags set and so colours the preview. Later the flags are split between
// colours 2 and 3, neither has both, and the preview falls back to the neutral colour.
TEST_F(CreepInfoTest, ColoursThePreviewWithTheShownColourAndPreviewsATriedOne) {
  own({3});
  // A reference into the stored map, so the later writes to bat reach the data the screen reads at
  // its next redraw.
  CreepChromaStates& bat = chromas_data(tree).get_data().find(3)->second;
  bat[1] = {false, true};
  bat[2] = {true, true};
  info = open_creeps();
  info->update_all_labels(3);
  // The expected value is built with the same two swap calls, so the test checks which colour is
  // chosen and holds no colour figures of its own.
  engine::ColorSwapParams shown_colour;
  reset_color_swap(shown_colour);
  apply_color_swap(shown_colour, 3, 2);
  EXPECT_EQ(info->preview()->color_swap.get("to_1"), shown_colour.get("to_1"));

  info->change_color(3);
  engine::ColorSwapParams tried;
  reset_color_swap(tried);
  apply_color_swap(tried, 3, 3);
  EXPECT_EQ(info->preview()->color_swap.get("to_1"), tried.get("to_1"));

  // A selected colour that is not owned shows the base look after a redraw.
  bat[2] = {false, true};
  bat[3] = {true, false};
  info->update_all_labels(3);
  EXPECT_EQ(info->preview()->color_swap.get("to_1"), engine::Color(kNeutralSwapColor));

  // The colour picker opens over the screen for the creep and redraws it as it closes.
  ASSERT_TRUE(press(info->change_button()));
  auto* picker = dynamic_cast<CreepWindow*>(info->get_node_or_null("ColorChangeWindow"));
  ASSERT_NE(picker, nullptr);
}

// An unknown id must leave the shown creep as it was. With no creep owned, unit gives null, and
// the screen still has to run its frames, disable the level button and take a press on the colour
// button.
TEST_F(CreepInfoTest, OddSavesAndUnknownCreepsNeverBreakTheScreen) {
  state->deck.clear();
  // Both records of the deck are emptied, the list and the flags, so neither can supply a creep to
  // show.
  for (CreepRecord& c : state->Units) c.is_on_deck = false;
  info = open_creeps();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->current_card_index, 1);  // the first owned creep stands in for the deck's

  info->update_all_labels(999);
  EXPECT_EQ(info->current_card_index, 1);
  info->change_color(999);
  EXPECT_FALSE(info->level_up());

  for (CreepRecord& c : state->Units) c.own = false;
  info = reopen_creeps();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->unit(), nullptr);
  step(3);
  EXPECT_TRUE(info->level_up_button()->disabled);
  ASSERT_TRUE(press(info->change_button()));  // nothing to open for no creep
  EXPECT_EQ(info->get_node_or_null("ColorChangeWindow"), nullptr);
}

// The level is changed after the screen opens, so a file written earlier would not match. The
// extra half second carries the clock past the save interval.
TEST_F(CreepInfoTest, AutoSaveWritesTheDocumentIntoThePlayDataFile) {
  info = open_creeps();
  creep(1).level = encrypt(12);
  run_for(CreepInfo::kAutoSaveSeconds + 0.5);
  std::optional<PlayData> file = save(tree).load_play_data();
  ASSERT_TRUE(file);
  EXPECT_EQ(file->id, kPlayerId);
  EXPECT_EQ(file->data, state->prepare_data_to_update());
}

}  // namespace
}  // namespace game
