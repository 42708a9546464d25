#include "engine/services/scripted_ads.h"

#include <gtest/gtest.h>

#include "engine/services/test_services.h"

namespace engine {
namespace {

using Kind = AdNotice::Kind;

// Writes down every notice with the frame it arrived in.
struct NoticeLog {
  std::vector<std::pair<Kind, std::uint64_t>> seen;
  void listen(TestServices& t) {
    // The handler holds references to the log and the services, so both must stay in place for as
    // long as notices can arrive.
    t.ads().notice.connect([this, &t](const AdNotice& n) { seen.emplace_back(n.kind, t.tree.frame_count()); });
  }
  std::vector<Kind> kinds() const {
    std::vector<Kind> out;
    for (const auto& entry : seen) out.push_back(entry.first);
    return out;
  }
};

// A node that shows the video from its process pass, as a button handler would within a frame.
class ShowsInProcess : public Node {
 public:
  explicit ShowsInProcess(Ads& ads) : ads_(ads) {}
  bool shown = false;
  std::uint64_t shown_frame = 0;

 protected:
  void process(double) override {
    // The process pass comes round each frame, so this guard keeps the video to one showing.
    if (shown) return;
    shown = true;
    // Noted before the call, so that a notice delivered within the same frame would carry an equal
    // count and fail the strict comparison.
    shown_frame = tree()->frame_count();
    ads_.show_rewarded_video();
  }

 private:
  Ads& ads_;
};

TEST(AdsTest, NoticesComeOnALaterFrame) {
  TestServices t;
  NoticeLog log;
  log.listen(t);
  t.ads().set_reward("gems", 3);
  AdNotice reward;
  // The log keeps kinds only, so a second listener copies the reward's type and amount.
  t.ads().notice.connect([&reward](const AdNotice& n) {
    if (n.kind == Kind::Reward) reward = n;
  });

  t.ads().load_rewarded_video("unit-r");
  t.step();  // frame 0: nothing shown yet
  auto* shower = t.tree.root()->add_child_new<ShowsInProcess>(t.ads());
  t.step();  // frame 1: shown while processing
  EXPECT_TRUE(log.seen.empty());
  t.step();  // frame 2: the notices
  // The reward comes before the closing notice, so a listener that reacts to the closing already
  // has its reward.
  EXPECT_EQ(log.kinds(), (std::vector<Kind>{Kind::Reward, Kind::RewardedVideoClosed}));
  for (const auto& entry : log.seen) EXPECT_GT(entry.second, shower->shown_frame);
  EXPECT_EQ(reward.reward_type, "gems");
  EXPECT_EQ(reward.reward_amount, 3);
}

TEST(AdsTest, ScriptedOutcomes) {
  const struct {
    const char* name;
    bool load;
    bool loads_fail;
    ScriptedAds::Outcome outcome;
    std::vector<Kind> notices;
  } cases[] = {
      {"watched", true, false, ScriptedAds::Outcome::Watched, {Kind::Reward, Kind::RewardedVideoClosed}},
      {"closed early", true, false, ScriptedAds::Outcome::ClosedEarly, {Kind::RewardedVideoClosed}},
      {"failed load", true, true, ScriptedAds::Outcome::Watched, {Kind::RewardedVideoFailedToLoad}},
      {"never loaded", false, false, ScriptedAds::Outcome::Watched, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestServices t;
    NoticeLog log;
    log.listen(t);
    // The script must be set before the load, because the load's success or failure is decided by
    // it.
    t.ads().set_loads_fail(c.loads_fail);
    t.ads().set_outcome(c.outcome);
    if (c.load) t.ads().load_rewarded_video("unit-r");
    // No step lies between load and show, so a successful load counts as ready at once. After a
    // failed load, or none, showing adds no notice.
    t.ads().show_rewarded_video();
    EXPECT_TRUE(log.seen.empty());  // never inside the call
    t.step();
    EXPECT_EQ(log.kinds(), c.notices);
    t.ads().show_rewarded_video();  // a video plays once
    t.step();
    // The log accumulates, so an unchanged list means that the second show added nothing.
    EXPECT_EQ(log.kinds(), c.notices);
  }
}

TEST(AdsTest, HandlerThatLoadsAgainGetsItsNoticeNextFrame) {
  TestServices t;
  NoticeLog log;
  log.listen(t);
  t.ads().set_loads_fail(true);
  t.ads().notice.connect([&t](const AdNotice& n) {
    // The handler loads from inside a delivery. If the new notice joined the delivery under way,
    // the count would stay at 0 and this would never end. Queued for the next frame, the notices
    // land in frames 0, 1 and 2.
    if (n.kind == Kind::RewardedVideoFailedToLoad && t.tree.frame_count() < 3) t.ads().load_rewarded_video("again");
  });
  t.ads().load_rewarded_video("first");
  t.step(3);
  // Stops here on a wrong count, since the lines below index the entries.
  ASSERT_EQ(log.seen.size(), 3u);
  EXPECT_EQ(log.seen[0].second, 0u);
  EXPECT_EQ(log.seen[1].second, 1u);
  EXPECT_EQ(log.seen[2].second, 2u);
}

TEST(AdsTest, CallsAreRecordedAndNetworkErrorsPosted) {
  TestServices t;
  NoticeLog log;
  log.listen(t);
  t.ads().initialise(false);
  t.ads().load_banner("unit-b", false);
  t.ads().hide_banner();
  t.ads().post_network_error();
  EXPECT_FALSE(t.ads().banner_visible());
  // Calls are kept in order with their arguments. The posted error is no call of the game's, so it
  // appears as a notice but not in this list.
  EXPECT_EQ(t.ads().calls(),
            (std::vector<std::string>{"initialise live=false", "load_banner unit-b top=false", "hide_banner"}));
  t.step();
  EXPECT_EQ(log.kinds(), std::vector<Kind>{Kind::NetworkError});
}

TEST(AdsTest, NoAdsIsAbsentAndSilent) {
  SceneTree tree;
  Ads* ads = tree.provide<Ads>(std::make_unique<NoAds>());
  ads->attach(tree);
  int notices = 0;
  ads->notice.connect([&notices](const AdNotice&) { ++notices; });
  EXPECT_FALSE(ads->available());
  ads->initialise(true);
  ads->load_rewarded_video("x");
  ads->show_rewarded_video();
  tree.step(1.0 / 60);
  EXPECT_EQ(notices, 0);
}

TEST(AdsTest, ReplacedServiceIsNoLongerCalled) {
  TestServices t;
  t.ads().post_network_error();
  // The notice is still pending at this point, so the tree may hold no callback that outlives the
  // service. Passing means getting through the next step without touching freed memory.
  t.tree.provide<Ads>(std::make_unique<NoAds>());  // the scripted one is destroyed with its queue
  t.step();  // must not reach the destroyed service
  SUCCEED();
}

}  // namespace
}  // namespace engine
