// The free deals and `admob`: countdowns, what each deal pays, and the video cycle against the
// scripted ads service (watched, closed early, no deal asking, failed loads, lost connection).

#include <gtest/gtest.h>

#include <algorithm>

#include "game/boot/install_game.h"
#include "game/rewards/admob.h"
#include "game/rewards/free_deals.h"
#include "game/state/quests.h"
#include "tests/game/game_tree_fixture.h"

namespace game {
namespace {

// Tests the free deals twice over: first the countdown and the payout called directly on a
// player's state, then the whole video cycle through `admob` and the scripted ads service. In the
// cycle a press sets one flag in `rewarded_video`, the service's notices arrive on a later frame,
// and a watched video pays the deal whose flag is set. Both parts read results from the player's
// balances and the `daily_free` slots, whose `startedAt` begins the hour. Order matters in the ads
// tests: settings come before `start()`, and frames must be stepped between a press and its
// payment.
TEST(FreeDealCountdown, MinutesAndSecondsZeroPadded) {
  // A full hour stays in minutes, so 3600 reads "60:00" with no hours part; 61 splits into 1
  // minute and 1 second. A negative rest counts as zero.
  const std::pair<std::int64_t, std::string> cases[] = {
      {3600, "60:00"}, {3599, "59:59"}, {61, "01:01"}, {59, "00:59"}, {0, "00:00"}, {-5, "00:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(get_formated_time_left(seconds), text) << seconds;

  // The rest is 3600 less the time since `startedAt`: at 1000 + 3600 - 59 = 4541, 59 seconds are
  // left, and at 4600 none.
  FreeDealSlot slot;
  slot.startedAt = 1000;
  EXPECT_EQ(free_deal_time_left(slot, 1000), 3600);
  EXPECT_EQ(free_deal_time_left(slot, 1000 + 3600 - 59), 59);
  EXPECT_EQ(free_deal_time_left(slot, 1000 + 3600), 0);
}

class FreeDealsTest : public GameTreeTest {
 protected:
  // A fixed time in whole seconds, the unit the slots use; it does not advance as frames are
  // stepped.
  std::int64_t now() const { return static_cast<std::int64_t>(engine::TestServices::kStartTime); }
  // The result of `find` is dereferenced unchecked, so the key must be one that `daily_free`
  // holds.
  const FreeDealSlot& slot(std::string_view key) { return *state->daily_free.find(key); }
};

TEST_F(FreeDealsTest, EachDealPaysItsGoodsAndRestartsItsHour) {
  struct Case {
    std::int64_t level;
    std::string_view deal;
    std::int64_t gold, boxes, gems, blood;
  };
  // Gold and blood grow in step with the level: 380 * 50 = 19000 and 12 * 50 = 600. The box and
  // gem deals are checked at level 1.
  const Case cases[] = {{1, "small", 380, 0, 0, 0},  {1, "medium", 0, 1, 0, 0}, {1, "big", 0, 0, 2, 0},
                        {1, "huge", 0, 0, 0, 12},   {50, "small", 19000, 0, 0, 0}, {50, "huge", 0, 0, 0, 600}};
  for (const Case& c : cases) {
    // Each case gets its own services and player, so every balance starts from nothing and the
    // comparisons measure this one payment.
    engine::TestServices fresh;
    install_singletons(fresh.tree);
    Global& player = global(fresh.tree);
    player.currentLevel = c.level;
    const FreeDeal& deal = *free_deal(c.deal);
    pay_free_deal(player, deal, 5000);
    EXPECT_EQ(player.get_gold(), c.gold) << c.deal;
    EXPECT_EQ(player.get_chest("uncommon"), c.boxes) << c.deal;
    EXPECT_EQ(player.get_gems(), c.gems) << c.deal;
    EXPECT_EQ(player.get_blood(), c.blood) << c.deal;
    // The deal names its slot through `daily_slot`. The time handed to `pay_free_deal` must come
    // back as the start of the new hour.
    const FreeDealSlot& restarted = *player.daily_free.find(deal.daily_slot);
    EXPECT_EQ(restarted.startedAt, 5000);
    EXPECT_FALSE(restarted.available);
  }
}

TEST_F(FreeDealsTest, DropsCountAsPlayIncome) {
  pay_free_deal(*state, *free_deal("small"), now());
  pay_free_deal(*state, *free_deal("big"), now());
  pay_free_deal(*state, *free_deal("huge"), now());
  // The same 380 gold must show up in two separate tallies, the daily quest and the drop track.
  // Gems are checked in a counter of their own.
  EXPECT_EQ(quests(tree).daily.quests.find("collect_golds")->current, 380);
  EXPECT_EQ(state->track.find("gold")->drop, 380);
  EXPECT_EQ(state->track.find("blood")->drop, 12);
  EXPECT_EQ(state->daily_gem_droped, 2);
}

TEST_F(FreeDealsTest, TheBoxDealWithFiveHeldAddsNothingButRestarts) {
  // Five boxes is the full stock, so the deal's box finds no room, yet the hour is still spent.
  for (int i = 0; i < 5; ++i) state->add_new_chest("uncommon");
  // Ten seconds past `now()` makes this payment's time distinct from the fixture's usual one.
  pay_free_deal(*state, *free_deal("medium"), now() + 10);
  EXPECT_EQ(state->get_chest("uncommon"), 5);
  EXPECT_EQ(slot("two").startedAt, now() + 10);
}

// The ads settings are read when `admob` starts, so they are set before the game is installed.
class AdmobTest : public ::testing::Test {
 protected:
  // Each unit gets its own name, so the call log shows which setting went into which call.
  AdmobTest() {
    services.settings().set(engine::setting::kAdBannerId, "banner-unit");
    services.settings().set(engine::setting::kAdRewardedId, "video-unit");
    services.settings().set(engine::setting::kAdInterstitialId, "interstitial-unit");
  }

  // Leaves `state` and `admob` set; both are null before this, so a test touches them only
  // afterwards. The single frame is enough for the answer to a successful first load to arrive.
  Admob& start() {
    install_game(services.tree);
    state = &global(services.tree);
    admob = find_admob(&services.tree);
    step();
    return *admob;
  }

  void step(int frames = 1) { services.step(frames); }
  // Runs in frames of a tenth of a second; the 0.5 rounds to the nearest frame, so 1.5 seconds
  // becomes 15 frames.
  void run_for(double seconds) { services.step(static_cast<int>(seconds * 10 + 0.5), 0.1); }
  std::int64_t now() const { return static_cast<std::int64_t>(engine::TestServices::kStartTime); }
  const FreeDealSlot& slot(std::string_view key) { return *state->daily_free.find(key); }

  // A deal button's press: the flags cleared, the video asked for, the deal's flag set.
  bool press_deal(bool RewardedVideoFlags::*flag) {
    // Clearing first leaves a single deal asking after each press. The flag may be set after the
    // show request because the reward notice does not come within the same call, and it is set
    // even when no video was shown.
    reset_rewarded_video(state->rewarded_video);
    bool shown = admob->show_reward_video();
    state->rewarded_video.*flag = true;
    return shown;
  }

  std::size_t video_loads() {
    // Matches the whole log entry, so the unit name here has to stay the same as the one set in
    // the constructor.
    const auto& calls = services.ads().calls();
    return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), "load_rewarded_video video-unit"));
  }

