// Gifts, server messages, promo codes and the shop's event tracking against scripted replies.

#include "engine/scene/node_ref.h"
#include "engine/scene/timer.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_rect.h"
#include "engine/ui/ui_testing.h"
#include "game/modes/hub_layout.h"
#include "game/shell/gift.h"
#include "game/shell/message_window.h"
#include "game/shell/promo_code.h"
#include "game/state/event_save.h"
#include "shell_fixture.h"

namespace game {
namespace {

using engine::ScriptedTransport;
namespace ui = engine::ui_testing;

// Builds a reply with a single gift. The id is pasted in without escaping, so it must hold no
// quotes or backslashes. The texts cover English, Portuguese and Spanish, which lets a test choose
// a language that has none.
std::string gift_body(const std::string& id, int type, int amount) {
  return R"({"data":[{"id":")" + id + R"(","amount":)" + std::to_string(amount) + R"(,"type":)" + std::to_string(type) +
         R"(,"createdAt":1700000000000,"en":"A present","pt":"Um presente","es":"Un regalo"}]})";
}

// Marks the daily quests as created, so that the start-up request for them does not mix with the
// scripted traffic of these tests.
class OnlineTest : public ShellTest {
 protected:
  OnlineTest() { quests(tree).daily.created = 1; }
};

// Follows one gift from the icon to the payment, the list of taken ids and the saved data, then
// starts a second run to show that the same id is not offered again.
TEST_F(OnlineTest, GiftIsPaidOncePerId) {
  // Scripted with on() and not on_once(), because the second run below must be offered the very
  // same gift.
  services.http().on("getGift", ScriptedTransport::reply(200, gift_body("g1", 1, 50)));
  open_game();
  step();
  auto* icon = tree.root()->get_node<engine::TextureButton>("Game/Gift/GiftIcon");
  ASSERT_TRUE(icon->visible);
  EXPECT_TRUE(game->get_node<engine::Control>("Gift/Effects")->visible);
  EXPECT_EQ(game->gift_id.get_string(""), "g1");
  ASSERT_TRUE(ui::press(icon));
  EXPECT_EQ(state->get_gems(), 50);
  EXPECT_EQ(state->daily_gem_droped, Number(0));  // a gift is no play drop
  EXPECT_FALSE(icon->visible);
  auto* window = game->get_node<GiftWindow>("Gift/GiftWindow");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->get_node<engine::Label>("Panel/CustomDesc")->text, "A present");
  ASSERT_EQ(state->gift_already_taken.size(), 1u);
  // The id has to be in the stored play data as well as in memory, or a restart would offer the
  // gift again.
  EXPECT_NE(engine::print_json(save(tree).load_play_data()->data).find("g1"), std::string::npos);

