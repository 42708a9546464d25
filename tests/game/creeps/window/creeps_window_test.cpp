// The creeps screens as a player meets them in a real window: the deck builder, the collection, the
// creeps screen and the commanders screen, reached through the bottom menu with real pointer events,
// read back from screenshots and left again.

#include <array>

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
#include "tests/game/window/window_fixture.h"

namespace game {
namespace {

class CreepsWindow : public ScreensWindow {
 protected:
  void arrange() override {
    state = &global(tree);
    open_shell_of_a_known_player();
    frames(2);
  }

  void tap_menu(const std::string& button) {
    tap("PlayerUi/Control/Bottom/" + button);
    frames(5);
  }

  // The four balances of the top bar draw as four different icons.
  void expect_distinct_balances(const Shot& shot) {
    const Rgb bar = shot.at({300, 58});
    std::array<Rgb, 4> icons;
    const std::array<double, 4> xs = {4, 116, 282, 400};
    for (std::size_t i = 0; i < xs.size(); ++i) icons[i] = shot.mean_apart_from({{xs[i], 12}, {32, 32}}, bar);
    expect_all_apart(icons, "balance icons");
  }
  template <std::size_t N>
  static void expect_all_apart(const std::array<Rgb, N>& colours, const char* what) {
    for (std::size_t a = 0; a < N; ++a)
      for (std::size_t b = a + 1; b < N; ++b)
        EXPECT_GT(colours[a].distance(colours[b]), 40) << what << " " << a << " and " << b;
  }
  // The frame colour of a card: what stands out along its left edge.
  static Rgb frame_colour(const Shot& shot, const Card* card) {
    EXPECT_NE(card, nullptr);
    if (!card) return {};
    engine::Rect2 r = card->global_rect();
    const Rgb inside = shot.at({r.position.x + 1, r.position.y + r.size.y / 2});
    return shot.mean_apart_from({{r.position.x, r.position.y + 30}, {16, r.size.y - 60}}, inside);
  }
  static Card* card_in(const engine::Node& list, std::int64_t id) {
    for (engine::Node* row : list.children())
      for (engine::Node* node : row->children())
        if (auto* card = dynamic_cast<Card*>(node); card && card->id == id && !node->is_queued_for_deletion()) return card;
    return nullptr;
  }

  Global* state = nullptr;
};

TEST_F(CreepsWindow, DeckBuilderTakesATapAndIgnoresAScrollThenTheCollectionShowsAll) {
  for (CreepRecord& creep : state->Units) creep.own = true;
  tap_menu("DeckButton");
  auto* deck = dynamic_cast<DeckBuilder*>(shell->scenes()->get_node_or_null("Controls"));
  ASSERT_NE(deck, nullptr);

  tap(card_in(*deck->available_list(), 2));
  EXPECT_EQ(state->deck, (std::vector<std::int64_t>{1, 2}));

  engine::Rect2 list = deck->available_scroll()->global_rect();
  engine::Vector2 from = list.position + engine::Vector2{list.size.x * 0.4, list.size.y * 0.8};
  drag(from, from - engine::Vector2{0, 320}, 10);
  frames(30);
  EXPECT_GT(deck->available_scroll()->scroll().y, 100);
  EXPECT_EQ(state->deck, (std::vector<std::int64_t>{1, 2}));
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
  frames_seen[0] = frame_colour(shot, card_in(*deck->available_list(), 3));
  for (std::size_t i = 0; i < filtered.size(); ++i) {
    deck->press_filter(filtered[i].filter);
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
  EXPECT_EQ(deck->get_node_or_null("CardsCollection"), nullptr);
  EXPECT_EQ(state->game_state, "deck");
}

TEST_F(CreepsWindow, CreepsScreenLevelsUpWhileTheButtonIsHeld) {
  state->player_resources.soul = encrypt(5 + 20 + 40 + 80 + 120);
  tap_menu("BlackSmithButton");
  auto* info = dynamic_cast<CreepInfo*>(shell->scenes()->get_node_or_null("CreepInfo"));
  ASSERT_NE(info, nullptr);
  Shot shot;
  shoot("creeps_info", shot, 10);
  expect_distinct_balances(shot);

  const CreepRecord& goblin = *state->Units.find(1);
  move_to(centre(info->level_up_button()));
  press_down();
  EXPECT_EQ(decrypt(goblin.level), 2);  // the press itself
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
  const std::int64_t coins = *state->avatar_coins.find("rare");
  CoinDrop* popup = nullptr;
  for (int attempt = 0; attempt < 40 && !popup; ++attempt) {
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
  EXPECT_EQ(*state->avatar_coins.find("rare"), coins + 1);
  Shot shot;
  shoot("coin_drop", shot, 5);
  const engine::Rect2 coin = popup->coin()->global_rect();
  EXPECT_GT(shot.varied(coin), int(coin.size.x * coin.size.y / 4)) << "the coin is drawn";
  tap(popup->close_button());
  frames(2);
  EXPECT_EQ(window->get_node<CoinDrop>("CoinDrop"), nullptr);
  EXPECT_EQ(*state->avatar_coins.find("rare"), coins + 1);
}

TEST_F(CreepsWindow, CommandersScreenOpensFromTheHubAndCloses) {
  *state->avatar_coins.find("rare") = 3;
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
  tap(hub->commanders()->coin_panel()->get_node<engine::Control>("Close"));
  tap(hub->commanders()->get_node<engine::Control>("Close"));
  EXPECT_FALSE(hub->commanders()->visible);
  EXPECT_EQ(state->game_state, "game_mode_selection");
}

TEST_F(CreepsWindow, TheCommanderRowShowsItsNewLevelRightAfterALevelUp) {
  CommanderRecord& selected = *state->Avatars.find(state->avatar);
  selected.experience = selected.next_level;  // a full bar
  tap_menu("MainButton");
  auto* hub = dynamic_cast<GameModes*>(shell->scenes()->get_node_or_null("GameModes"));
  ASSERT_NE(hub, nullptr);
  tap(hub->commanders_button());
  auto* row = dynamic_cast<Avatar*>(hub->commanders()->list()->get_node_or_null(std::to_string(state->avatar)));
  ASSERT_NE(row, nullptr);
  frames(3);
  EXPECT_EQ(row->level_label()->text, "1");
  tap(row->level_up_button());
  EXPECT_EQ(decrypt(selected.level), 2);
  EXPECT_EQ(row->level_label()->text, "2");
  Shot shot;
  shoot("creeps_commander_levelled", shot, 5);
}

}  // namespace
}  // namespace game
