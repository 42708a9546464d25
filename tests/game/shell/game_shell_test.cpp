// The game shell: start-up, the screen switch, the bottom menu and its confirmation, the HUD,
// the timers, the save gate, the block and the ban, and bullets.

#include <cmath>

#include "engine/scene/node_ref.h"
#include "engine/scene/timer.h"
#include "engine/services/audio_stream_player.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/ui_testing.h"
#include "game/account/change_name.h"
#include "game/shell/menu_confirmation.h"
#include "game/shell/menu_entries.h"
#include "game/shell/player_ui.h"
#include "game/ui/screen_factory.h"
#include "game/ui/shell_layout.h"
#include "shell_fixture.h"

namespace game {
namespace {

using engine::ScriptedTransport;
namespace ui = engine::ui_testing;

// Paths from the tree's root, to which a button's name is added. The second row takes the place of
// the first during a fight, and its buttons have the same names with Conf in front.
constexpr const char* kBottom = "Game/PlayerUi/Control/Bottom/";
constexpr const char* kConfirmationRow = "Game/PlayerUi/Control/BottomConfirmation/";

// A screen queued for deletion stays among the children until it is freed, so right after a switch
// the old one can still come first. Skipping it gives the current screen, or an empty name when
// there is none.
std::string screen_name(Game& game) {
  for (engine::Node* screen : game.scenes()->children())
    if (!screen->is_queued_for_deletion()) return screen->name();
  return {};
}

TEST_F(ShellTest, StartUpBuildsTheFrameAndAsksTheBackEnd) {
  // With another node already under the root, index 0 below shows that the shell moves itself to
  // the front.
  tree.root()->add_child_new<engine::Node>("SomethingBefore");
  open_game();
  EXPECT_EQ(tree.root()->get_child(0), game);
  EXPECT_EQ(tree.first_node_in_group("game"), game);
  EXPECT_EQ(screen_name(*game), "GameModes");
  EXPECT_EQ(state->game_state, "game_mode_selection");
  EXPECT_EQ(tree.root()->get_node<engine::Label>("Game/PlayerUi/Control/Descriptions/Main")->text,
            services.translation().tr("BOTTOM_MENU_MAIN"));
  EXPECT_EQ(services.http().requests_to("getGift").size(), 1u);
  // The daily quests were never dated: the shell asks for the server clock once.
  EXPECT_EQ(services.http().requests_to("getUnixTime").size(), 1u);
  // A first run (time played 0) shows no idle reward window.
  step();
  EXPECT_EQ(game->get_node("IdleReward"), nullptr);
}

TEST_F(ShellTest, StartUpDatesTheDailyQuestsFromTheServerClock) {
  services.http().on("getUnixTime", ScriptedTransport::reply(200, unix_time_body(1'773'561'600'000, "2026-03-15T08:00:00.000Z")));
  open_game();
  step(2);
  EXPECT_EQ(quests(tree).daily.created, 1'773'561'600'000);
  ASSERT_TRUE(save(tree).load_play_data());
  EXPECT_TRUE(save(tree).load_play_data()->data.is_dictionary());
}

TEST_F(ShellTest, PlayerWithoutANameGetsTheNameWindowAboveTheIdleReward) {
  state->player_name.clear();
  // Time already played and an earlier visit are what bring up the idle reward; the empty name
  // brings up the name window. Both are needed to compare their order.
  state->time_played = 600;
  state->last_visit = 1;
  services.http().hold();  // the idle reward waits for its server clock
  open_game();
  ASSERT_NE(game->get_node("IdleReward"), nullptr);
  auto* name_window = game->get_node<ChangeName>("ChangeName");
  ASSERT_NE(name_window, nullptr);
  EXPECT_TRUE(name_window->select_commander);
  // Later siblings are drawn over earlier ones, so the higher index is the window on top.
  EXPECT_GT(name_window->index_in_parent(), game->get_node("IdleReward")->index_in_parent());
}

TEST_F(ShellTest, DatedQuestsAreNotAskedForAgain) {
  // Any date that is set will do; start-up looks only at whether there is one.
  quests(tree).daily.created = 5;
  open_game();
  EXPECT_TRUE(services.http().requests_to("getUnixTime").empty());
}

// What a screen sees of the switch while its own start-up runs.
struct SwitchSnapshot {
  // The defaults are all values the test rejects, so a screen whose ready() never ran cannot pass.
  std::string state;
  double time_scale = 0;
  bool victory_cleared = false;
  bool save_counting = false;
  bool own_button_disabled = false;
  bool old_screen_still_there = false;
  bool bullets_going = false;
  bool rank_going = false;
};

// Takes the place of the shop and writes down the state of the shell from inside its own ready(),
// a moment in the middle of the switch that a test cannot look at from outside.
class RecordingScreen : public engine::Control {
 public:
  RecordingScreen(SwitchSnapshot* out, engine::Node* bullet, engine::Node* rank)
      : engine::Control("Shop"), out_(out), bullet_(bullet), rank_(rank) {
    // The shell finds music through the "musics" group, so the player must join it to be stopped
    // by the switch.
    music_ = add_child_new<engine::AudioStreamPlayer>("Theme", "Music/theme.ogg", 1);
    music_->add_to_group("musics");
  }
  engine::AudioStreamPlayer* music() const { return music_; }