  // The next run with the same state shows no icon for that gift.
  game->queue_free();
  // The old Game must be gone before the next one opens, because the icon is then looked up by the
  // path Game/Gift/GiftIcon.
  step();
  open_game();
  step();
  EXPECT_FALSE(tree.root()->get_node<engine::TextureButton>("Game/Gift/GiftIcon")->visible);
}

// Every row checks all four resources, so a type that paid a second one by mistake would fail too.
// The Italian row has no text of its own in the reply and must fall back to the English one.
TEST_F(OnlineTest, GiftTypesPayTheirResource) {
  struct Case {
    int type;
    const char* language;
    std::int64_t gems, blood, gold, dragon_stone;
    const char* icon;
    const char* text;
  };
  const Case cases[] = {
      {1, "pt", 30, 0, 0, 0, "Sprites/UI/Shop/gem_1.png", "Um presente"},
      {2, "es", 0, 30, 0, 0, "Sprites/UI/Misc/blood.png", "Un regalo"},
      {3, "it", 0, 0, 30, 0, "Sprites/UI/Shop/gold_1.png", "A present"},
      {4, "en", 0, 0, 0, 30, "Sprites/UI/Misc/dragon_stone.png", "A present"},
  };
  for (const Case& c : cases) {
    engine::TestServices fresh;
    Global& player = set_up_shell_tree(fresh);
    player.options.language = c.language;
    fresh.http().on("getGift", ScriptedTransport::reply(200, gift_body("gift-" + std::to_string(c.type), c.type, 30)));
    Game& shell = open_game_scene(fresh.tree);
    fresh.step(2);
    ASSERT_TRUE(ui::press(shell.get_node<engine::TextureButton>("Gift/GiftIcon"))) << c.type;
    EXPECT_EQ(player.get_gems(), c.gems) << c.type;
    EXPECT_EQ(player.get_blood(), c.blood) << c.type;
    EXPECT_EQ(player.get_gold(), c.gold) << c.type;
    EXPECT_EQ(player.get_dragon_stone(), c.dragon_stone) << c.type;
    auto* window = shell.get_node<GiftWindow>("Gift/GiftWindow");
    EXPECT_EQ(window->get_node<engine::TextureRect>("Panel/Gem")->texture, c.icon) << c.type;
    EXPECT_EQ(window->get_node<engine::Label>("Panel/CustomDesc")->text, c.text) << c.type;
  }
}

// A taken id and three replies without a usable gift all end the same way, with the icon hidden.
TEST_F(OnlineTest, TakenOrMissingGiftShowsNothing) {
  state->gift_already_taken.push_back(engine::Variant("g1"));
  services.http().on_once("getGift", ScriptedTransport::reply(200, gift_body("g1", 1, 50)));
  open_game();
  step();
  EXPECT_FALSE(game->get_node<engine::Control>("Gift/GiftIcon")->visible);
  // An empty list, a body that is not JSON, and a gift that has an amount but no id.
  for (const char* body : {R"({"data":[]})", "not json", R"({"data":[{"amount":5}]})"}) {
    services.http().on_once("getGift", ScriptedTransport::reply(200, body));
    // Asks again on the same node, so each body meets a Gift that has already handled earlier
    // replies. The two steps let the reply arrive before the icon is checked.
    game->get_node<Gift>("Gift")->request_gift();
    step(2);
    EXPECT_FALSE(game->get_node<engine::Control>("Gift/GiftIcon")->visible) << body;
  }
}

// The recipient is either a player id or the word "all". Everything else keeps its default, so a
// message made here asks for no adjustment unless the test sets one.
backend::ServerMessage message_to(std::string id, std::string to) {
  backend::ServerMessage message;
  message.id = engine::Variant(std::move(id));
  message.deliverTo = std::move(to);
  message.message = "Hello";
  return message;
}

// The first message in list order that is meant for this player and not yet read wins. m1 is for
// someone else, so m2 is picked; once m2 is read, m3 follows; with both read the result is null,
// not an old message.
TEST_F(OnlineTest, MessageSelection) {
  std::vector<backend::ServerMessage> messages = {message_to("m1", "someone-else"), message_to("m2", "all"),
                                                  message_to("m3", kPlayerId)};
  engine::VariantArray read;
  EXPECT_EQ(pick_message(messages, kPlayerId, read)->id.get_string(""), "m2");
  read.push_back(engine::Variant("m2"));
  EXPECT_EQ(pick_message(messages, kPlayerId, read)->id.get_string(""), "m3");
  read.push_back(engine::Variant("m3"));
  EXPECT_EQ(pick_message(messages, kPlayerId, read), nullptr);
  // Without a player id only messages to everyone count.
  EXPECT_EQ(pick_message({message_to("m4", "")}, "", {}), nullptr);
}

// Gold, and the block too, change only when the message is personal and need_adjust is set. 100 -
// 500 gives -400: the balance is not held at zero. A message to all leaves the player unblocked
// even with both flags set.
TEST_F(OnlineTest, MessageAdjustments) {
  struct Case {
    const char* name;
    const char* to;
    bool need_adjust;
    bool blocked;
    std::int64_t gold_after;
    bool blocked_after;
  };
  const Case cases[] = {
      {"to all adjusts nothing", "all", true, true, 100, false},
      {"personal lowers gold below zero", kPlayerId, true, false, -400, false},
      {"personal without adjustment", kPlayerId, false, true, 100, false},
      {"personal block", kPlayerId, true, true, -400, true},
  };
  for (const Case& c : cases) {
    engine::TestServices fresh;
    install_game(fresh.tree);
    Global& player = global(fresh.tree);
    player.player_resources.gold = encrypt(100);
    backend::ServerMessage message = message_to("m1", c.to);
    message.need_adjust = c.need_adjust;
    message.gold = -500;
    message.is_blocked = c.blocked;
    message.blocked_reason = "cheating";
    apply_message(player, message);
    EXPECT_EQ(player.get_gold(), c.gold_after) << c.name;
    EXPECT_EQ(player.is_blocked, c.blocked_after) << c.name;
    // The message counts as read in each case, also when it adjusted nothing.
    EXPECT_EQ(player.messages_read.size(), 1u) << c.name;
  }
}

// Both messages in the reply suit this player, so it is the limit of one per run, not the
// selection, that keeps the second from showing.
TEST_F(OnlineTest, OneMessagePerRunMarkedReadWhenOpened) {
  services.http().on("updateUserInfo", ScriptedTransport::reply(200, "{\"status\":1}"));
  services.http().on("getMessages", ScriptedTransport::reply(200, R"({"data":[
      {"id":"m1","message":"First","deliverTo":"all"},{"id":"m2","message":"Second","deliverTo":"player-1",
       "need_adjust":true,"gem":25}]})"));
  open_game();
  run_for(4);
  auto* message = game->get_node<Message>("Message");
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->get_node<engine::Label>("Message/Message")->text, "First");
  // Another save with its reply is a chance for the second message to appear. The count below must
  // still find one window.
  game->save();
  step(3);
  EXPECT_EQ(tree.nodes_in_group("game").size(), 1u);
  int windows = 0;
  for (engine::Node* child : game->children()) windows += child->name() == "Message" ? 1 : 0;
  EXPECT_EQ(windows, 1);
  EXPECT_TRUE(state->messages_read.empty());  // not read until its icon is pressed
  ASSERT_TRUE(ui::press(message->icon()));
  EXPECT_TRUE(message->panel()->visible);
  ASSERT_TRUE(ui::press(message->icon()));
  // Two presses on the icon must leave one entry, not one for each press.
  EXPECT_EQ(state->messages_read.size(), 1u);
}

