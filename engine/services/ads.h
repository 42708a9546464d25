#pragma once
// The advertising service: a banner and rewarded videos, and the notices they send back.
//
// Notices are queued and handed out through `notice` from the tree's next process pass on (never
// inside the call that caused them, never in the pass during which they were posted), once the
// service is attached to a tree. Implementations: NoAds (no plugin), ScriptedAds (tests) and
// DesktopAds (the desktop stand-in).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/signal.h"

namespace engine {

class SceneTree;

struct AdNotice {
  enum class Kind {
    Reward,                     // a rewarded video was watched to its end
    RewardedVideoClosed,        // the player closed the rewarded video (after or without a reward)
    RewardedVideoFailedToLoad,
    InterstitialFailedToLoad,
    NetworkError,               // the plugin lost its connection
  };
  Kind kind = Kind::Reward;
  std::string reward_type;  // Reward only
  std::int64_t reward_amount = 0;
};

class Ads {
 public:
  Ads();
  virtual ~Ads() = default;
  Ads(const Ads&) = delete;
  Ads& operator=(const Ads&) = delete;

  // Delivers this service's notices during `tree`'s frames (and gives it the frame hook below).
  void attach(SceneTree& tree);

  virtual bool available() const = 0;  // false when there is no advertising plugin at all
  virtual void initialise(bool live_ads) = 0;
  virtual void load_banner(const std::string& unit_id, bool at_top) = 0;
  virtual void show_banner() = 0;
  virtual void hide_banner() = 0;
  virtual void load_interstitial(const std::string& unit_id) = 0;
  virtual void load_rewarded_video(const std::string& unit_id) = 0;
  virtual void show_rewarded_video() = 0;  // shows nothing unless a video is loaded

  Signal<AdNotice> notice;

 protected:
  void post(AdNotice notice);
  // Called once a frame after the queued notices went out; what it posts goes out next frame.
  virtual void on_frame(const SceneTree& /*tree*/) {}

 private:
  void deliver_queued();

  std::vector<AdNotice> queue_;
  std::shared_ptr<Ads*> self_;  // lets the tree's connection tell that the service is gone
};

class NoAds final : public Ads {
 public:
  bool available() const override { return false; }
  void initialise(bool) override {}
  void load_banner(const std::string&, bool) override {}
  void show_banner() override {}
  void hide_banner() override {}
  void load_interstitial(const std::string&) override {}
  void load_rewarded_video(const std::string&) override {}
  void show_rewarded_video() override {}
};

}  // namespace engine
