/*
 * Runs the rewarded video through a cycle: load, show on request, load the next after it closes,
 * or try again after a wait when loading fails. ready() subscribes to the service's notices, and
 * on_notice() moves the cycle on, with `video_ready_` and `showing_` recording where it stands.
 * Without an available service `ads_` stays null, and a request to show a video gets false.
 */
#include "game/rewards/admob.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "engine/services/ads.h"
#include "engine/services/clock.h"
#include "engine/services/settings.h"
#include "game/rewards/free_deals.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"

namespace game {
namespace {

// Names the node in the constructor and finds it again in find_admob(), so the two must share this
// constant.
constexpr std::string_view kName = "admob";

// Gives an empty text when the tree has no settings service.
std::string setting_text(const engine::SceneTree& tree, const char* key) {
  const engine::Settings* settings = tree.service<engine::Settings>();
  return settings ? settings->get_string(key) : std::string();
}

bool setting_switch(const engine::SceneTree& tree, const char* key) {
  const engine::Settings* settings = tree.service<engine::Settings>();
  return settings && settings->get_bool(key);
}

engine::Timer* add_retry_timer(engine::Node& owner, std::string name) {
  auto* timer = owner.add_child_new<engine::Timer>(std::move(name), Admob::kFirstRetrySeconds, true);
  timer->set_real_time(true);
  timer->set_process_mode(engine::ProcessMode::Always);
  return timer;
}

}  // namespace

Admob::Admob() : engine::Node(std::string(kName)) {
  set_process_mode(engine::ProcessMode::Always);  // videos come and go while the game is paused
  video_retry_ = add_retry_timer(*this, "VideoRetry");
  video_retry_->timeout.connect(this, [this] { load_video(); });
  interstitial_retry_ = add_retry_timer(*this, "InterstitialRetry");
  interstitial_retry_->timeout.connect(this, [this] {
    initialise_plugin();
    if (ads_) ads_->load_interstitial(setting_text(*tree(), engine::setting::kAdInterstitialId));
  });
}

void Admob::ready() {
  engine::Ads* ads = tree()->service<engine::Ads>();
  if (!ads || !ads->available()) return;
  // Set only once the service reports itself available, so the other methods need just a null
  // check.
  ads_ = ads;
  // Connected before the first loads, so their answers find a listener.
  ads_->notice.connect(this, [this](const engine::AdNotice& notice) { on_notice(notice); });
  initialise_plugin();
  ads_->load_banner(setting_text(*tree(), engine::setting::kAdBannerId),
                    setting_switch(*tree(), engine::setting::kAdsBannerTop));
  load_video();
  ads_->hide_banner();
}

void Admob::initialise_plugin() {
  if (ads_) ads_->initialise(setting_switch(*tree(), engine::setting::kAdsLive));
}

void Admob::load_video() {
  if (!ads_) return;
  // Taken as loaded until the plugin says the load failed; its answer comes a frame later.
  video_ready_ = true;
  ads_->load_rewarded_video(setting_text(*tree(), engine::setting::kAdRewardedId));
}

void Admob::retry_video_later() {
  video_ready_ = false;
  // A retry already waiting keeps its time, and the failure isn't counted again, so two notices
  // for one outage lengthen the wait once.
  if (!video_retry_->is_stopped()) return;
  // Failures in a row wait 2, 4, 8, 16 and 32 seconds; the sixth would be 64 and is cut to 60.
  double wait = std::min(kMaxRetrySeconds, kFirstRetrySeconds * std::pow(2.0, failures_in_a_row_));
  // The limit of 16 only stops the counter from growing; the wait reached its cap long before.
  failures_in_a_row_ = std::min(failures_in_a_row_ + 1, 16);
  video_retry_->start(wait);
}

double Admob::retry_wait() const { return video_retry_->time_left(); }

bool Admob::show_reward_video() {
  if (!ads_) return false;
  if (showing_) return true;
  if (!video_ready_) {
    // Stops the waiting retry, which would otherwise load a second time. The failure count stays,
    // so another failure continues the growing waits.
    video_retry_->stop();
    load_video();
    return false;
  }
  video_ready_ = false;
  showing_ = true;
  ads_->show_rewarded_video();
  return true;
}

void Admob::on_notice(const engine::AdNotice& notice) {
  using Kind = engine::AdNotice::Kind;
  switch (notice.kind) {
    case Kind::Reward:
      on_reward();
      break;
    case Kind::RewardedVideoClosed:
      showing_ = false;
      // The one place where the failure count returns to 0: a video that was shown and closed.
      failures_in_a_row_ = 0;
      load_video();
      break;
    case Kind::RewardedVideoFailedToLoad:
      showing_ = false;  // a show asked for meanwhile had nothing to play
      retry_video_later();
      break;
    case Kind::NetworkError:
      showing_ = false;
      initialise_plugin();
      ads_->load_banner(setting_text(*tree(), engine::setting::kAdBannerId),
                        setting_switch(*tree(), engine::setting::kAdsBannerTop));
      retry_video_later();
      break;
    case Kind::InterstitialFailedToLoad:
      // The interstitial has no growing wait; each failure waits the full 60 seconds, and a
      // running wait isn't restarted.
      if (interstitial_retry_->is_stopped()) interstitial_retry_->start(kMaxRetrySeconds);
      break;
  }
}

void Admob::on_reward() {
  Global& state = global(*tree());
  // The flags say which deal asked, so they are read here and reset only at the end. A reward with
  // no deal asking pays nothing but still resets them.
  if (const FreeDeal* deal = deal_asking(state.rewarded_video)) {
    const engine::Clock* clock = tree()->service<engine::Clock>();
    pay_free_deal(state, *deal, clock ? clock->unix_seconds() : 0);
    utils(*tree()).play_effect("ItemBuy");
  }
  reset_rewarded_video(state.rewarded_video);
}

Admob& install_admob(engine::SceneTree& tree) {
  if (Admob* present = find_admob(&tree)) return *present;
  return *tree.root()->add_child_new<Admob>();
}

Admob* find_admob(const engine::SceneTree* tree) {
  // The cast gives null when the node of that name is of another type, the same answer as for no
  // node.
  return tree ? dynamic_cast<Admob*>(tree->root()->get_node_or_null(kName)) : nullptr;
}

}  // namespace game
