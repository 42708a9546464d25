#pragma once
// The command-line flags the executable itself reads; every other argument is left for the settings
// (--headless among them, so that a settings file may choose it too).

#include <optional>
#include <string>
#include <vector>

#include "engine/services/settings.h"

namespace app {

struct AppOptions {
  std::string screenshot;  // PNG written after the last frame, when set
  int frames = 0;          // frames to run before ending; 0 runs until the game quits
  bool vsync = true;
  int window_height = 0;   // 0 fits the display
  bool help = false;       // print the usage and end
  std::vector<std::string> settings_args;  // the rest, for the settings
};

// The options from argv; nothing (and the reason, a line, in `error`) when a flag is malformed.
std::optional<AppOptions> parse_app_options(const std::vector<std::string>& args, std::string* error);

// One line for each flag that names no setting and each argument that is no flag; "" when none.
std::string refused_arguments(const engine::SettingsLoad& load);

inline constexpr const char* kUsage =
    "usage: creepline [--help] [--screenshot FILE] [--frames N] [--no-vsync] [--window-height PX]\n"
    "                 [--settings FILE] [--key=value ...]\n"
    "settings, as --key=value over the settings file over these defaults (a bare --key means true):\n";

}  // namespace app
