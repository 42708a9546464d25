#pragma once
// The program's settings: a defaults file, an optional settings file over it (--settings FILE)
// and command-line flags over both (--key=value; a bare --key means true). The defaults file names
// every setting there is: a flag naming another is refused, so a typo never passes as a setting.
//
// Files are JSON objects of key to value. A flag's value is text; the typed getters read text as
// well ("true"/"false"/"1"/"0"/"yes"/"no"/"on"/"off" for bools, decimal numbers for numbers), so
// a flag overrides a file value of any type.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/dictionary.h"
#include "engine/core/variant.h"

namespace engine {

// The keys the program reads. Addresses end with "/" so that names can be appended.
namespace setting {
inline constexpr const char* kBackendUrl = "backend_url";        // base address of the back-end functions
inline constexpr const char* kIdentityUrl = "identity_url";      // base address of the identity service
inline constexpr const char* kIdentityKey = "identity_key";      // the identity service's web API key
inline constexpr const char* kCaFile = "ca_file";                // extra CA certificate (PEM) to trust; "" none
inline constexpr const char* kDataDir = "data_dir";              // per-user data folder; "" the default one
inline constexpr const char* kStoreUrl = "store_url";            // the store page (updates)
inline constexpr const char* kTermsUrl = "terms_url";
inline constexpr const char* kCommunityUrl = "community_url";
inline constexpr const char* kSupportMail = "support_mail";      // an e-mail address
inline constexpr const char* kAdBannerId = "ad_banner_id";
inline constexpr const char* kAdInterstitialId = "ad_interstitial_id";
inline constexpr const char* kAdRewardedId = "ad_rewarded_id";
inline constexpr const char* kAdsLive = "ads_live";              // real ads instead of test ads
inline constexpr const char* kAdsNoFill = "ads_no_fill";        // the desktop stand-in never has a video to give
inline constexpr const char* kAdsBannerTop = "ads_banner_top";   // banner at the top, else at the bottom
inline constexpr const char* kHeadless = "headless";             // run without a window
inline constexpr const char* kPlaceholderNames = "placeholder_names";  // stand-ins for missing art carry their file names
inline constexpr const char* kAssetsDir = "assets_dir";          // translations.csv, maps, art; "" the defaults file's folder
}  // namespace setting

class Settings {
 public:
  Settings() = default;
  explicit Settings(Dictionary values) : values_(std::move(values)) {}

  void set(std::string_view key, Variant value) { values_.set(Variant(key), std::move(value)); }
  // Sets every key of `other` over these.
  void merge(const Dictionary& other);
  bool has(std::string_view key) const { return values_.has(Variant(key)); }
  const Dictionary& values() const { return values_; }

  // The fallback when the key is absent or its value does not read as the type.
  std::string get_string(std::string_view key, std::string fallback = {}) const;
  bool get_bool(std::string_view key, bool fallback = false) const;
  std::int64_t get_int(std::string_view key, std::int64_t fallback = 0) const;
  double get_real(std::string_view key, double fallback = 0.0) const;

 private:
  const Variant* find(std::string_view key) const { return values_.find(Variant(key)); }

  Dictionary values_;
};

struct SettingsLoad {
  Settings settings;
  Dictionary defaults;                 // the defaults file as it stands
  std::vector<std::string> errors;     // unreadable or malformed files and flags; loading goes on
  std::vector<std::string> unknown;    // flags naming no setting of the defaults file, not applied
  std::vector<std::string> arguments;  // what was not a flag, in order
};

// Reads `defaults_file`, then the file of --settings FILE (or --settings=FILE), then the flags.
// An empty or absent assets_dir becomes the folder of `defaults_file`.
SettingsLoad load_settings(const std::vector<std::string>& args, const std::filesystem::path& defaults_file);
// One "  --key=default" line per setting of `defaults`, for a usage text.
std::string describe_settings(const Dictionary& defaults);
// argv[1..argc) as strings.
std::vector<std::string> command_line_arguments(int argc, const char* const* argv);

}  // namespace engine
