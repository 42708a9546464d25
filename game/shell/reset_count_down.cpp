/*
 * Counts down to the daily reset in three public fields, hours, minutes and seconds. ready fills
 * them from the clock and starts the timer; from then on each timeout takes one second off and
 * rewrites the label, without reading the clock again.
 */
#include "game/shell/reset_count_down.h"

#include <cstdio>

#include "engine/scene/timer.h"
#include "engine/ui/label.h"
#include "game/state/daily_reset.h"
#include "game/ui/screen_text.h"
#include "game/ui/services_access.h"
#include "game/ui/ui_build.h"

namespace game {

ResetCountDown::ResetCountDown() : engine::Control("ResetCountDown") {
  mouse_filter = engine::MouseFilter::Ignore;
  label_ = ui_build::add_label(*this, "Hour", {0, 0, 300, 28});
  // Real time: the countdown shows the wall clock's time to the reset, whatever the battle speed.
  seconds_timer_ = add_child_new<engine::Timer>("Seconds", 1.0);
  seconds_timer_->set_real_time(true);
  seconds_timer_->timeout.connect(this, [this] { tick(); });
}

void ResetCountDown::ready() {
  TimeToReset left = time_to_next_reset(clock_of(*tree()));
  hour = left.hour;
  minutes = left.minute;
  seconds = left.second;
  // Shown before the timer starts, as the first tick comes only a second later.
  show();
  seconds_timer_->start();
}

void ResetCountDown::tick() {
  // The reset runs on the tick that follows 0:00:01, and the count goes on from 23:59:59.
  if (hour == 0 && minutes == 0 && seconds == 1) {
    countdown_reset(*tree());
    hour = 23;
    minutes = 59;
    seconds = 59;
  } else if (seconds > 0) {
    --seconds;
  } else if (minutes > 0) {
    --minutes;
    seconds = 59;
  } else {
    // Borrows from the hour: 2:00:00 becomes 1:59:59.
    --hour;
    minutes = 59;
    seconds = 59;
  }
  show();
}

std::string ResetCountDown::shown_text() const {
  // Three 64-bit numbers of up to 20 characters, two colons and the terminator need 63.
  char clock_text[64];
  std::snprintf(clock_text, sizeof clock_text, "%lld:%02lld:%02lld", static_cast<long long>(hour),
                static_cast<long long>(minutes), static_cast<long long>(seconds));
  return ScreenText(tree()).tr("QUESTS_RESET_MESSAGE") + clock_text;
}

void ResetCountDown::show() { label_->text = shown_text(); }

}  // namespace game
