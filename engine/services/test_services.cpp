/*
 * Builds a scene tree whose services are mostly test doubles, over a temporary data folder.
 * Settings come first, with both folders overridden after loading; then each service is handed to
 * the tree while a plain pointer is kept for the accessors. Stepping runs the tree frame by frame.
 */
#include "engine/services/test_services.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <system_error>

#include "engine/core/log.h"

namespace engine {

TempFolder::TempFolder() {
  std::error_code error;
  std::filesystem::path base = std::filesystem::temp_directory_path(error);
  if (error) base = "/tmp";
  std::string pattern = (base / "creepline-test-XXXXXX").string();
  // mkdtemp writes the chosen name over the X's in pattern, so path_ is taken from it afterwards.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder in " + base.string());
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code error;
  // The error_code overload does not throw for a file system error, which matters in a destructor.
  std::filesystem::remove_all(path_, error);
}

TestServices::TestServices(const std::filesystem::path& assets) {
  Settings settings = load_settings({}, assets / "settings.json").settings;
  settings.set(setting::kDataDir, data_.path().string());
  settings.set(setting::kAssetsDir, assets.string());
  settings_ = tree.provide(std::make_unique<Settings>(std::move(settings)));

  clock_ = static_cast<FixedClock*>(tree.provide<Clock>(std::make_unique<FixedClock>(kStartTime)));
  random_ = tree.provide(std::make_unique<Random>(kSeed));
  http_ = static_cast<ScriptedTransport*>(tree.provide<HttpTransport>(std::make_unique<ScriptedTransport>()));
  storage_ = tree.provide(std::make_unique<Storage>(data_.path()));
  credentials_ = static_cast<MemoryCredentials*>(tree.provide<Credentials>(std::make_unique<MemoryCredentials>()));

  translation_ = tree.provide(std::make_unique<Translation>());
  if (const auto loaded = translation_->load_file(assets / "translations.csv"); !loaded) {
    log_error("test translations not loaded: " + loaded.error);
  }

  auto recorder = std::make_unique<RecordingAudio>();
  // Taken before the move, which leaves recorder empty; the Audio object then owns what this
  // points to.
  audio_record_ = recorder.get();
  audio_ = tree.provide(std::make_unique<Audio>(std::move(recorder)));
  os_ = static_cast<RecordingOs*>(tree.provide<Os>(std::make_unique<RecordingOs>()));
  ads_ = static_cast<ScriptedAds*>(tree.provide<Ads>(std::make_unique<ScriptedAds>()));
  ads_->attach(tree);
}

void TestServices::step(int frames, double delta) {
  for (int i = 0; i < frames; ++i) tree.step(delta);
}

}  // namespace engine
