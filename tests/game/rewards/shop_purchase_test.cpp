// What a confirmed shop purchase grants and reports: every kind of pack with its tracking body,
// gold packs by level, the price at the balance, short gems and a full box stock.

#include <gtest/gtest.h>

#include "game/rewards/shop_packs.h"
#include "game/rewards/shop_purchase.h"
#include "game/state/event_save.h"
#include "game/state/quests.h"
#include "tests/game/game_tree_fixture.h"

namespace game {
namespace {

// Grants shop purchases without the shop screen: a pack is looked up by view and slot, turned into
// confirmation props and handed to grant_shop_purchase with an event tracker. The tests then
// compare the player's goods and gems with the request the tracker sent. A granted purchase takes
// the price, adds the goods and posts one event, while a refused one does none of these. Gems must
// be received before buying, since the balance decides the outcome.
class ShopPurchaseTest : public GameTreeTest {
 protected:
  ShopPurchaseTest() {
    write_play_data("player-1", "");
    tracker = tree.root()->add_child_new<EventSave>();
    services.http().on("saveTrackEvent", engine::ScriptedTransport::reply(200, "{}"));
  }

  // Gold amounts depend on the level, so the props are built from currentLevel at the moment of
  // buying. The view and slot must name an existing pack, as the lookup result is dereferenced
  // directly.
  PurchaseOutcome buy(std::string_view view, std::string_view slot) {
    return grant_shop_purchase(tree, confirmation_props(*shop_pack(view, slot), state->currentLevel), tracker);
  }

