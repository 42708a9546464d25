#pragma once
// Advertising for tests: records every call and answers as scripted.
//
// A rewarded video loads unless loads are set to fail (then RewardedVideoFailedToLoad is posted).
// Showing a loaded video posts, by the outcome set: Reward then RewardedVideoClosed (Watched), or
// RewardedVideoClosed only (ClosedEarly); the video is then used up. Showing with no video loaded
// posts nothing.

#include <string>
#include <vector>

#include "engine/services/ads.h"

namespace engine {

class ScriptedAds final : public Ads {
 public:
  enum class Outcome { Watched, ClosedEarly };

  bool available() const override { return true; }
  void initialise(bool live_ads) override;
  void load_banner(const std::string& unit_id, bool at_top) override;
  void show_banner() override;
  void hide_banner() override;
  void load_interstitial(const std::string& unit_id) override;
  void load_rewarded_video(const std::string& unit_id) override;
  void show_rewarded_video() override;

  void set_outcome(Outcome outcome) { outcome_ = outcome; }
  void set_loads_fail(bool fail) { loads_fail_ = fail; }
  void set_reward(std::string type, std::int64_t amount);
  void post_network_error();

  // One line per call, as "initialise live=false", "load_banner <id> top=false", "show_banner",
  // "hide_banner", "load_interstitial <id>", "load_rewarded_video <id>", "show_rewarded_video".
  const std::vector<std::string>& calls() const { return calls_; }
  bool rewarded_video_loaded() const { return video_loaded_; }
  bool banner_visible() const { return banner_visible_; }

 private:
  std::vector<std::string> calls_;
  Outcome outcome_ = Outcome::Watched;
  bool loads_fail_ = false;
  bool video_loaded_ = false;
  bool banner_visible_ = false;
  std::string reward_type_ = "coins";
  std::int64_t reward_amount_ = 1;
};

}  // namespace engine