// The icons stand clear of the hub's card and buttons and show only on the hub; the open message
// closes from its own panel.
TEST_F(OnlineTest, TheMessageClosesFromItsPanelAndTheIconsKeepClearOfTheHub) {
  services.http().on("updateUserInfo", ScriptedTransport::reply(200, "{\"status\":1}"));
  services.http().on("getMessages", ScriptedTransport::reply(200, R"({"data":[{"id":"m1","message":"Hi","deliverTo":"all"}]})"));
  services.http().on("getGift", ScriptedTransport::reply(200, gift_body("g1", 1, 50)));
  open_game();
  run_for(4);
  auto* message = game->get_node<Message>("Message");
  ASSERT_NE(message, nullptr);
  auto* gift = game->get_node<engine::Control>("Gift/GiftIcon");
  ASSERT_TRUE(gift->visible);
  // The rectangles are apart when one lies wholly to one side of the other, and touching edges
  // count as apart: with a box from 100 to 150, an icon starting at x = 150 is clear. The full
  // ::game::ui name is needed because plain ui means the testing helpers in this file.
  const auto clear_of = [](const engine::Control& icon, ::game::ui::Box box) {
    const engine::Rect2 rect = icon.global_rect();
    return rect.position.x >= box.x + box.width || rect.position.x + rect.size.x <= box.x ||
           rect.position.y >= box.y + box.height || rect.position.y + rect.size.y <= box.y;
  };
  // The cast gives all three entries one pointer type, which a braced list in a range-for needs.
  for (const engine::Control* icon : {static_cast<engine::Control*>(message->icon()), gift,
                                      message->get_node<engine::Control>("Close")}) {
    for (::game::ui::Box covered : {hub_layout::kCard, hub_layout::kCommandersButton, hub_layout::kChangeNameButton,
                            hub_layout::kMystic, hub_layout::kRankButton, hub_layout::kOverallButton})
      EXPECT_TRUE(clear_of(*icon, covered)) << icon->name() << " covers the hub";
  }
  ASSERT_TRUE(engine::ui_testing::press(tree, "Game/PlayerUi/Control/Bottom/OptionsButton"));
  step();
  EXPECT_FALSE(message->is_visible_in_tree()) << "off the hub, the Quests screen's own X stays free";
  EXPECT_FALSE(gift->is_visible_in_tree());
  ASSERT_TRUE(engine::ui_testing::press(tree, "Game/PlayerUi/Control/Bottom/MainButton"));
  step();
  ASSERT_TRUE(ui::press(message->icon()));
  ASSERT_TRUE(message->panel()->visible);
  EXPECT_EQ(message->panel_close()->text, "Close");
  // Closing frees the message, so the raw pointer must not be used after the step; this reference
  // can still be tested.
  engine::NodeRef<Message> shown(message);
  ASSERT_TRUE(ui::press(message->panel_close()));
  step();
  EXPECT_FALSE(shown);
  EXPECT_EQ(state->messages_read.size(), 1u);
}

