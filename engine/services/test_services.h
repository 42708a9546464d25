#pragma once
// A fresh scene tree with every service replaced by its test form, for one test.
//
//   engine::TestServices t;
//   t.http().on("getUserInfo", engine::ScriptedTransport::reply(200, "{...}"));
//   auto* screen = t.tree.root()->add_child_new<MyScreen>();
//   t.step();           // one frame of 1/60 s
//   t.clock().advance(3600);
//
// Services: the settings of assets/settings.json with the data folder set to a new temporary
// folder (removed with the bundle), a FixedClock, Random with a fixed seed, ScriptedTransport,
// Storage in the temporary folder, MemoryCredentials, the translation table of assets/ (locale
// "en"), Audio over RecordingAudio, RecordingOs and ScriptedAds.
// HTTP completions and ad notices come at the earliest in the next step.

#include <filesystem>
#include <string>

#include "engine/scene/scene_tree.h"
#include "engine/services/ads.h"
#include "engine/services/audio.h"
#include "engine/services/clock.h"
#include "engine/services/credentials.h"
#include "engine/services/os.h"
#include "engine/services/random.h"
#include "engine/services/recording_audio.h"
#include "engine/services/scripted_ads.h"
#include "engine/services/scripted_transport.h"
#include "engine/services/settings.h"
#include "engine/services/storage.h"
#include "engine/services/translation.h"

namespace engine {

#ifdef CREEPLINE_SOURCE_DIR
inline std::filesystem::path test_assets_folder() { return std::filesystem::path(CREEPLINE_SOURCE_DIR) / "assets"; }
#else
inline std::filesystem::path test_assets_folder() { return "assets"; }
#endif

// A new empty folder under the system's temporary folder, removed with everything in it.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class TestServices {
 public:
  static constexpr std::uint64_t kSeed = 20240611;
  static constexpr double kStartTime = 1'700'000'000.0;  // 2023-11-14 22:13:20 UTC

  explicit TestServices(const std::filesystem::path& assets = test_assets_folder());

  // Runs `frames` frames of `delta` seconds each.
  void step(int frames = 1, double delta = SceneTree::kPhysicsStep);

  FixedClock& clock() { return *clock_; }
  Random& random() { return *random_; }
  ScriptedTransport& http() { return *http_; }
  Storage& storage() { return *storage_; }
  MemoryCredentials& credentials() { return *credentials_; }
  Translation& translation() { return *translation_; }
  Audio& audio() { return *audio_; }
  RecordingAudio& audio_record() { return *audio_record_; }
  RecordingOs& os() { return *os_; }
  ScriptedAds& ads() { return *ads_; }
  Settings& settings() { return *settings_; }
  const std::filesystem::path& data_folder() const { return data_.path(); }

 private:
  TempFolder data_;  // declared first: removed after the tree is gone

 public:
  SceneTree tree;

 private:
  Settings* settings_;
  FixedClock* clock_;
  Random* random_;
  ScriptedTransport* http_;
  Storage* storage_;
  MemoryCredentials* credentials_;
  Translation* translation_;
  Audio* audio_;
  RecordingAudio* audio_record_;
  RecordingOs* os_;
  ScriptedAds* ads_;
};

}  // namespace engine