 protected:
  void ready() override {
    // A screen is not handed the shell; it looks it up by group.
    Game* shell = tree()->first_in_group<Game>("game");
    out_->state = global(*tree()).game_state;
    out_->time_scale = tree()->time_scale();
    out_->victory_cleared = !global(*tree()).player_dungeon.victory.has_value();
    out_->save_counting = !shell->save_timer()->is_stopped();
    out_->own_button_disabled = shell->player_ui()->menu_button("ShopButton")->disabled;
    out_->old_screen_still_there = shell->scenes()->get_node("GameModes") != nullptr;
    // Queued nodes are not freed until later, so both pointers can still be read here.
    out_->bullets_going = bullet_->is_queued_for_deletion();
    out_->rank_going = rank_->is_queued_for_deletion();
    // Started last, so that finding it silent after the switch proves the stop comes after the new
    // screen's start-up.
    music_->play();
  }

 private:
  // None of these are owned. The snapshot lives in the test and the nodes belong to the tree, and
  // they are used only while ready() runs.
  SwitchSnapshot* out_;
  engine::Node* bullet_;
  engine::Node* rank_;
  engine::AudioStreamPlayer* music_;
};

TEST_F(ShellTest, ScreenSwitchRunsInItsOrder) {
  open_game();
  auto* bullet = game->add_child_new<engine::Node>("Bullet");
  bullet->add_to_group("bullets");
  // The rank row hangs under the root and the bullet under the shell, so clearing them has to go
  // by group, not by parent.
  auto* rank = tree.root()->add_child_new<engine::Node>("RankRow");
  rank->add_to_group("rank");
  // The victory and the time scale of 14 are leftovers of a fight that the switch has to clear
  // away before the new screen starts.
  state->player_dungeon.victory = "blue";
  tree.set_time_scale(14);
  TotemState& red = *state->totems.find("red");
  red.quantity = 3;
  // The 1 is the weekday, a Monday, and the hour is 0, so the next day counts as reached at any
  // hour.
  red.last_consume_date = DateTimeRecord{2023, 11, 13, 1, 0, 0, 0, false};  // the day before the test clock

  SwitchSnapshot seen;
  RecordingScreen* screen = nullptr;
  // Registering the path makes the shell build this screen when it opens the shop. The function
  // captures by reference, so everything it uses must outlive the press below.
  tree.scenes().add("Scenes/Shop", [&] {
    auto made = std::make_unique<RecordingScreen>(&seen, bullet, rank);
    screen = made.get();
    return made;
  });
  ASSERT_TRUE(ui::press(tree, std::string(kBottom) + "ShopButton"));

  EXPECT_EQ(seen.state, "shop");
  EXPECT_EQ(seen.time_scale, 1);
  EXPECT_TRUE(seen.victory_cleared);
  EXPECT_TRUE(seen.save_counting);
  EXPECT_TRUE(seen.own_button_disabled);
  // The old screen is removed after the new one has started, so for a while both exist.
  EXPECT_TRUE(seen.old_screen_still_there);
  EXPECT_TRUE(seen.bullets_going);
  EXPECT_TRUE(seen.rank_going);
  // The music the new screen started is stopped, then the totems' day is counted.
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(screen->music()->playing());
  // One day for one switch: 3 becomes 2.
  EXPECT_EQ(red.quantity, 2);
  EXPECT_EQ(state->last_screen, "SHOP_BUTTON");
  EXPECT_EQ(screen_name(*game), "Shop");
}

TEST_F(ShellTest, EveryMenuButtonOpensItsScreenAndDisablesItself) {
  open_game();
  struct Case {
    const char* button;
    const char* state;
    const char* last_screen;
    const char* screen;
  };
  // The order matters. The hub leaves last_screen as it was, so the last row expects the value
  // written by the row before it.
  const Case cases[] = {
      {"DeckButton", "deck", "DECK_BUTTON", "Controls"},
      {"ShopButton", "shop", "SHOP_BUTTON", "Shop"},
      {"BlackSmithButton", "blacksmith", "CREEPS_BUTTON", "CreepInfo"},
      {"RunesButton", "runes", "RUNES_BUTTON", "Runes"},
      {"ChestButton", "chest", "LUCKY_BOXES_BUTTON", "Chests"},
      {"OptionsButton", "quest", "OPTIONS_BUTTON", "Quests"},
      {"MainButton", "game_mode_selection", "OPTIONS_BUTTON", "GameModes"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(ui::press(tree, std::string(kBottom) + c.button)) << c.button;
    EXPECT_EQ(state->game_state, c.state) << c.button;
    EXPECT_EQ(state->last_screen, c.last_screen) << c.button;
    EXPECT_EQ(screen_name(*game), c.screen) << c.button;
    for (const MenuEntry& entry : menu_entries()) {
      bool disabled = game->player_ui()->menu_button(entry.button)->disabled;
      // After each press the button of the open screen is the one disabled, and the button left
      // behind is enabled again. Main is the exception, and with it none are.
      bool own = entry.button == std::string_view(c.button) && entry.button != "MainButton";
      EXPECT_EQ(disabled, own) << c.button << " / " << entry.button;
    }
  }
  // The Main button is never disabled: pressing it on the hub puts a new hub in place.
  engine::NodeRef<engine::Node> hub = game->scenes()->get_node("GameModes");
  ASSERT_TRUE(ui::press(tree, std::string(kBottom) + "MainButton"));
  EXPECT_TRUE(!hub || hub->is_queued_for_deletion());  // the press's frame may have freed it already
}

// Closed with its X, the quests screen gives way to the hub, and the menu can open it again.
TEST_F(ShellTest, TheQuestsXLeadsToTheHubAndTheQuestsButtonOpensItAgain) {
  open_game();
  ASSERT_TRUE(ui::press(tree, std::string(kBottom) + "OptionsButton"));
  ASSERT_EQ(screen_name(*game), "Quests");
  ASSERT_TRUE(ui::press(tree, "Game/Scenes/Quests/Close"));
  step();
  EXPECT_EQ(screen_name(*game), "GameModes");
  // Opening the quests disabled this button. Leaving through the X does not go through the menu,
  // so the shell has to enable it again or the screen could not be reopened.
  EXPECT_FALSE(game->player_ui()->menu_button("OptionsButton")->disabled);
  ASSERT_TRUE(ui::press(tree, std::string(kBottom) + "OptionsButton"));
  EXPECT_EQ(screen_name(*game), "Quests");
}

TEST_F(ShellTest, DeckSwitchesOnPressDown) {
  open_game();
  engine::Control* deck = game->player_ui()->menu_button("DeckButton");
  // The middle of the button: its corner plus half its size.
  engine::Vector2 centre = deck->global_rect().position + deck->global_rect().size * 0.5;
  engine::InputEvent down;
  down.kind = engine::InputEvent::Kind::PointerDown;
  down.position = centre;
  tree.push_input(down);
  step();
  EXPECT_EQ(state->game_state, "deck");
  engine::InputEvent up = down;
  // The release falls on the same spot and must not act as a second press; the state stays as the
  // press set it.
  up.kind = engine::InputEvent::Kind::PointerUp;
  tree.push_input(up);
  step();
  EXPECT_EQ(state->game_state, "deck");
}

TEST_F(ShellTest, FightsAskBeforeTheMenuLeavesThem) {
  open_game();
  struct Case {
    const char* state;
    bool asks;
  };
  const Case cases[] = {{"idle", true},           {"player_dungeon", true}, {"dragon_raid", true},
                        {"boss_challange", false}, {"mystic", false},        {"game_mode_selection", false}};
  for (const Case& c : cases) {
    // Leads each round back to the hub, since the one before ended on the runes screen.
    ASSERT_TRUE(ui::press(tree, std::string(kBottom) + "MainButton"));
    state->game_state = c.state;
    // The menu reads the state every frame, so a step is needed before the right row of buttons
    // shows.
    step();
    EXPECT_EQ(game->player_ui()->bottom_confirmation()->visible, c.asks) << c.state;
    if (!c.asks) {
      ASSERT_TRUE(ui::press(tree, std::string(kBottom) + "RunesButton")) << c.state;
      EXPECT_EQ(state->game_state, "runes") << c.state;
      // Without a question the press has already switched, and there is no dialog to answer.
      continue;
    }
    // No: the fight goes on untouched.
    engine::NodeRef<engine::Node> fight = game->scenes()->get_child(0);
    // Any scale other than 1 will do; it shows that Yes sets the speed back.
    tree.set_time_scale(2);
    ASSERT_TRUE(ui::press(tree, std::string(kConfirmationRow) + "ConfRunesButton")) << c.state;
    EXPECT_TRUE(tree.paused());
    EXPECT_TRUE(game->confirmation()->visible);
    EXPECT_EQ(game->confirmation()->screen, "runes");
    // No hides the dialog and resumes the tree. The state and the screen must be exactly those
    // from before the question.
    ASSERT_TRUE(ui::press(game->confirmation()->no()));
    EXPECT_FALSE(tree.paused());
    EXPECT_EQ(state->game_state, c.state);
    ASSERT_TRUE(fight);
    EXPECT_FALSE(fight->is_queued_for_deletion());
    // Yes: the chosen screen opens at time scale 1.
    ASSERT_TRUE(ui::press(tree, std::string(kConfirmationRow) + "ConfRunesButton"));
    ASSERT_TRUE(ui::press(game->confirmation()->yes()));
    EXPECT_FALSE(tree.paused());
    EXPECT_FALSE(game->confirmation()->visible);
    EXPECT_EQ(state->game_state, "runes") << c.state;
    EXPECT_EQ(state->last_screen, "RUNES_BUTTON");
    EXPECT_EQ(tree.time_scale(), 1);
    EXPECT_TRUE(!fight || fight->is_queued_for_deletion());  // the press's frame may have freed it already
  }
}

TEST_F(ShellTest, EveryConfirmationButtonNamesItsScreen) {
  open_game();
  const std::pair<const char*, const char*> cases[] = {
      {"ConfMainButton", "game_mode_selection"}, {"ConfDeckButton", "deck"},   {"ConfShopButton", "shop"},
      {"ConfBlackSmithButton", "blacksmith"},    {"ConfRunesButton", "runes"}, {"ConfChestButton", "chest"},
      {"ConfOptionsButton", "quest"}};
  for (const auto& [button, reached] : cases) {
    // Each Yes ends the fight state, and outside a fight the confirmation row is hidden, so the
    // state is set again before every press.
    state->game_state = "idle";
    step();
    ASSERT_TRUE(ui::press(tree, std::string(kConfirmationRow) + button)) << button;
    ASSERT_TRUE(ui::press(game->confirmation()->yes())) << button;
    EXPECT_EQ(state->game_state, reached) << button;
  }
}

TEST_F(ShellTest, TheBottomMenuFollowsALanguageSwitchedWhileItShows) {
  open_game();
  // The captions must change with a single frame and no rebuilding of the menu. The expected text
  // is looked up after the switch, so both sides are in the new language.
  for (const char* code : {"pt", "it", "en"}) {
    services.translation().set_locale(code);
    step();
    for (const MenuEntry& entry : menu_entries())
      EXPECT_EQ(game->player_ui()->get_node<engine::Label>("Control/Descriptions/" + std::string(entry.caption))->text,
                services.translation().tr(entry.caption_key))
          << code << " " << entry.caption;
  }
}

TEST_F(ShellTest, BadgesCountBoxesQuestsAndFreeDeals) {
  open_game();
  struct Case {
    const char* name;
    std::array<std::int64_t, 4> boxes;
    bool quest_done;
    int free_deals;
    // Zero means that the badge is hidden, not that it shows a 0.
    std::int64_t box_badge, quest_badge, shop_badge;
  };
  // The box badge is the sum over the four kinds: 1 + 2 + 0 + 1 gives 4, while -3 + 1 gives -2 and
  // shows nothing. In the last row two deals are free, but one of them is skipped, which leaves 1.
  const Case cases[] = {
      {"nothing", {0, 0, 0, 0}, false, 0, 0, 0, 0},
      {"negative total", {-3, 1, 0, 0}, false, 0, 0, 0, 0},
      {"boxes, a quest, two deals", {1, 2, 0, 1}, true, 2, 4, 1, 2},
      // Deal "two" pays an uncommon box: with five held the shop shows it as "Max", and it is not counted.
      {"uncommon boxes full, two deals", {0, 5, 0, 0}, false, 2, 5, 0, 1},
  };
  for (const Case& c : cases) {
    for (std::size_t i = 0; i < 4; ++i) state->player_resources.chests.values[i] = encrypt(c.boxes[i]);
    DailyQuest& quest = *quests(tree).daily.quests.find("open_chest");
    quest.completed = c.quest_done;
    // The badge is for quests done but not yet claimed; with claimed held at false, completed
    // alone decides.
    quest.claimed = false;
    // Makes the first free_deals entries available and switches the others off, so nothing remains
    // from the round before.
    for (int i = 0; i < 4; ++i) state->daily_free.values[i].available = i < c.free_deals;
    step();
    PlayerUi& hud = *game->player_ui();
    const std::pair<const Badge*, std::int64_t> badges[] = {
        {&hud.box_badge(), c.box_badge}, {&hud.quest_badge(), c.quest_badge}, {&hud.shop_badge(), c.shop_badge}};
    for (const auto& [badge, expected] : badges) {
      EXPECT_EQ(badge->icon->visible, expected > 0) << c.name;
      EXPECT_EQ(badge->count->visible, expected > 0) << c.name;
      // The text is compared only while it shows; a hidden badge may hold any number.
      if (expected > 0) {
        EXPECT_EQ(badge->count->text, std::to_string(expected)) << c.name;
        // The number is drawn on its icon, not above it over the button's edge.
        EXPECT_EQ(badge->count->global_rect(), badge->icon->global_rect()) << c.name;
      }
    }
  }
}

TEST_F(ShellTest, BalancesShowShortFormsButSoulInFull) {
  open_game();
  // The short form keeps two decimals and cuts the rest without rounding: 123,456,789 is
  // 123.456789 million and reads 123.45M, not 123.46M. 1500 reads 1.50K, with its zero kept.
  state->player_resources.soul = encrypt(123456789);
  state->player_resources.gold = encrypt(123456789);
  state->player_resources.gem = encrypt(987654321);
  state->player_resources.blood = encrypt(1500);
  step();
  PlayerUi& hud = *game->player_ui();
  EXPECT_EQ(hud.soul_label()->text, "123456789");
  EXPECT_EQ(hud.gold_label()->text, "123.45M");
  EXPECT_EQ(hud.gem_label()->text, "987.65M");
  EXPECT_EQ(hud.blood_label()->text, "1.50K");
  // Ties the label's place in the tree to the accessor, for code that reaches it by path.
  EXPECT_EQ(tree.root()->get_node<engine::Label>("Game/PlayerUi/Control/Top/Gem/GemDesc"), hud.gem_label());
}

TEST_F(ShellTest, HudMarkersFollowTheState) {
  open_game();
  // No country chosen is what lights the marker.
  state->country_code.reset();
  step();
  EXPECT_TRUE(game->player_ui()->country_flag_notify()->visible);
  state->country_code = "br";
  state->game_state = "chest";
  step();
  EXPECT_FALSE(game->player_ui()->country_flag_notify()->visible);
  EXPECT_FALSE(game->player_ui()->options_button()->visible);
  // The country is missing again, but in the chest state the options button is hidden and the
  // marker has to stay hidden with it.
  state->country_code.reset();
  step();
  EXPECT_FALSE(game->player_ui()->country_flag_notify()->visible) << "the marker goes with its button";
  // Only the state is changed by hand, with no switch, so the screen underneath is still the hub.
  state->game_state = "shop";
  step();
  ASSERT_TRUE(ui::press(game->player_ui()->options_button()));
  // The options window opens over the current screen, which stays.
  EXPECT_NE(game->scenes()->get_node("Options"), nullptr);
  EXPECT_NE(game->scenes()->get_node("GameModes"), nullptr);
}

TEST_F(ShellTest, CommanderExperienceTick) {
  open_game();
  struct Case {
    std::int64_t level;
    Number experience, next_level, hold;
    Number experience_after, hold_after;
  };
  // Level 83 still earns 5 and level 84 earns 6. At level 140 the tick is worth 10: 5 fill 1995 up
  // to 2000 and the other 5 join the 7 already held, making 12. Experience stops at the threshold
  // and what is over goes to hold_exp.
  const Case cases[] = {
      {60, 1996, 2000, 0, 2000, 1},   // 4 below the threshold gets 5: one held
      {83, 100, 2000, 0, 105, 0},
      {84, 100, 2000, 0, 106, 0},
      {140, 1995, 2000, 7, 2000, 12},
  };
  CommanderRecord& commander = *state->Avatars.find(state->avatar);
  for (const Case& c : cases) {
    state->currentLevel = c.level;
    commander.experience = c.experience;
    commander.next_level = c.next_level;
    commander.hold_exp = c.hold;
    // Emitting the signal by hand gives exactly one tick, without waiting for the timer.
    game->get_node<engine::Timer>("CommanderExperience")->timeout.emit();
    EXPECT_EQ(commander.experience, c.experience_after) << c.level;
    EXPECT_EQ(commander.hold_exp, c.hold_after) << c.level;
  }
}

TEST_F(ShellTest, ShellClocksRunOnRealTime) {
  open_game();
  CommanderRecord& commander = *state->Avatars.find(state->avatar);
  commander.experience = 0;
  std::int64_t played = state->time_played;
  tree.set_time_scale(14);
  // Stay in the fight state so no switch resets the scale.
  state->game_state = "idle";
  // One minute, plus a little to be past the last tick. At a time scale of 14 a scaled timer would
  // have ticked 14 times and given 70 experience; the 5 and the 60 seconds show that both clocks
  // ignore the scale.
  run_for(60.05);
  EXPECT_EQ(commander.experience, Number(5));
  EXPECT_EQ(state->time_played - played, 60);
}

TEST_F(ShellTest, SaveGateHoldsEveryServerPostWhileASwitchCounts) {
  // A failed clock reply does not run the daily reset, which keeps it out of the requests counted
  // here.
  services.http().on("getUnixTime", ScriptedTransport::reply(500, ""));
  open_game();
  // The first switch, to the hub, starts a count as well. It has to run out before the test can
  // look at the next one.
  run_for(shell_layout::kSaveDelay + 0.2);  // the start-up switch's count ends in a post
  ASSERT_EQ(services.http().requests_to("updateUserInfo").size(), 1u);
  services.http().clear_requests();

  ASSERT_TRUE(ui::press(tree, std::string(kBottom) + "ShopButton"));
  // The autosave falls inside the new count: the clock is asked for at once, but the player's data
  // is held back.
  game->get_node<engine::Timer>("AutoSaveServer")->timeout.emit();
  step();
  EXPECT_EQ(services.http().requests_to("getUnixTime").size(), 1u);
  EXPECT_TRUE(services.http().requests_to("updateUserInfo").empty());

  // When the count ends there is one post, not two; the autosave that was held does not send a
  // second.
  run_for(shell_layout::kSaveDelay + 0.2);
  auto posts = services.http().requests_to("updateUserInfo");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_NE(posts[0].url.find("userId=player-1"), std::string::npos);
  EXPECT_TRUE(bodies_to("updateUserInfo")[0].is_dictionary());
  // The local save went first.
  EXPECT_TRUE(save(tree).load_play_data()->data.is_dictionary());
}

TEST_F(ShellTest, MessagesAreFetchedOnlyAfterASuccessfulSave) {
  // The single failing answer is used up by the first post, and later posts get the successful
  // one.
  services.http().on_once("updateUserInfo", ScriptedTransport::reply(500, "{}"));
  services.http().on("updateUserInfo", ScriptedTransport::reply(200, "{\"status\":1}"));
  open_game();
  run_for(shell_layout::kSaveDelay + 0.2);
  EXPECT_TRUE(services.http().requests_to("getMessages").empty());
  // The count has run out by now, so this save is not held back.
  game->save();
  step(2);
  auto fetches = services.http().requests_to("getMessages");
  ASSERT_EQ(fetches.size(), 1u);
  EXPECT_NE(fetches[0].url.find("getMessages?userId=player-1"), std::string::npos);
}

TEST_F(ShellTest, GemDropBanFrom201) {
  // 200 is the last amount allowed and 201 the first that bans. Each gets its own services and
  // tree, because a block and a request to quit would spill over into the next round.
  for (std::int64_t gems : {200, 201}) {
    engine::TestServices fresh;
    Global& player = set_up_shell_tree(fresh);
    PlayData record;
    record.id = kPlayerId;
    save(fresh.tree).save_play_data(record);
    Game& shell = open_game_scene(fresh.tree);
    fresh.step();
    // Set after a first frame, so the ban comes from the running shell and not from start-up.
    player.daily_gem_droped = gems;
    fresh.step();
    bool banned = gems > 200;
    EXPECT_EQ(player.is_blocked, banned) << gems;
    EXPECT_EQ(shell.player_ui()->banned()->visible, banned) << gems;
    // Steps of a tenth of a second: ten for each second of the delay, and two more to get past its
    // end.
    fresh.step(static_cast<int>(shell_layout::kCloseGameDelay * 10) + 2, 0.1);
    EXPECT_EQ(fresh.os().quit_requests(), banned ? 1 : 0) << gems;
    if (banned) {
      EXPECT_EQ(player.blocker_reason, "You have abused of a bug");
      EXPECT_EQ(shell.player_ui()->banned()->get_node<engine::Label>("Reason")->text, fresh.translation().tr("BANNED"));
      // A missing translation gives back the key itself, and then both sides of the comparison
      // above would be "BANNED". This line rules that out.
      EXPECT_NE(fresh.translation().tr("BANNED"), "BANNED");
      // The block reached the play-data file although the post was held by the save count.
      std::optional<PlayData> stored = save(fresh.tree).load_play_data();
      ASSERT_TRUE(stored);
      EXPECT_NE(engine::print_json(stored->data).find("You have abused of a bug"), std::string::npos);
    }
  }
}

TEST_F(ShellTest, AccountBlockClosesTheGameWithoutThePanel) {
  open_game();
  // Set directly, with the gem count untouched: the closing timer starts for any block, but the
  // panel belongs to the gem ban.
  state->is_blocked = true;
  step();
  EXPECT_FALSE(game->player_ui()->close_game()->is_stopped());
  EXPECT_FALSE(game->player_ui()->banned()->visible);
  run_for(shell_layout::kCloseGameDelay + 0.2);
  EXPECT_EQ(services.os().quit_requests(), 1);
}

// Keeps the values it is launched with instead of flying, so the test can read what the shell
// worked out. It joins "bullets" itself, since the shell clears bullets by that group.
class FakeBullet : public engine::Node, public LaunchedBullet {
 public:
  FakeBullet() : engine::Node("Bullet") { add_to_group("bullets"); }
  void launch(const BulletLaunch& values) override { launched = values; }
  BulletLaunch launched;
};

TEST_F(ShellTest, TowerShotsBecomeBulletsUnderTheShell) {
  open_game();
  tree.scenes().add("Scenes/Bullet", [] { return std::make_unique<FakeBullet>(); });
  auto* creep = tree.root()->add_child_new<engine::Node>("Creep");
  TowerShot shot;
  // The muzzle is at (100, 200) with no rotation.
  shot.muzzle = engine::Transform2D::from({100, 200}, 0, {1, 1});
  shot.speed = 300;
  shot.damage = 42;
  shot.tower_type = "fire";
  shot.attack_sprite = "fire_ball";
  // The target is passed on in the idle state alone; in the boss challenge the same shot must give
  // a bullet without one.
  shot.target = creep;
  for (const char* game_state : {"idle", "boss_challange"}) {
    state->game_state = game_state;
    game->_on_tower_shoot(shot);
    // The shell adds a new bullet as its last child, so the last one belongs to the shot just
    // made.
    auto* bullet = dynamic_cast<FakeBullet*>(game->get_child(game->child_count() - 1));
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->launched.target.get(), std::string(game_state) == "idle" ? creep : nullptr) << game_state;
    EXPECT_EQ(bullet->launched.damage, Number(42));
    EXPECT_EQ(bullet->launched.global_position.x, 100);
    // The y axis points down, so upward flight at speed 300 is -300, and the matching rotation is
    // minus a quarter turn.
    EXPECT_EQ(bullet->launched.velocity.y, -300);  // up the screen
    EXPECT_NEAR(bullet->launched.rotation, -M_PI / 2, 1e-9);
    EXPECT_EQ(bullet->launched.tower_type, "fire");
  }
  // Bullets from both rounds are still in the tree. They are checked before the next step, while
  // they are queued but not yet freed.
  game->new_map();
  for (engine::Node* bullet : tree.nodes_in_group("bullets")) EXPECT_TRUE(bullet->is_queued_for_deletion());
  step();
  EXPECT_EQ(screen_name(*game), "Main");
  EXPECT_EQ(state->game_state, "boss_challange");  // new_map leaves the state alone
}

}  // namespace
}  // namespace game