// The promo code window is added straight under the root, so these tests need no open Game.
class PromoCodeTest : public OnlineTest {
 protected:
  PromoCode* open_window() {
    auto* window = tree.root()->add_child_new<PromoCode>();
    step();
    return window;
  }
  // set_text() is followed by an explicit text_changed, so the window reacts as it would to
  // typing; the button is disabled when the window opens. A failed ASSERT in here leaves just this
  // helper, and the calling test goes on.
  void redeem(PromoCode* window, const std::string& code) {
    window->code_field()->set_text(code);
    window->code_field()->text_changed.emit(code);
    ASSERT_TRUE(ui::press(window->redeem()));
  }
};

TEST_F(PromoCodeTest, ValidCodeIsSentAndStoredInUpperCase) {
  services.http().on("getPromoCode", ScriptedTransport::reply(200, R"([{"isValid":true,"gems":40}])"));
  PromoCode* window = open_window();
  EXPECT_TRUE(window->redeem()->disabled);
  redeem(window, "spring24");
  // The request is on record as soon as the button is pressed, while the gems arrive with the
  // reply in the next step.
  auto sent = services.http().requests_to("getPromoCode");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].url.find("promoCode=SPRING24"), std::string::npos);
  step();
  EXPECT_EQ(state->get_gems(), 40);
  EXPECT_EQ(state->promo_code_taken, std::vector<std::string>{"SPRING24"});
  EXPECT_TRUE(window->get_node<engine::Control>("Gift")->visible);
  EXPECT_EQ(window->get_node<engine::Label>("Gift/Quantity")->text, "40");

  // Taken: answered without asking the back end. A leading space makes another code.
  window->queue_free();
  // The step inside open_window() also removes the old window queued just above.
  window = open_window();
  // Clears the first request from the record, so that the counts below concern the second window
  // alone.
  services.http().clear_requests();
  redeem(window, "Spring24");
  EXPECT_TRUE(window->get_node<engine::Control>("Panel/Taken")->visible);
  EXPECT_TRUE(services.http().requests_to("getPromoCode").empty());
  redeem(window, " spring24");
  EXPECT_EQ(services.http().requests_to("getPromoCode").size(), 1u);
  EXPECT_NE(services.http().requests_to("getPromoCode")[0].url.find("promoCode=%20SPRING24"), std::string::npos);
}

// A refused code pays nothing even though its reply names 40 gems. The failed request that follows
// must also take away the earlier "invalid" notice and enable the button again, so the player can
// retry.
TEST_F(PromoCodeTest, RefusedOrFailedReplies) {
  PromoCode* window = open_window();
  services.http().on_once("getPromoCode", ScriptedTransport::reply(200, R"([{"isValid":false,"gems":40}])"));
  redeem(window, "nope");
  step();
  EXPECT_TRUE(window->get_node<engine::Control>("Panel/Invalid")->visible);
  services.http().on_once("getPromoCode", ScriptedTransport::reply(500, "oops"));
  redeem(window, "later");
  step();
  EXPECT_FALSE(window->get_node<engine::Control>("Panel/Invalid")->visible);
  EXPECT_FALSE(window->get_node<engine::Control>("Panel/Loading")->visible);
  EXPECT_FALSE(window->redeem()->disabled);
  EXPECT_EQ(state->get_gems(), 0);
  EXPECT_TRUE(state->promo_code_taken.empty());
}

// The reply is held back while the field changes. The code stored as taken must be the one that
// was sent, not the one in the field when the answer arrives; otherwise FIRST could be redeemed
// again.
TEST_F(PromoCodeTest, CodeCheckedIsTheCodeMarkedTaken) {
  services.http().hold();
  services.http().on("getPromoCode", ScriptedTransport::reply(200, R"([{"isValid":true,"gems":10}])"));
  PromoCode* window = open_window();
  redeem(window, "first");
  window->code_field()->set_text("second");
  services.http().release();
  step(2);
  EXPECT_EQ(state->promo_code_taken, std::vector<std::string>{"FIRST"});
}

// Every code is different and refused, so the number of presses alone closes the window.
TEST_F(PromoCodeTest, EleventhPressClosesTheWindow) {
  services.http().on("getPromoCode", ScriptedTransport::reply(200, R"([{"isValid":false}])"));
  PromoCode* window = open_window();
  engine::NodeRef<PromoCode> ref(window);
  for (int press = 1; press <= PromoCode::kMaxPresses; ++press) {
    redeem(window, "x" + std::to_string(press));
    step(2);
  }
  // An ASSERT and not an EXPECT, because the next line uses the raw window pointer, which must
  // still be alive.
  ASSERT_TRUE(ref) << "ten presses are still allowed";
  redeem(window, "x11");
  step(2);
  EXPECT_FALSE(ref);
}

