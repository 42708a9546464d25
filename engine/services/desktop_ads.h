#pragma once
// The desktop stand-in for an advertising plugin: a rewarded "video" is a pause of a few seconds
// of real time, after which it rewards and closes. A window may draw it as an overlay from
// video_playing() and seconds_left(), and offer close_video() as its close button.
// With "no fill" every rewarded-video load fails, as a real network does when it has no ad to give.

#include <string>

#include "engine/services/ads.h"

namespace engine {

class DesktopAds final : public Ads {
 public:
  explicit DesktopAds(double video_seconds = 5.0, bool no_fill = false)
      : video_seconds_(video_seconds), no_fill_(no_fill) {}

  bool available() const override { return true; }
  void initialise(bool) override {}
  void load_banner(const std::string&, bool) override {}  // no banner on the desktop
  void show_banner() override {}
  void hide_banner() override {}
  void load_interstitial(const std::string&) override {}
  void load_rewarded_video(const std::string&) override;
  void show_rewarded_video() override;

  bool video_playing() const { return playing_; }
  double seconds_left() const { return seconds_left_; }
  // The player closes the video before its end: no reward.
  void close_video();

 protected:
  void on_frame(const SceneTree& tree) override;

 private:
  double video_seconds_;
  bool no_fill_;
  bool loaded_ = false;
  bool playing_ = false;
  double seconds_left_ = 0.0;
  double last_real_time_ = -1.0;  // the tree's real time at the previous frame while playing
};

}  // namespace engine
