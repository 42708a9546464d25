#pragma once
// The on-screen countdown to the next daily reset. It reads the clock once when it starts and
// then counts its own one-second ticks; when it reaches zero it runs the countdown's reset.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/control.h"

namespace engine {
class Label;
class Timer;
}  // namespace engine

namespace game {

class ResetCountDown : public engine::Control {
 public:
  static constexpr std::string_view kScenePath = "Scenes/ResetCountDown";
  ResetCountDown();

  std::int64_t hour = 0, minutes = 0, seconds = 0;

  // "QUESTS_RESET_MESSAGE" then hours, ":", minutes and seconds with two digits each.
  std::string shown_text() const;

 protected:
  void ready() override;

 private:
  void tick();
  void show();

  engine::Label* label_;
  engine::Timer* seconds_timer_;
};

}  // namespace game
