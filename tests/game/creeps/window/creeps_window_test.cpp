// The creeps screens as a player meets them in a real window: the deck builder, the collection, the
// creeps screen and the commanders screen, reached through the bottom menu with real pointer events,
// read back from screenshots and left again.

#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/texture_rect.h"
#include "game/creeps/avatar.h"
#include "game/creeps/avatars.h"
#include "game/creeps/card.h"
#include "game/creeps/cards_collection.h"
#include "game/creeps/coin_drop.h"
#include "game/creeps/creep_info.h"
#include "game/creeps/deck_builder.h"
#include "game/equipment/equipments_window.h"
#include "game/modes/game_modes.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "game/ui/confirmation_window.h"
#include "tests/game/drawn_layout.h"
#include "tests/game/equipment/equipment_fixture.h"
#include "tests/game/window/window_fixture.h"

namespace game {
namespace {

// Each test edits the player's records through `state`, opens a screen with taps, then checks
// records, nodes or screenshot pixels. arrange() fills `state` and opens the shell, so it has to
// run before any helper that uses them. A screen is looked up by node name after the tap that
// opens it and asserted non-null before it is used. The colour helpers reduce an icon, frame or
// tile to one Rgb, and expect_all_apart compares those in pairs, so the tests ask for difference
// and hold no fixed colours. frames() calls between a tap and a check let the screen change first.
class CreepsWindow : public ScreensWindow {
 protected:
  void arrange() override {
    state = &global(tree);
    open_shell_of_a_known_player();
    frames(2);
  }

  // Takes the button's node name under the bottom bar. The five frames let the new screen come up
  // before a caller looks for its node.
  void tap_menu(const std::string& button) {
    tap("PlayerUi/Control/Bottom/" + button);
    frames(5);
  }

  // The four balances of the top bar draw as four different icons.
  void expect_distinct_balances(const Shot& shot) {
    // The bar's own colour, sampled below the icon squares, which span y 12 to 44. Passing it as
    // the reference keeps the background out of each icon's mean, which would otherwise pull the
    // four colours together.
    const Rgb bar = shot.at({300, 58});
    std::array<Rgb, 4> icons;
    const std::array<double, 4> xs = {4, 116, 282, 400};
    for (std::size_t i = 0; i < xs.size(); ++i) icons[i] = shot.mean_apart_from({{xs[i], 12}, {32, 32}}, bar);
    expect_all_apart(icons, "balance icons");
  }
  template <std::size_t N>
  static void expect_all_apart(const std::array<Rgb, N>& colours, const char* what) {
    // Starting b at a + 1 meets each pair once and never compares a colour with itself: four
    // colours give six checks. EXPECT rather than ASSERT lets one run report all the pairs that
    // are too close.
    for (std::size_t a = 0; a < N; ++a)
      for (std::size_t b = a + 1; b < N; ++b)
        EXPECT_GT(colours[a].distance(colours[b]), 40) << what << " " << a << " and " << b;
  }
  // The frame colour of a card: what stands out along its left edge.
  static Rgb frame_colour(const Shot& shot, const Card* card) {
    // ASSERT macros return void and so cannot be used in a function that returns a colour. The
    // failure is recorded here and a default Rgb goes back, which keeps the test running without
    // touching a null card.
    EXPECT_NE(card, nullptr);
    if (!card) return {};
    engine::Rect2 r = card->global_rect();
    // The reference is one pixel in from the left edge at half height. The strip averaged below is
    // 16 wide and leaves out 30 at the top and at the bottom, so the corners do not count: a card
    // 200 high would be read from 30 to 170.
    const Rgb inside = shot.at({r.position.x + 1, r.position.y + r.size.y / 2});
    return shot.mean_apart_from({{r.position.x, r.position.y + 30}, {16, r.size.y - 60}}, inside);
  }
  // Cards sit two levels down, inside the rows of the list. A card already queued for deletion is
  // passed over, so after a list has been refilled the caller does not get one that is about to
  // go. Returns null when no live card has the id.
  static Card* card_in(const engine::Node& list, std::int64_t id) {
    for (engine::Node* row : list.children())
      for (engine::Node* node : row->children())
        if (auto* card = dynamic_cast<Card*>(node); card && card->id == id && !node->is_queued_for_deletion()) return card;
    return nullptr;
  }

