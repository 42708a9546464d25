/*
 * Simulates a rewarded video: a load arms one showing, showing starts a countdown, and the frame
 * callback runs it down and posts the notices.
 */
#include "engine/services/desktop_ads.h"

#include "engine/scene/scene_tree.h"

namespace engine {

void DesktopAds::load_rewarded_video(const std::string&) {
  loaded_ = !no_fill_;
  if (no_fill_) post({AdNotice::Kind::RewardedVideoFailedToLoad, {}, 0});
}

void DesktopAds::show_rewarded_video() {
  if (!loaded_ || playing_) return;
  loaded_ = false;
  playing_ = true;
  seconds_left_ = video_seconds_;
  last_real_time_ = -1.0;
}

void DesktopAds::close_video() {
  if (!playing_) return;
  playing_ = false;
  post({AdNotice::Kind::RewardedVideoClosed, {}, 0});
}

void DesktopAds::on_frame(const SceneTree& tree) {
  if (!playing_) return;
  // The negative start value marks the first frame, which only records the time, so time passed
  // before it is not deducted from the video.
  if (last_real_time_ >= 0.0) seconds_left_ -= tree.real_time() - last_real_time_;
  last_real_time_ = tree.real_time();
  if (seconds_left_ > 0.0) return;
  seconds_left_ = 0.0;
  playing_ = false;
  post({AdNotice::Kind::Reward, "reward", 1});
  post({AdNotice::Kind::RewardedVideoClosed, {}, 0});
}

}  // namespace engine