  engine::ScriptedAds& ads() { return services.ads(); }
  engine::TestServices services;
  Global* state = nullptr;
  Admob* admob = nullptr;
};

TEST_F(AdmobTest, StartsWithTheLiveSettingAndHidesTheBanner) {
  services.settings().set(engine::setting::kAdsLive, true);
  start();
  // The whole log is compared, which fixes the order too: set up, load the banner, load the video,
  // hide the banner.
  EXPECT_EQ(ads().calls(), (std::vector<std::string>{"initialise live=true", "load_banner banner-unit top=false",
                                                     "load_rewarded_video video-unit", "hide_banner"}));
  EXPECT_FALSE(ads().banner_visible());
  EXPECT_TRUE(admob->video_ready());
}

TEST_F(AdmobTest, AWatchedVideoPaysTheDealThatAskedOnceAndLoadsTheNext) {
  start();
  // Set by hand, so that finding it false later proves the payment cleared it.
  state->daily_free.find("two")->available = true;
  EXPECT_TRUE(press_deal(&RewardedVideoFlags::medium));
  // A second press before any frame: the video is on its way; no second show, nothing more to pay.
  EXPECT_TRUE(press_deal(&RewardedVideoFlags::medium));
  // Both presses return true, so only the log can tell that a single show was requested.
  EXPECT_EQ(std::count(ads().calls().begin(), ads().calls().end(), "show_rewarded_video"), 1);
  EXPECT_EQ(state->get_chest("uncommon"), 0);  // notices come on a later frame
  step(3);
  EXPECT_EQ(state->get_chest("uncommon"), 1);
  EXPECT_EQ(slot("two").startedAt, now());
  EXPECT_FALSE(slot("two").available);
  EXPECT_FALSE(state->rewarded_video.medium);
  // One load at the start and one after the watched video.
  EXPECT_EQ(video_loads(), 2u);
  EXPECT_TRUE(admob->video_ready());
}

TEST_F(AdmobTest, AVideoClosedEarlyPaysNothingAndKeepsTheHour) {
  start();
  ads().set_outcome(engine::ScriptedAds::Outcome::ClosedEarly);
  state->daily_free.find("one")->available = true;
  // A copy, since `slot` returns a reference into the live state, and comparing that with itself
  // would prove nothing.
  std::optional<std::int64_t> started = slot("one").startedAt;
  press_deal(&RewardedVideoFlags::small);
  step(3);
  EXPECT_EQ(state->get_gold(), 0);
  EXPECT_EQ(slot("one").startedAt, started);
  EXPECT_TRUE(slot("one").available);
  EXPECT_TRUE(state->rewarded_video.small);  // until the next press clears it
  // A video closed early is used up all the same, so the next one is loaded.
  EXPECT_EQ(video_loads(), 2u);
}

TEST_F(AdmobTest, ARewardWithNoDealAskingPaysNothingAndTheAmountIsIgnored) {
  start();
  ads().set_reward("gems", 1000);
  const FreeDeals before = state->daily_free;
  // Goes round `press_deal`, so no flag is set when the reward arrives.
  admob->show_reward_video();
  step(3);
  EXPECT_EQ(state->get_gems(), 0);
  EXPECT_EQ(state->get_gold(), 0);
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(state->daily_free.values[i].startedAt, before.values[i].startedAt);

  press_deal(&RewardedVideoFlags::big);
  step(3);
  // The service still announces 1000 gems, but the deal decides the amount: 2.
  EXPECT_EQ(state->get_gems(), 2);
}

TEST_F(AdmobTest, FailedLoadsAreRetriedWithAGrowingCappedWait) {
  // Set before `start()`, so that the very first load already fails.
  ads().set_loads_fail(true);
  start();
  step();
  EXPECT_FALSE(admob->video_ready());
  EXPECT_NEAR(admob->retry_wait(), Admob::kFirstRetrySeconds, 0.1);

  // Each wait is the one before doubled, up to the cap.
  double expected = Admob::kFirstRetrySeconds;
  // Attempt 1 was the load at the start, so the count begins at 2. The 100-second limit ends the
  // inner loop if no retry comes.
  for (std::size_t attempt = 2; attempt <= 8; ++attempt) {
    double waited = 0;
    while (video_loads() < attempt && waited < 100) {
      services.step(1, 0.1);
      waited += 0.1;
    }
    EXPECT_NEAR(waited, expected, 0.15) << attempt;
    expected = std::min(Admob::kMaxRetrySeconds, expected * 2);
  }
  // Proves the doubling reached the cap within the loop; otherwise the cap would go untested.
  EXPECT_DOUBLE_EQ(expected, Admob::kMaxRetrySeconds);

  ads().set_loads_fail(false);
  // The wait already running has to end before the next load is tried, and the extra 0.2 seconds
  // leave frames for its answer.
  run_for(expected + 0.2);
  EXPECT_TRUE(admob->video_ready());
  EXPECT_TRUE(press_deal(&RewardedVideoFlags::small));
  step(3);
  EXPECT_EQ(state->get_gold(), 380);
}

TEST_F(AdmobTest, APressWithNoVideoAsksForOneAtOnce) {
  ads().set_loads_fail(true);
  start();
  step();
  EXPECT_FALSE(press_deal(&RewardedVideoFlags::small));
  // The second load comes from the press itself, without waiting for the retry time to pass.
  EXPECT_EQ(video_loads(), 2u);
  step();  // that load failed too
  ads().set_loads_fail(false);
  EXPECT_FALSE(press_deal(&RewardedVideoFlags::small));
  EXPECT_EQ(video_loads(), 3u);
  step(2);
  EXPECT_TRUE(admob->video_ready());
  // A loaded video does not show itself for the earlier press; the player has to press again.
  EXPECT_TRUE(press_deal(&RewardedVideoFlags::small));
  step(3);
  EXPECT_EQ(state->get_gold(), 380);
}

TEST_F(AdmobTest, ALostConnectionSetsThePluginUpAgainAndReloadsTheVideo) {
  start();
  ads().post_network_error();
  step(2);
  const std::vector<std::string>& calls = ads().calls();
  // Guards the indexing below: entries 0 to 3 are the four calls made at the start, so the new
  // set-up begins at 4.
  ASSERT_GE(calls.size(), 6u);
  EXPECT_EQ(calls[4], "initialise live=false");
  EXPECT_EQ(calls[5], "load_banner banner-unit top=false");
  EXPECT_FALSE(admob->video_ready());
  // The video is not reloaded along with the banner; it comes after the first retry wait.
  run_for(Admob::kFirstRetrySeconds + 0.2);
  EXPECT_EQ(video_loads(), 2u);
  EXPECT_TRUE(admob->video_ready());
}

TEST_F(AdmobTest, NoPluginNoCalls) {
  // Put in place before `start()` installs the game, so `admob` starts with it.
  services.tree.provide<engine::Ads>(std::make_unique<engine::NoAds>());
  Admob& none = start();
  EXPECT_FALSE(none.show_reward_video());
  EXPECT_FALSE(none.video_ready());
}

}  // namespace
}  // namespace game
