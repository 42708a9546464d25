/*
 * Writes each advertising call into calls_ and posts the scripted notices through the Ads base.
 * The failure switch is read when an ad is loaded and the outcome when a video is shown, so a test
 * must set each before that call. Banner and video flags carry the state between calls.
 */
#include "engine/services/scripted_ads.h"

#include <utility>

namespace engine {
namespace {

const char* yes_no(bool value) { return value ? "true" : "false"; }

}  // namespace

void ScriptedAds::initialise(bool live_ads) { calls_.push_back(std::string("initialise live=") + yes_no(live_ads)); }

void ScriptedAds::load_banner(const std::string& unit_id, bool at_top) {
  calls_.push_back("load_banner " + unit_id + " top=" + yes_no(at_top));
  // Loading alone makes the banner visible; show_banner is needed only after hide_banner.
  banner_visible_ = true;
}

void ScriptedAds::show_banner() {
  calls_.push_back("show_banner");
  banner_visible_ = true;
}

void ScriptedAds::hide_banner() {
  calls_.push_back("hide_banner");
  banner_visible_ = false;
}

void ScriptedAds::load_interstitial(const std::string& unit_id) {
  calls_.push_back("load_interstitial " + unit_id);
  // A successful load posts nothing, here and for videos.
  if (loads_fail_) post({AdNotice::Kind::InterstitialFailedToLoad, {}, 0});
}

void ScriptedAds::load_rewarded_video(const std::string& unit_id) {
  calls_.push_back("load_rewarded_video " + unit_id);
  // A failing load also discards a video loaded earlier.
  video_loaded_ = !loads_fail_;
  if (loads_fail_) post({AdNotice::Kind::RewardedVideoFailedToLoad, {}, 0});
}

void ScriptedAds::show_rewarded_video() {
  calls_.push_back("show_rewarded_video");
  if (!video_loaded_) return;
  // One load pays for one showing: a second show without a new load is recorded but posts nothing.
  video_loaded_ = false;
  if (outcome_ == Outcome::Watched) post({AdNotice::Kind::Reward, reward_type_, reward_amount_});
  post({AdNotice::Kind::RewardedVideoClosed, {}, 0});
}

void ScriptedAds::set_reward(std::string type, std::int64_t amount) {
  reward_type_ = std::move(type);
  reward_amount_ = amount;
}

void ScriptedAds::post_network_error() { post({AdNotice::Kind::NetworkError, {}, 0}); }

}  // namespace engine
