/*
 * Checks how load_settings merges a defaults file, an optional settings file and command line
 * flags, and how Settings converts the values it holds. Flags win over the settings file, which
 * wins over the defaults. Problems do not stop a load: they are collected in errors or unknown
 * beside the settings that could be read.
 */
#include "engine/services/settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/services/test_services.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

void write_text(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

TEST(SettingsTest, FlagsOverrideTheSettingsFileWhichOverridesDefaults) {
  TempFolder temp;
  write_text(temp.path() / "defaults.json",
             R"({"backend_url": "https://default/", "ads_live": false, "timeout": 30, "ca_file": "", "headless": false,
              "assets_dir": ""})");
  write_text(temp.path() / "mine.json", R"({"backend_url": "https://mine/", "ca_file": "/etc/mine.pem"})");

  // Covers the accepted forms: --name=value, a bare --name meaning true, --settings with its path
  // as the next argument, and a loose word that is passed on in arguments.
  const SettingsLoad load = load_settings(
      {"--backend_url=https://flag/", "--headless", "scene.json", "--settings", (temp.path() / "mine.json").string(),
       "--timeout=5", "--ads_live=yes"},
      temp.path() / "defaults.json");
  EXPECT_TRUE(load.errors.empty());
  const Settings& s = load.settings;
  EXPECT_EQ(s.get_string(setting::kBackendUrl), "https://flag/");  // the flag wins even before --settings
  EXPECT_EQ(s.get_string(setting::kCaFile), "/etc/mine.pem");
  EXPECT_TRUE(s.get_bool(setting::kHeadless));
  EXPECT_TRUE(s.get_bool(setting::kAdsLive));
  EXPECT_EQ(s.get_int("timeout"), 5);
  EXPECT_EQ(load.arguments, std::vector<std::string>{"scene.json"});
  // The defaults hold an empty assets_dir, which is filled in with the folder of the defaults
  // file. The load below shows that a given value is kept.
  EXPECT_EQ(s.get_string(setting::kAssetsDir), temp.path().string());  // beside the defaults file

  EXPECT_EQ(load_settings({"--assets_dir=/opt/art"}, temp.path() / "defaults.json").settings.get_string(setting::kAssetsDir),
            "/opt/art");
}

TEST(SettingsTest, FlagsNamingNoSettingAreRefusedNotApplied) {
  TempFolder temp;
  write_text(temp.path() / "defaults.json", R"({"backend_url": "https://default/", "headless": false})");
  // The first two names are not keys of the defaults file: one is misspelt, the other has a hyphen
  // for the underscore. The good flag after them still applies.
  const SettingsLoad load = load_settings({"--headles", "--backend-url=https://typo/", "--headless"},
                                          temp.path() / "defaults.json");
  EXPECT_EQ(load.unknown, (std::vector<std::string>{"--headles", "--backend-url"}));
  EXPECT_FALSE(load.settings.has("headles"));
  EXPECT_EQ(load.settings.get_string(setting::kBackendUrl), "https://default/");
  EXPECT_TRUE(load.settings.get_bool(setting::kHeadless));
  // Describes load.defaults and not the merged settings, so headless reads false although the flag
  // turned it on.
  EXPECT_EQ(describe_settings(load.defaults), "  --backend_url=https://default/\n  --headless=false\n");
}

TEST(SettingsTest, TypedGettersFallBackOnAbsentOrMistypedValues) {
  Settings s;
  s.set("real", 2.5);
  s.set("whole", 7);
  s.set("text_int", "42");
  s.set("text_real", "0.25");
  // Begins with digits on purpose: the whole text must be a number, so the getters return their
  // fallback and not 12.
  s.set("text_bad", "12abc");
  s.set("flag_off", "off");
  s.set("list", VariantArray{1, 2});
  EXPECT_EQ(s.get_int("whole"), 7);
  // A real is cut to its whole part, 2.5 to 2.
  EXPECT_EQ(s.get_int("real"), 2);
  EXPECT_EQ(s.get_int("text_int"), 42);
  EXPECT_EQ(s.get_int("text_bad", -1), -1);
  EXPECT_DOUBLE_EQ(s.get_real("text_real"), 0.25);
  EXPECT_DOUBLE_EQ(s.get_real("whole"), 7.0);
  EXPECT_DOUBLE_EQ(s.get_real("text_bad", 9.5), 9.5);
  // The fallback is the opposite of the expected value, so a pass proves that "off" was read as
  // false.
  EXPECT_FALSE(s.get_bool("flag_off", true));
  EXPECT_TRUE(s.get_bool("text_bad", true));
  EXPECT_EQ(s.get_string("list", "none"), "none");
  EXPECT_EQ(s.get_string("absent", "fallback"), "fallback");
  EXPECT_FALSE(s.has("absent"));
}

TEST(SettingsTest, BrokenFilesAndFlagsAreReportedAndSkipped) {
  TempFolder temp;
  write_text(temp.path() / "bad.json", "{\"backend_url\": ");
  // Valid JSON, but its top level is an array, which cannot hold named settings.
  write_text(temp.path() / "array.json", "[1, 2]");
  const SettingsLoad load =
      load_settings({"--settings=" + (temp.path() / "bad.json").string(), "--=x", "--settings"},
                    temp.path() / "absent.json");
  EXPECT_EQ(load.errors.size(), 4u);  // absent defaults, bad JSON, nameless flag, --settings without a file
  EXPECT_EQ(load.settings.values().size(), 1u);  // only assets_dir, from where the defaults were looked for
  const SettingsLoad array = load_settings({}, temp.path() / "array.json");
  ASSERT_EQ(array.errors.size(), 1u);
  EXPECT_NE(array.errors[0].find("not a JSON object"), std::string::npos);
}

TEST(SettingsTest, ProjectDefaultsHoldEveryKeyWithLiveAdsOff) {
  // Loads the project's own file, so a key missing from it fails here.
  const SettingsLoad load = load_settings({}, fs::path(CREEPLINE_SOURCE_DIR) / "assets" / "settings.json");
  // The message is built only when the check fails, so errors[0] is not read from an empty list.
  ASSERT_TRUE(load.errors.empty()) << load.errors[0];
  for (const char* key : {setting::kBackendUrl, setting::kIdentityUrl, setting::kIdentityKey, setting::kCaFile,
                          setting::kDataDir, setting::kStoreUrl, setting::kTermsUrl, setting::kCommunityUrl,
                          setting::kSupportMail, setting::kAdBannerId, setting::kAdInterstitialId,
                          setting::kAdRewardedId, setting::kAdsLive, setting::kAdsNoFill, setting::kAdsBannerTop,
                          setting::kHeadless, setting::kAssetsDir}) {
    EXPECT_TRUE(load.settings.has(key)) << key;
  }
  // The fallback is true, so an absent or unreadable value would fail here and not pass for off.
  EXPECT_FALSE(load.settings.get_bool(setting::kAdsLive, true));
}

}  // namespace
}  // namespace engine
