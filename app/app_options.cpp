/*
 * Turns the argument list into AppOptions in one pass, left to right, stopping at the first
 * malformed value and passing what it does not recognise on to the settings loader, whose
 * leftovers refused_arguments then words for the user.
 */
#include "app/app_options.h"

#include <charconv>

namespace app {

namespace {
// Accepts the text only as a whole: "12px", "" and a number too large for int all fail, and `out`
// is then left as it was.
bool to_int(const std::string& text, int min, int& out) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < min) return false;
  out = value;
  return true;
}
}  // namespace

std::optional<AppOptions> parse_app_options(const std::vector<std::string>& args, std::string* error) {
  AppOptions options;
  auto fail = [&](const std::string& why) -> std::optional<AppOptions> {
    if (error) *error = why + "\n";
    return std::nullopt;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    // "--flag value" and "--flag=value" both work.
    std::string arg = args[i];
    std::optional<std::string> inline_value;
    if (std::size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string::npos) {
      inline_value = arg.substr(eq + 1);
      arg.resize(eq);
    }
    // Taking the next argument moves i past it, so the loop does not read it again as a flag; call
    // this once per flag.
    auto value = [&]() -> const std::string* {
      if (inline_value) return &*inline_value;
      return i + 1 < args.size() ? &args[++i] : nullptr;
    };
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--no-vsync") {
      options.vsync = false;
    } else if (arg == "--screenshot") {
      const std::string* file = value();
      if (!file || file->empty()) return fail("--screenshot needs a file");
      options.screenshot = *file;
    } else if (arg == "--frames") {
      const std::string* n = value();
      if (!n || !to_int(*n, 1, options.frames)) return fail("--frames needs a count of at least 1");
    } else if (arg == "--window-height") {
      const std::string* n = value();
      if (!n || !to_int(*n, 100, options.window_height)) return fail("--window-height needs pixels (100 or more)");
    } else {
      // The argument goes on unsplit, with any "=value" still attached.
      options.settings_args.push_back(args[i]);
    }
  }
  // With a count of 0 the run would go on until the game quits, so a screenshot alone asks for one
  // frame.
  if (!options.screenshot.empty() && options.frames == 0) options.frames = 1;
  return options;
}

std::string refused_arguments(const engine::SettingsLoad& load) {
  std::string out;
  for (const std::string& flag : load.unknown) out += "unknown flag " + flag + "\n";
  for (const std::string& argument : load.arguments) out += "unexpected argument " + argument + "\n";
  return out;
}

}  // namespace app