  EventSave* tracker = nullptr;
};

TEST_F(ShopPurchaseTest, EachKindGrantsItsGoodsAndReportsItsEvent) {
  struct Case {
    std::string_view view, slot;
    std::string event_type;
    std::string data;  // the "data" part of the tracking body
  };
  const Case cases[] = {
      {"Gold", "small", "shop_gold", R"({"amount":6666,"gem_spent":30})"},
      {"Chest", "medium", "shop_lucky_boxes", R"({"amount":1,"gem_spent":50})"},
      {"Fast", "big", "shop_ff", R"({"amount":350,"gem_spent":320,"rarity":"rare"})"},
      {"Cards", "huge", "shop_card", R"({"amount":1,"gem_spent":370,"rarity":"legendary"})"},
      {"Totem", "medium", "shop_totem", R"({"amount":3,"gem_spent":75})"},
  };
  for (const Case& c : cases) {
    // Each case has its own services and player, so the balance starts at exactly 1000 and the one
    // posted event can only come from this purchase.
    engine::TestServices fresh;
    install_singletons(fresh.tree);
    Global& player = global(fresh.tree);
    // The saved record supplies the id that the event's address must carry as userId.
    PlayData record;
    record.id = "player-1";
    save(fresh.tree).save_play_data(record);
    auto* events = fresh.tree.root()->add_child_new<EventSave>();
    player.receive_gems(1000, true);
    const ShopPack& pack = *shop_pack(c.view, c.slot);
    PurchaseOutcome outcome = grant_shop_purchase(fresh.tree, confirmation_props(pack, 1), events);
    EXPECT_TRUE(outcome.granted) << c.event_type;
    EXPECT_EQ(player.get_gems(), 1000 - pack.price) << c.event_type;
    auto posts = fresh.http().requests_to("saveTrackEvent");
    ASSERT_EQ(posts.size(), 1u) << c.event_type;
    EXPECT_NE(posts[0].url.find("eventType=" + c.event_type), std::string::npos) << posts[0].url;
    EXPECT_NE(posts[0].url.find("userId=player-1"), std::string::npos);
    // Only the "data" part is matched, so the other fields of the body may change without breaking
    // this case.
    EXPECT_NE(posts[0].body.find("\"data\":" + c.data), std::string::npos) << posts[0].body;
    // The in-flight flag is still up right after the purchase; the shop holds its packs back while
    // it is set.
    EXPECT_TRUE(player.track_event_state);
  }
}

TEST_F(ShopPurchaseTest, GoodsOfEachKind) {
  state->receive_gems(5000, true);
  EXPECT_TRUE(buy("Chest", "big").granted);
  EXPECT_EQ(state->get_chest("rare"), 1);
  EXPECT_TRUE(buy("Fast", "huge").granted);
  EXPECT_EQ(state->fast_forward.quantity, 500);

  // The small pack serves the cyan totem alone: 3 days and one level up. Red keeps a quantity of 0
  // and no date.
  EXPECT_TRUE(buy("Totem", "small").granted);
  EXPECT_EQ(state->totems.find("cyan")->quantity, 3);
  EXPECT_EQ(state->totems.find("cyan")->level, 2);
  EXPECT_EQ(state->totems.find("red")->quantity, 0);
  EXPECT_FALSE(state->totems.find("red")->last_consume_date);
  // The huge pack gives each colour 3 more and raises its level by one. Cyan therefore reaches 6
  // and level 3, while red and green stand at 3 and level 2.
  EXPECT_TRUE(buy("Totem", "huge").granted);
  // The consume date is kept in UTC, so it is compared with the test clock's UTC time and not with
  // local time.
  const engine::DateTime utc = services.clock().utc_datetime();
  for (std::string_view colour : {"red", "cyan", "green"}) {
    const TotemState& totem = *state->totems.find(colour);
    EXPECT_EQ(totem.quantity, colour == "cyan" ? 6 : 3) << colour;
    EXPECT_EQ(totem.level, colour == "cyan" ? 3 : 2) << colour;
    ASSERT_TRUE(totem.last_consume_date);
    EXPECT_EQ(totem.last_consume_date->year, utc.year);
    EXPECT_EQ(totem.last_consume_date->hour, utc.hour);
  }

  // Gold bought with gems is shop income and moves the gold quest.
  EXPECT_TRUE(buy("Gold", "huge").granted);
  EXPECT_EQ(state->get_gold(), 80000);
  EXPECT_EQ(state->track.find("gold")->shop, 80000);
  EXPECT_EQ(quests(tree).daily.quests.find("collect_golds")->current, 80000);
}

TEST_F(ShopPurchaseTest, GoldPacksFollowTheLevel) {
  const std::int64_t level_1[] = {6666, 20500, 38333, 80000};
  // The fraction is dropped after the level is applied, not before. Ten times the level 1 figure
  // of 6666 would be 66660, but the pack pays 66666.
  const std::int64_t level_10[] = {66666, 205000, 383333, 800000};
  const std::string_view slots[] = {"small", "medium", "big", "huge"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(pack_quantity(*shop_pack("Gold", slots[i]), 1), level_1[i]);
    EXPECT_EQ(pack_quantity(*shop_pack("Gold", slots[i]), 10), level_10[i]);
  }
}

TEST_F(ShopPurchaseTest, ANewCreepIsOwnedAndCountedInTheEvent) {
  // With no common creep owned, whichever card the small pack draws is certain to be a new one.
  for (CreepRecord* creep : state->card_common) creep->own = false;
  std::int64_t owned = 0;
  // Counted after the common creeps were cleared and before the purchase, across all rarities, to
  // give the base for the event's total.
  for (const CreepRecord& creep : state->Units) owned += creep.own;
  state->receive_gems(2, true);
  PurchaseOutcome outcome = buy("Cards", "small");
  ASSERT_TRUE(outcome.card_id);
  const CreepRecord& drawn = *state->Units.find(*outcome.card_id);
  EXPECT_EQ(drawn.rarity, "common");
  EXPECT_TRUE(drawn.own);
  EXPECT_EQ(decrypt(drawn.quantity), 1);
  EXPECT_EQ(state->get_gems(), 0);  // a price equal to the balance is enough
  const std::string body = services.http().requests_to("saveTrackEvent").at(0).body;
  // The total includes the card just drawn, so the grant has to come before the event body is put
  // together.
  EXPECT_NE(body.find("\"totalOwnCards\":" + std::to_string(owned + 1)), std::string::npos) << body;

  state->receive_gems(2, true);
  outcome = buy("Cards", "small");
  // The second draw may repeat the first card or bring another one. A repeat raises its quantity
  // to 2; a different card starts at 1.
  EXPECT_EQ(decrypt(state->Units.find(*outcome.card_id)->quantity), *outcome.card_id == drawn.id ? 2 : 1);
}

TEST_F(ShopPurchaseTest, ShortGemsOrAFullStockChangeNothing) {
  // One gem short of the price of 30.
  state->receive_gems(29, true);
  EXPECT_FALSE(buy("Gold", "small").granted);
  EXPECT_EQ(state->get_gold(), 0);
  EXPECT_EQ(state->get_gems(), 29);

  // Five boxes fill the stock. The 29 gems would cover this pack, so the refusal comes from the
  // full stock.
  for (int i = 0; i < 5; ++i) state->add_new_chest("common");
  EXPECT_FALSE(buy("Chest", "small").granted);
  EXPECT_EQ(state->get_gems(), 29);
  EXPECT_EQ(state->get_chest("common"), 5);

  // The price is set to 1 so that the balance suffices and only the unknown item name can cause
  // the refusal.
  ConfirmationProps unknown = confirmation_props(*shop_pack("Gold", "small"), 1);
  unknown.item = "castle";
  unknown.gem_amount = 1;
  EXPECT_FALSE(grant_shop_purchase(tree, unknown, tracker).granted);
  EXPECT_EQ(state->get_gems(), 29);
  // None of the three refusals has posted an event.
  EXPECT_TRUE(services.http().requests_to("saveTrackEvent").empty());
}

}  // namespace
}  // namespace game