  // The creeps screen of the shown creep, reached through the bottom menu.
  CreepInfo* open_creeps_screen() {
    // The result is null if the screen did not open or the node has another type, so callers
    // assert on it before going on.
    tap_menu("BlackSmithButton");
    return dynamic_cast<CreepInfo*>(shell->scenes()->get_node_or_null("CreepInfo"));
  }
  // The first sword of that rarity in the catalogue, after `skip` others.
  std::int64_t sword_of(std::string_view rarity, int skip = 0) const {
    // The short-circuit means `skip` is counted down on swords of the wanted rarity and on no
    // others. With skip = 1 the first match sees 1 and is passed, the second sees 0 and is
    // returned.
    for (const EquipmentRecord& item : state->sword_equipments)
      if (item.rarity == rarity && skip-- == 0) return item.id;
    // ADD_FAILURE marks the test as failed but does not leave it, so callers still receive an id,
    // 0.
    ADD_FAILURE() << "no " << rarity << " sword";
    return 0;
  }

  // Borrowed from the tree in arrange(), not owned here; null until then.
  Global* state = nullptr;
};

TEST_F(CreepsWindow, DeckBuilderTakesATapAndIgnoresAScrollThenTheCollectionShowsAll) {
  // Owning all creeps has to come before the screen opens: the test looks up cards 2, 3, 9, 5 and
  // 4 in the available list, and the collection is expected to count 45 of 45.
  for (CreepRecord& creep : state->Units) creep.own = true;
  tap_menu("DeckButton");
  auto* deck = dynamic_cast<DeckBuilder*>(shell->scenes()->get_node_or_null("Controls"));
  ASSERT_NE(deck, nullptr);

  // The tapped creep is appended after creep 1, and the vector comparison checks that order too.
  tap(card_in(*deck->available_list(), 2));
  EXPECT_EQ(state->deck, (std::vector<std::int64_t>{1, 2}));

  engine::Rect2 list = deck->available_scroll()->global_rect();
  // The drag starts low in the list, at 80% of its height, and goes 320 up, which moves the
  // content down the list. The 30 frames after it let the motion play out before the offset is
  // read.
  engine::Vector2 from = list.position + engine::Vector2{list.size.x * 0.4, list.size.y * 0.8};
  drag(from, from - engine::Vector2{0, 320}, 10);
  frames(30);
  EXPECT_GT(deck->available_scroll()->scroll().y, 100);
  // The deck is compared again because the drag begins and ends over the list of cards: a press
  // that turns into a scroll must not add the card under it.
  EXPECT_EQ(state->deck, (std::vector<std::int64_t>{1, 2}));
  // Back to the top before the screenshots, because frame_colour samples at a card's global
  // rectangle and needs that card in view.
  deck->available_scroll()->set_scroll({0, 0});

  Shot shot;
  shoot("creeps_deck_builder", shot, 10);
  expect_distinct_balances(shot);
  // A common, an uncommon, a rare and a legendary creep off the deck: 3, 9, 5 and 4.
  struct Rarity {
    const char* filter;
    std::int64_t creep;
  };
  const std::array<Rarity, 3> filtered = {{{"uncommon", 9}, {"rare", 5}, {"legendary", 4}}};
  std::array<Rgb, 4> frames_seen;
  // Slot 0 is the common creep, read from the shot taken before a filter is pressed. The loop
  // fills slots 1 to 3, hence the i + 1.
  frames_seen[0] = frame_colour(shot, card_in(*deck->available_list(), 3));
  for (std::size_t i = 0; i < filtered.size(); ++i) {
    deck->press_filter(filtered[i].filter);
    // The filter changes which cards are listed, so the card is looked up anew after these frames;
    // a pointer kept from before the filter could be stale.
    frames(3);
    Shot after_filter;
    shoot(std::string("creeps_deck_") + filtered[i].filter, after_filter, 10);
    frames_seen[i + 1] = frame_colour(after_filter, card_in(*deck->available_list(), filtered[i].creep));
  }
  expect_all_apart(frames_seen, "rarity frames");

  tap(deck->collection_button());
  frames(5);
  auto* collection = dynamic_cast<CardsCollection*>(deck->get_node_or_null("CardsCollection"));
  ASSERT_NE(collection, nullptr);
  Shot viewer;
  shoot("creeps_collection", viewer, 10);
  EXPECT_EQ(collection->total()->text, "45/45");
  tap(collection->close_button());
  frames(3);
  // Closing must remove the collection from the deck builder, not just hide it, and leave the game
  // state on the deck screen beneath.
  EXPECT_EQ(deck->get_node_or_null("CardsCollection"), nullptr);
  EXPECT_EQ(state->game_state, "deck");
}

TEST_F(CreepsWindow, CreepsScreenLevelsUpWhileTheButtonIsHeld) {
  // Enough soul for five level-ups, 265 in all, stored encrypted as the field expects. The press
  // and four repeats spend it exactly, which is why the level ends at 6 and the soul at 0.
  state->player_resources.soul = encrypt(5 + 20 + 40 + 80 + 120);
  tap_menu("BlackSmithButton");
  auto* info = dynamic_cast<CreepInfo*>(shell->scenes()->get_node_or_null("CreepInfo"));
  ASSERT_NE(info, nullptr);
  Shot shot;
  shoot("creeps_info", shot, 10);
  expect_distinct_balances(shot);

  // A reference into Units, so each later read sees the live level and not a copy from before the
  // press.
  const CreepRecord& goblin = *state->Units.find(1);
  move_to(centre(info->level_up_button()));
  press_down();
  EXPECT_EQ(decrypt(goblin.level), 2);  // the press itself
  // The repeat interval in frames, at 60 frames a second: half a second would be 30. The few
  // frames added to each wait below absorb rounding, so a repeat due at the boundary has already
  // happened when the level is read.
  const int period = int(CreepInfo::kLevelUpRepeatSeconds * 60);
  frames(period + 2);
  EXPECT_EQ(decrypt(goblin.level), 3);
  frames(period * 3 + 6);
  EXPECT_EQ(decrypt(goblin.level), 6);  // every soul spent
  release();
  frames(period * 2);
  EXPECT_EQ(decrypt(goblin.level), 6);
  EXPECT_EQ(state->get_soul(), 0);
}

// Recycling with the pointer: the worn item goes for its gold, and a won roll opens the coin pop-up,
// which adds its coin and closes on its OK.
TEST_F(CreepsWindow, ARecycleThatWinsACoinShowsItsPopUp) {
  constexpr std::int64_t kRareSword = 2092;
  // Puts a copy of the catalogue record among the player's items and has creep 1 wear it by id. A
  // recycle uses the item up, so this runs again before each further attempt.
  const auto wear_a_fresh_sword = [&] {
    EquipmentRecord item = *state->sword_equipments.find(kRareSword);
    state->available_equips.push_back(item);
    state->Units.find(1)->sword = kRareSword;
  };
  wear_a_fresh_sword();
  tap_menu("BlackSmithButton");
  auto* info = dynamic_cast<CreepInfo*>(shell->scenes()->get_node_or_null("CreepInfo"));
  ASSERT_NE(info, nullptr);
  tap(info->slot_button("sword"));
  auto* window = info->get_node<EquipmentsWindow>("EquipmentsWindow");
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->slot_item(), kRareSword);
  // Taken by value before the first recycle, so the checks below can measure the gain.
  const std::int64_t coins = *state->avatar_coins.find("rare");
  CoinDrop* popup = nullptr;
  // The roll is random, so the recycle is repeated until the pop-up appears. At one win in four,
  // 40 losses in a row have a chance of 0.75^40, about 1 in 100,000.
  for (int attempt = 0; attempt < 40 && !popup; ++attempt) {
    // The first attempt uses the sword worn before the window opened. After a lost roll the slot
    // has to be filled again, and the open window is told through equip().
    if (attempt > 0) {
      wear_a_fresh_sword();
      window->equip(kRareSword, true);
      frames(2);
    }
    tap(window->get_node<engine::Control>("Panel/Recycle"));
    tap("Scenes/CreepInfo/EquipmentsWindow/ConfirmationWindow/Panel/Confirm");
    frames(20);  // the dialog's closing animation
    popup = window->get_node<CoinDrop>("CoinDrop");
  }
  ASSERT_NE(popup, nullptr) << "one recycle in four wins a coin";
  // The coin is already counted while the pop-up is open. The same check after closing shows that
  // OK does not add a second one, and the exact + 1 shows that lost rolls added none.
  EXPECT_EQ(*state->avatar_coins.find("rare"), coins + 1);
  Shot shot;
  shoot("coin_drop", shot, 5);
  const engine::Rect2 coin = popup->coin()->global_rect();
  // More than a quarter of the picture's area must vary: for a 64 by 64 coin, over 1024 pixels. A
  // blank or flat rectangle fails.
  EXPECT_GT(shot.varied(coin), int(coin.size.x * coin.size.y / 4)) << "the coin is drawn";
  tap(popup->close_button());
  frames(2);
  EXPECT_EQ(window->get_node<CoinDrop>("CoinDrop"), nullptr);
  EXPECT_EQ(*state->avatar_coins.find("rare"), coins + 1);
}

// Strong worn items on a strong creep give the longest figures; on the creeps screen each figure
// keeps to its own room, as drawn: in a stat row the base, the parts from levels and from the item
// and the total; in the element row each figure beside its tag.
TEST_F(CreepsWindow, TheCreepsScreenWithStrongWornItemsKeepsEveryFigureApart) {
  CreepRecord& goblin = *state->Units.find(1);
  // The level and the worn items are set before the screen opens, so its labels are filled from
  // them. The creep holds its items by id, which is why the id of each owned item is stored.
  goblin.level = encrypt(90'000);
  goblin.sword = own_item(*state, 2141, 900'000, 3).id;
  goblin.shield = own_item(*state, 3141, 900'000, 3).id;
  goblin.accessory = own_item(*state, 4051, 900'000, 3).id;
  goblin.boots = own_item(*state, 1022, 50).id;
  CreepInfo* info = open_creeps_screen();
  ASSERT_NE(info, nullptr);
  // The reference picture with all figures showing. Later shots are compared with it, so it must
  // be taken before a label is hidden.
  Shot all;
  shoot("creeps_info_worn_items", all, 10);
  const engine::Rect2 panel = info->get_node<engine::Control>("Stats")->global_rect();
  // Keeps the control's height but takes the panel's full width, so a figure that spills sideways
  // out of its label is still measured to its real end.
  const auto across_panel = [&](const engine::Control* in) {
    const engine::Rect2 r = in->global_rect();
    return engine::Rect2{{panel.position.x, r.position.y}, {panel.size.x, r.size.y}};
  };
  // Where a figure shows: what changes on the screen when it is hidden; the figures hidden together
  // lie in bands apart.
  struct Figure {
    engine::Label* label;
    engine::Rect2 band;
    // Empty until find_where_drawn fills it, and still empty afterwards if hiding the label
    // changed nothing in its band.
    std::optional<engine::Rect2> drawn;
  };
  // Hides the labels, takes one shot, and gives each figure the area that changed within its own
  // band. If two bands in a group overlapped, one figure's change would be counted for the other.
  const auto find_where_drawn = [&](std::vector<Figure*> together) {
    for (Figure* f : together) f->label->visible = false;
    Shot without;
    shoot("creeps_info_without_" + together.front()->label->name(), without, 2);
    for (Figure* f : together) {
      f->drawn = all.changed_area(without, f->band);
      // Shown again before the next group is measured, as the reference shot has all figures
      // visible.
      f->label->visible = true;
    }
  };
  const auto expect_apart = [&](const std::vector<Figure>& figures, const std::vector<engine::Rect2>& also_clear_of) {
    for (std::size_t a = 0; a < figures.size(); ++a) {
      const Figure& f = figures[a];
      // ASSERT inside a lambda leaves the lambda, not the test: the rest of this row is skipped
      // but the other rows are still checked.
      ASSERT_TRUE(f.drawn) << f.label->name() << " \"" << f.label->text << "\" is drawn";
      EXPECT_TRUE(drawn::inside(*f.drawn, panel)) << f.label->name() << " \"" << f.label->text << "\"";
      for (std::size_t b = a + 1; b < figures.size(); ++b)
        EXPECT_FALSE(figures[b].drawn && drawn::meet(*f.drawn, *figures[b].drawn))
            << f.label->name() << " \"" << f.label->text << "\" runs into " << figures[b].label->name() << " \""
            << figures[b].label->text << "\"";
      for (const engine::Rect2& other : also_clear_of) EXPECT_FALSE(drawn::meet(*f.drawn, other)) << f.label->name();
    }
  };

  const std::array<const char*, 4> rows = {"Attack", "Defense", "Health", "Speed"};
  const std::array<std::string, 4> parts = {"Stats/{}Value", "Stats/{}ValueFromLv", "Stats/{}ValueFromEquip",
                                            "Stats/ValuesSum/{}"};
  std::array<std::vector<Figure>, 4> stat_rows;
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::string path : parts) {
      // `path` is a copy, so the pattern stays intact for the next row. For Attack the second
      // pattern becomes Stats/AttackValueFromLv and the last Stats/ValuesSum/Attack.
      path.replace(path.find("{}"), 2, rows[r]);
      auto* label = info->get_node<engine::Label>(path);
      ASSERT_NE(label, nullptr) << path;
      // All four figures of a row share the band of its base value, including the total, which
      // lives under another parent.
      stat_rows[r].push_back({label, across_panel(info->get_node<engine::Control>("Stats/" + std::string(rows[r]) + "Value")), {}});
    }
  // Measures by column: the four figures hidden together come from four different rows, so four
  // shots cover sixteen figures. The pointers into stat_rows are taken after its vectors are
  // complete, since a push_back could move their elements.
  for (std::size_t p = 0; p < parts.size(); ++p) {
    std::vector<Figure*> together;
    for (std::vector<Figure>& row : stat_rows) together.push_back(&row[p]);
    find_where_drawn(together);
  }
  for (const std::vector<Figure>& row : stat_rows) expect_apart(row, {});

  std::vector<Figure> elements;
  std::vector<engine::Rect2> tags;
  for (const char* element : {"Fire", "Water", "Dark", "Light"}) {
    auto* label = info->get_node<engine::Label>("Stats/ElementalDeffense/" + std::string(element) + "Value");
    ASSERT_NE(label, nullptr) << element;
    elements.push_back({label, across_panel(label), {}});
    std::string tag = element;
    // The tag nodes start with a small letter, the value nodes with a capital: Fire gives
    // FireValue and fireTag.
    tag[0] = static_cast<char>(std::tolower(tag[0]));
    tags.push_back(info->get_node<engine::Control>("Stats/ElementalDeffense/" + tag + "Tag")->global_rect());
  }
  // One at a time, because these figures stand side by side and their panel-wide bands would cover
  // one another.
  for (Figure& element : elements) find_where_drawn({&element});
  expect_apart(elements, tags);
}

// In the sword window, worn tiles of the four rarities side by side read apart, and so do an unworn
// rare and an unworn legendary tile; a worn tile's take-off asks with its creep, item and title
// each in view, and Confirm takes the item off that creep.
TEST_F(CreepsWindow, WornTilesOfEveryRarityReadApartAndTheTakeOffAsksInView) {
  const std::array<const char*, 4> rarities = {"common", "uncommon", "rare", "legendary"};
  std::array<std::int64_t, 4> worn{};
  for (std::size_t i = 0; i < rarities.size(); ++i) {
    worn[i] = own_item(*state, sword_of(rarities[i])).id;
    // Creeps 2 to 5 wear the four swords in order of rarity. Wearing is recorded on both sides, as
    // the id on the creep and the flag on the item, and both must be set before the screen opens.
    state->Units.find(static_cast<std::int64_t>(i) + 2)->sword = worn[i];
    owned_item(*state, worn[i])->equipped = true;
  }
  // Skipping one match picks a different sword from the worn one of that rarity, so find_item_tile
  // can tell the two tiles apart by id.
  const std::int64_t rare = own_item(*state, sword_of("rare", 1)).id;
  const std::int64_t legendary = own_item(*state, sword_of("legendary", 1)).id;
  CreepInfo* info = open_creeps_screen();
  ASSERT_NE(info, nullptr);
  tap(info->slot_button("sword"));
  auto* window = info->get_node<EquipmentsWindow>("EquipmentsWindow");
  ASSERT_NE(window, nullptr);
  Shot shot;
  shoot("equipment_worn_rarities", shot, 10);
  // A tile's ground, beside its picture and inside its frame.
  const auto ground = [&](std::int64_t id) {
    const EquipSlot* tile = find_item_tile(tree, id);
    EXPECT_NE(tile, nullptr) << id;
    if (!tile) return Rgb{};
    const engine::Vector2 corner = tile->global_rect().position;
    return shot.at(corner + engine::Vector2{8, 44});
  };
  std::array<Rgb, 4> worn_grounds;
  for (std::size_t i = 0; i < worn.size(); ++i) worn_grounds[i] = ground(worn[i]);
  expect_all_apart(worn_grounds, "worn tiles");
  expect_all_apart(std::array<Rgb, 2>{ground(rare), ground(legendary)}, "unworn rare and legendary tiles");
  // Worn or not, a tile keeps its rarity's ground.
  EXPECT_LT(worn_grounds[2].distance(ground(rare)), 20);
  EXPECT_LT(worn_grounds[3].distance(ground(legendary)), 20);

  // The legendary sword, index 3, worn by creep 3 + 2 = 5, which is the creep looked up below.
  const std::int64_t shown_worn = worn[3];
  tap(find_item_tile(tree, shown_worn)->get_node<engine::Control>("Unequip"));
  auto* dialog = window->get_node<ConfirmationWindow>("ConfirmationWindow");
  ASSERT_NE(dialog, nullptr);
  Shot asked;
  shoot("equipment_take_off", asked, 20);
  // The trimmed, lower-case creep name is the folder of its sprites, so the path prefix picks this
  // creep's pictures out of everything drawn in the frame.
  const std::string wearer = Utils::trim_and_lower(state->Units.find(5)->name);
  const std::vector<engine::DrawItem> creep = drawn::pictures(drawn::frame(tree), "Sprites/Units/" + wearer + "/");
  // Exactly one match is needed, since creep[0] stands for the wearer in all the checks that
  // follow.
  ASSERT_EQ(creep.size(), 1u) << "the creep that wears the item";
  const engine::Rect2 title = drawn::text_room(dialog->description());
  const engine::Rect2 item = dialog->picture().global_rect();
  EXPECT_TRUE(drawn::whole(creep[0]));
  EXPECT_FALSE(drawn::meet(creep[0].rect, title));
  EXPECT_FALSE(drawn::meet(creep[0].rect, item));
  EXPECT_FALSE(drawn::meet(title, item));
  EXPECT_GT(asked.varied(title), 100) << "the title is drawn";
  EXPECT_GT(asked.varied(item), int(item.size.x * item.size.y / 8)) << "the item is drawn";
  EXPECT_GT(asked.varied(creep[0].rect), int(creep[0].rect.size.x * creep[0].rect.size.y / 4)) << "the creep is drawn";
  tap(&dialog->confirm_button());
  // Confirm has to undo both records set up at the start: the creep's sword and the item's
  // equipped flag.
  EXPECT_FALSE(state->Units.find(5)->sword.has_value());
  EXPECT_FALSE(owned_item(*state, shown_worn)->equipped);
}

TEST_F(CreepsWindow, CommandersScreenOpensFromTheHubAndCloses) {
  *state->avatar_coins.find("rare") = 3;
  // Goes to another screen first, so that the hub is reached through its own menu button.
  tap_menu("BlackSmithButton");
  tap_menu("MainButton");
  auto* hub = dynamic_cast<GameModes*>(shell->scenes()->get_node_or_null("GameModes"));
  ASSERT_NE(hub, nullptr);
  tap(hub->commanders_button());
  ASSERT_TRUE(hub->commanders()->visible);
  tap(hub->commanders()->open_button());
  ASSERT_TRUE(hub->commanders()->coin_panel()->visible);
  tap(hub->commanders()->coin_button("rare"));
  EXPECT_EQ(hub->commanders()->chance_label()->text, "1.5%");
  Shot shot;
  shoot("creeps_commanders", shot, 10);
  expect_distinct_balances(shot);
  // The roll button takes a tap of its own, beside the chance dial.
  tap(hub->commanders()->try_button());
  // The coins are spent whether the roll wins or loses.
  EXPECT_EQ(*state->avatar_coins.find("rare"), 0);
  // The outcome is random, so the check is that the two panels differ: one shows and the other
  // does not, whichever way the roll went.
  EXPECT_NE(hub->commanders()->success_panel()->visible, hub->commanders()->fail_panel()->visible);
  Shot rolled;
  shoot("creeps_commanders_rolled", rolled, 40);
  // Closed from the inside out: the coin panel first, then the commanders screen that holds it.
  tap(hub->commanders()->coin_panel()->get_node<engine::Control>("Close"));
  tap(hub->commanders()->get_node<engine::Control>("Close"));
  EXPECT_FALSE(hub->commanders()->visible);
  EXPECT_EQ(state->game_state, "game_mode_selection");
}

TEST_F(CreepsWindow, TheCommanderRowShowsItsNewLevelRightAfterALevelUp) {
  CommanderRecord& selected = *state->Avatars.find(state->avatar);
  // The stored value is copied as it is, so it needs no decrypt and encrypt. It is set before the
  // hub opens so the row is built with its level-up ready.
  selected.experience = selected.next_level;  // a full bar
  tap_menu("MainButton");
  auto* hub = dynamic_cast<GameModes*>(shell->scenes()->get_node_or_null("GameModes"));
  ASSERT_NE(hub, nullptr);
  tap(hub->commanders_button());
  // Rows are named by commander id, so the selected commander's row is found by the id as text.
  auto* row = dynamic_cast<Avatar*>(hub->commanders()->list()->get_node_or_null(std::to_string(state->avatar)));
  ASSERT_NE(row, nullptr);
  frames(3);
  EXPECT_EQ(row->level_label()->text, "1");
  tap(row->level_up_button());
  EXPECT_EQ(decrypt(selected.level), 2);
  // The record and the label are both read straight after the tap, with no extra frames asked for:
  // the row has to refresh as part of the level-up.
  EXPECT_EQ(row->level_label()->text, "2");
  Shot shot;
  shoot("creeps_commander_levelled", shot, 5);
}

}  // namespace
}  // namespace game
