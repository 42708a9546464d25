/*
 * Builds a hidden cover once, looks up the ads service when ready runs, and on each process call
 * reads that service afresh for visibility and countdown, so no start or stop message is needed.
 */
#include "app/ad_overlay.h"

#include <cmath>
#include <string>

#include "engine/scene/scene_tree.h"
#include "engine/services/ads.h"
#include "engine/services/desktop_ads.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"

namespace app {

using namespace engine;

AdOverlay::AdOverlay() : Control("AdOverlay") {
  anchors = anchors::kFullRect;
  z_index = kZ;
  visible = false;
  set_process_mode(ProcessMode::Always);  // a video plays on while the game is paused
  auto* dim = add_child_new<ColorRect>("Dim", Color{0, 0, 0, 0.85});
  dim->anchors = anchors::kFullRect;
  auto* title = add_child_new<Label>("Title", "Rewarded video");
  title->set_rect({{0, 400}, {576, 50}});
  title->font_size = 32;
  title->horizontal_alignment = HAlign::Center;
  countdown_ = add_child_new<Label>("Countdown");
  countdown_->set_rect({{0, 460}, {576, 40}});
  countdown_->font_size = 22;
  countdown_->horizontal_alignment = HAlign::Center;
  auto* close = add_child_new<Button>("Close", "Close");
  close->set_rect({{213, 540}, {150, 60}});
  close->font_size = 22;
  close->pressed.connect(this, [this] {
    if (ads_) ads_->close_video();
  });
}

void AdOverlay::ready() {
  // The cast gives null when the Ads service is of another type, and process then keeps the cover
  // hidden.
  if (auto* ads = tree()->service<Ads>()) ads_ = dynamic_cast<DesktopAds*>(ads);
}

void AdOverlay::process(double) {
  visible = ads_ && ads_->video_playing();
  // Rounding up keeps the count from reading 0 while time remains: 0.2 s shows as 1, 4.0 s as 4.
  if (visible) countdown_->text = std::to_string(static_cast<int>(std::ceil(ads_->seconds_left()))) + " s left";
}

}  // namespace app
