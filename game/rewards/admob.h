#pragma once
// `admob`: the game's side of the advertising service. It keeps one rewarded video loaded, shows
// it when a free deal asks, and on the video's reward pays the deal whose flag is set and restarts
// that deal's hour. A failed load or a lost connection is retried on real time with a growing
// wait, so the free deals never stay without a video for the rest of the run.

#include <cstdint>

#include "engine/scene/node.h"

namespace engine {
class Ads;
class SceneTree;
class Timer;
struct AdNotice;
}  // namespace engine

namespace game {

class Admob : public engine::Node {
 public:
  static constexpr double kFirstRetrySeconds = 2;
  static constexpr double kMaxRetrySeconds = 60;

  Admob();

  // Shows the loaded rewarded video (true also while one is already showing). With none loaded it
  // asks for one at once, ahead of the waiting retry, and gives false: the caller tells the player
  // that there is no video.
  bool show_reward_video();
  // A video was loaded and has not been shown or reported as failed since.
  bool video_ready() const { return video_ready_; }
  // The wait before the next reload, 0 when none is waiting.
  double retry_wait() const;

 protected:
  // Initialises the plugin, loads the banner and a video, hides the banner.
  void ready() override;

 private:
  void on_notice(const engine::AdNotice& notice);
  void on_reward();
  void initialise_plugin();
  void load_video();
  // Asks for a video again after a wait that doubles with each failure in a row, up to the cap.
  void retry_video_later();

  engine::Ads* ads_ = nullptr;
  engine::Timer* video_retry_;
  engine::Timer* interstitial_retry_;
  bool video_ready_ = false;
  bool showing_ = false;  // from the show until the plugin reports the video closed
  int failures_in_a_row_ = 0;
};

// Adds the singleton under the tree's root unless it is there already.
Admob& install_admob(engine::SceneTree& tree);
Admob* find_admob(const engine::SceneTree* tree);

}  // namespace game
