/*
 * Plays simulated ads on a scene tree stepped by hand and checks which notices come out and in
 * what order. A DesktopAds made with 1.0 plays videos one second long, and a listener collects the
 * kind of each notice. Time passes only through tree.step, so the tests check the collected kinds
 * between steps.
 */
#include "engine/services/desktop_ads.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_tree.h"

namespace engine {
namespace {

using Kind = AdNotice::Kind;

class DesktopAdsTest : public ::testing::Test {
 protected:
  DesktopAdsTest() : ads(*static_cast<DesktopAds*>(tree.provide<Ads>(std::make_unique<DesktopAds>(1.0)))) {
    ads.attach(tree);
    ads.notice.connect([this](const AdNotice& n) { kinds.push_back(n.kind); });
  }
  void seconds(double s) {
    // Adding 0.5 before the cast rounds to the nearest frame, so 0.2 gives 12 steps and 1.5 gives
    // 90.
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) tree.step(1.0 / 60);
  }

  SceneTree tree;
  // Bound by the constructor through tree.provide, so tree must stay declared above it: members
  // are initialised in declaration order.
  DesktopAds& ads;
  std::vector<Kind> kinds;
};

TEST_F(DesktopAdsTest, VideoRewardsAfterItsLength) {
  ads.load_rewarded_video("unit");
  ads.show_rewarded_video();
  seconds(0.5);
  EXPECT_TRUE(ads.video_playing());
  EXPECT_NEAR(ads.seconds_left(), 0.5, 0.05);
  EXPECT_TRUE(kinds.empty());
  seconds(1.0);
  EXPECT_FALSE(ads.video_playing());
  EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Reward, Kind::RewardedVideoClosed}));
  ads.show_rewarded_video();  // used up until the next load
  seconds(1.5);
  EXPECT_EQ(kinds.size(), 2u);
}

TEST_F(DesktopAdsTest, ClosedEarlyGivesNoReward) {
  ads.show_rewarded_video();  // nothing loaded
  EXPECT_FALSE(ads.video_playing());
  ads.load_rewarded_video("unit");
  ads.show_rewarded_video();
  seconds(0.2);
  ads.close_video();
  // Runs well past the video's one second, so a reward that was only delayed would show up.
  seconds(2.0);
  EXPECT_EQ(kinds, std::vector<Kind>{Kind::RewardedVideoClosed});
}

TEST(DesktopAdsNoFill, EveryLoadFailsOnALaterFrameAndNothingPlays) {
  SceneTree tree;
  auto& ads = *static_cast<DesktopAds*>(tree.provide<Ads>(std::make_unique<DesktopAds>(1.0, true)));
  ads.attach(tree);
  std::vector<Kind> kinds;
  ads.notice.connect([&kinds](const AdNotice& n) { kinds.push_back(n.kind); });
  ads.load_rewarded_video("unit");
  EXPECT_TRUE(kinds.empty());
  tree.step(1.0 / 60);
  EXPECT_EQ(kinds, std::vector<Kind>{Kind::RewardedVideoFailedToLoad});
  ads.show_rewarded_video();
  EXPECT_FALSE(ads.video_playing());
}

}  // namespace
}  // namespace engine
