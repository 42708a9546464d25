#pragma once
// The command-line flags the executable itself reads; every other argument is left for the settings
// (--headless among them, so that a settings file may choose it too).

#include <optional>
#include <string>
#include <vector>

namespace app {

struct AppOptions {
  std::string screenshot;  // PNG written after the last frame, when set
  int frames = 0;          // frames to run before ending; 0 runs until the game quits
  bool vsync = true;
  int window_height = 0;   // 0 fits the display
  std::vector<std::string> settings_args;  // the rest, for the settings
};

// The options from argv; nothing (and the reason in `error`) when a flag is malformed.
std::optional<AppOptions> parse_app_options(const std::vector<std::string>& args, std::string* error);

inline constexpr const char* kUsage =
    "usage: creepline [--headless] [--screenshot FILE] [--frames N] [--no-vsync] [--window-height PX]\n"
    "                 [--settings FILE] [--key=value ...]   (--assets_dir=DIR for another assets folder)\n";

}  // namespace app
