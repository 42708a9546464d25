/*
 * Layers settings from files and flags into one Dictionary and reads them back as typed values.
 * load_settings merges the defaults file, collects the flags, merges the settings files and
 * applies the flags last, so each layer overwrites the one before. Problems are gathered in the
 * SettingsLoad and never stop the loading. Flag values stay text until a getter converts them,
 * which is why the getters for bools and numbers have a separate path for strings.
 */
#include "engine/services/settings.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/json.h"

namespace engine {
namespace {

// Reads a JSON object file into `into`; an error text on failure.
std::string merge_file(Settings& into, const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return "cannot read settings file " + path.string();
  std::ostringstream text;
  text << file.rdbuf();
  ParseResult<Variant> parsed = parse_json(text.str());
  if (!parsed) return "settings file " + path.string() + ": " + parsed.error;
  const Dictionary* object = parsed.value->dictionary_ptr();
  if (object == nullptr) return "settings file " + path.string() + " is not a JSON object";
  // Reached only once the whole file has parsed as an object, so a bad file changes no setting.
  into.merge(*object);
  return {};
}

bool parse_real(std::string_view text, double& out) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // The whole text must be a number, so "1.5x" fails. from_chars also reads "inf" and "nan", which
  // the last test refuses.
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

}  // namespace

void Settings::merge(const Dictionary& other) {
  for (const auto& [key, value] : other) values_.set(key, value);
}

std::string Settings::get_string(std::string_view key, std::string fallback) const {
  const Variant* value = find(key);
  // The fallback is moved only in the branch that does not return it directly.
  return value != nullptr ? value->get_string(std::move(fallback)) : fallback;
}

bool Settings::get_bool(std::string_view key, bool fallback) const {
  const Variant* value = find(key);
  if (value == nullptr) return fallback;
  if (value->type() == Variant::Type::Bool) return value->as_bool();
  // A number in a file is not read as a bool: 1 gives the fallback, while the text "1" gives true.
  if (!value->is_string()) return fallback;
  const std::string& text = value->as_string();
  if (text == "true" || text == "1" || text == "yes" || text == "on") return true;
  if (text == "false" || text == "0" || text == "no" || text == "off") return false;
  return fallback;
}

std::int64_t Settings::get_int(std::string_view key, std::int64_t fallback) const {
  const Variant* value = find(key);
  if (value == nullptr) return fallback;
  if (!value->is_string()) return value->get_int(fallback);
  const std::string& text = value->as_string();
  std::int64_t out = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // Text must be used up to its end: for "12.5" parsing stops at the point, so the fallback is
  // returned rather than 12.
  return ec == std::errc() && ptr == text.data() + text.size() ? out : fallback;
}

double Settings::get_real(std::string_view key, double fallback) const {
  const Variant* value = find(key);
  if (value == nullptr) return fallback;
  if (!value->is_string()) return value->get_real(fallback);
  double out = 0;
  return parse_real(value->as_string(), out) ? out : fallback;
}

SettingsLoad load_settings(const std::vector<std::string>& args, const std::filesystem::path& defaults_file) {
  SettingsLoad load;
  if (std::string error = merge_file(load.settings, defaults_file); !error.empty()) load.errors.push_back(error);
  // Copied before anything is laid over it, because flags are checked against these keys. A key
  // found only in a settings file does not become a valid flag, and if the defaults file cannot be
  // read, every flag but --settings ends up in unknown.
  load.defaults = load.settings.values();

  std::vector<std::pair<std::string, std::string>> flags;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A lone "--" and single-dash words such as "-x" count as plain arguments.
    if (arg.rfind("--", 0) != 0 || arg.size() == 2) {
      load.arguments.push_back(arg);
      continue;
    }
    const std::size_t equals = arg.find('=');
    // For "--volume=7" the sign is at 8, so 6 characters from position 2 give "volume" and the
    // rest gives "7". Only the first "=" splits: "--a=b=c" sets a to "b=c".
    std::string key = arg.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
    if (key.empty()) {
      load.errors.push_back("flag without a name: " + arg);
      continue;
    }
    if (equals != std::string::npos) {
      flags.emplace_back(std::move(key), arg.substr(equals + 1));
    } else if (key == "settings") {
      if (i + 1 < args.size()) {
        // Takes the next argument whatever it looks like, even one starting with "--", and steps
        // past it. Other flags never do this; their value needs the "=".
        flags.emplace_back(std::move(key), args[++i]);
      } else {
        load.errors.push_back("--settings needs a file");
      }
    } else {
      flags.emplace_back(std::move(key), "true");
    }
  }
  // The settings file first, so that flags win over it whatever their order.
  for (const auto& [key, value] : flags) {
    if (key != "settings") continue;
    // Several settings files are merged in the order given, the later one winning key by key.
    if (std::string error = merge_file(load.settings, value); !error.empty()) load.errors.push_back(error);
  }
  for (const auto& [key, value] : flags) {
    if (key == "settings") continue;
    if (load.defaults.has(Variant(key))) {
      // A repeated flag overwrites its earlier value, so the last one counts.
      load.settings.set(key, value);
    } else {
      load.unknown.push_back("--" + key);
    }
  }
  // Runs after all layers, so a folder named by a file or a flag is kept.
  if (load.settings.get_string(setting::kAssetsDir).empty()) {
    load.settings.set(setting::kAssetsDir, defaults_file.parent_path().string());
  }
  return load;
}

std::string describe_settings(const Dictionary& defaults) {
  std::string out;
  for (const auto& [key, value] : defaults) {
    // Text defaults stand as they would be typed, without JSON's quotes.
    out += "  --" + key.get_string(std::string()) + "=" + (value.is_string() ? value.as_string() : print_json(value)) + "\n";
  }
  return out;
}

std::vector<std::string> command_line_arguments(int argc, const char* const* argv) {
  std::vector<std::string> out;
  // Starts at 1 to leave out the program name; an argc of 0 gives an empty list.
  for (int i = 1; i < argc; ++i) out.emplace_back(argv[i]);
  return out;
}

}  // namespace engine