class TrackingTest : public OnlineTest {
 protected:
  // Each call opens a game, so a test calls this once and keeps the reference.
  EventSave& tracker() {
    open_game();
    return *tree.first_in_group<Game>("game")->get_node<EventSave>("EventSave");
  }
};

TEST_F(TrackingTest, BodiesCarryRarityOnlyWhenGiven) {
  EventSave& events = tracker();
  // Set after the game has opened: the body has to carry the values at the time it is prepared.
  state->currentLevel = 12;
  state->player_name = "Ana";
  // The time in the body is local. With no offset it equals the UTC time of the test clock,
  // 22:13:20.
  services.clock().set_utc_offset(0);
  engine::Variant box = events.prepare_data_to_event_shop_items(1, 100, std::nullopt);
  engine::Variant card = events.prepare_data_to_event_shop_items(1, 300, "legendary");
  // Dereferences the result of find(), so it suits only keys that must be present.
  auto part = [](const engine::Variant& body, const char* key) { return *body.dictionary_ptr()->find(key); };
  // Compares the whole printed text, so a rarity key with a null value would fail: without a
  // rarity the key has to be absent.
  EXPECT_EQ(engine::print_json(part(box, "data")), R"({"amount":1,"gem_spent":100})");
  EXPECT_EQ(engine::print_json(part(card, "data")), R"({"amount":1,"gem_spent":300,"rarity":"legendary"})");
  EXPECT_EQ(engine::print_json(part(box, "timestamp")), R"({"time":"22:13:20","date":"14/11/2023"})");
  engine::Variant info = part(box, "additionalInfo");
  EXPECT_EQ(part(info, "endlessDungeonLevel").get_int(0), 12);
  EXPECT_EQ(part(info, "totalOwnCards").get_int(-1), 1);  // the first creep
  EXPECT_EQ(part(info, "pvpScore").get_int(0), 500);
  EXPECT_EQ(part(info, "player_name").get_string(""), "Ana");
}

TEST_F(TrackingTest, TimestampHasNoLeadingZeros) {
  engine::DateTime local;
  local.year = 2020;
  local.month = 2;
  local.day = 3;
  local.hour = 9;
  local.minute = 5;
  local.second = 7;
  EXPECT_EQ(engine::print_json(text_timestamp(local)), R"({"time":"9:5:7","date":"3/2/2020"})");
}

// The flag goes up as soon as the post is made and comes down when the reply is handled, so it
// marks the time in between.
TEST_F(TrackingTest, PostQueryOrderAndTheFlag) {
  EventSave& events = tracker();
  services.http().on_once("saveTrackEvent", ScriptedTransport::reply(200, "{}"));
  events.save("shop_card", events.prepare_data_to_event_shop_items(1, 300, "rare"));
  EXPECT_TRUE(state->track_event_state);
  auto posts = services.http().requests_to("saveTrackEvent");
  ASSERT_EQ(posts.size(), 1u);
  std::string url = posts[0].url;
  std::size_t uuid = url.find("?uuid="), user = url.find("&userId=player-1"), type = url.find("&eventType=shop_card");
  // The check for npos has to come first: npos is the largest value, so a missing eventType would
  // still pass the order test below.
  EXPECT_TRUE(uuid != std::string::npos && user != std::string::npos && type != std::string::npos);
  EXPECT_TRUE(uuid < user && user < type);
  EXPECT_EQ(posts[0].method, engine::HttpMethod::Post);
  EXPECT_NE(posts[0].body.find("\"rarity\":\"rare\""), std::string::npos);
  step();
  EXPECT_FALSE(state->track_event_state);
}

// There are two ways to lose an event: an error reply, and no reply at all. Both must lower the
// flag, or it would stay up for good.
TEST_F(TrackingTest, FailedOrLostPostsDoNotLockTheShop) {
  EventSave& events = tracker();
  services.http().on_once("saveTrackEvent", ScriptedTransport::reply(500, "{}"));
  events.save("shop_gold", events.prepare_data_to_event_shop_items(1000, 50, std::nullopt));
  step();
  EXPECT_FALSE(state->track_event_state);

  services.http().hold();
  events.save("shop_totem", events.prepare_data_to_event_shop_items(3, 200, std::nullopt));
  // One second before the limit the flag must still be up. The 1.5 seconds after that pass the
  // limit by half a second, and the post must then no longer count as in flight.
  run_for(EventSave::kPostTimeout - 1);
  EXPECT_TRUE(state->track_event_state);
  run_for(1.5);
  EXPECT_FALSE(state->track_event_state);
  EXPECT_EQ(events.posts_in_flight(), 0);
}

}  // namespace
}  // namespace game
