#pragma once
// The desktop's stand-in for a rewarded video: while the Ads service plays one, a dimmed cover over
// the whole screen says how long it still runs and offers to close it early. It takes every pointer
// event meanwhile, as a real video would.

#include "engine/ui/control.h"

namespace engine {
class DesktopAds;
class Label;
}  // namespace engine

namespace app {

class AdOverlay : public engine::Control {
 public:
  static constexpr int kZ = 4000;  // over every screen, under a drag preview

  AdOverlay();

 protected:
  void ready() override;
  void process(double delta) override;

 private:
  engine::DesktopAds* ads_ = nullptr;
  engine::Label* countdown_ = nullptr;
};

}  // namespace app
