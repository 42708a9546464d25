/*
 * Builds the services and hands their ownership to the tree, which keeps them under their type.
 * Storage has to come before the credentials and the Os service, because both are built on a
 * reference to it. No step stops the installation: a translation table that fails to load is only
 * logged.
 */
#include "engine/services/install.h"

#include <filesystem>
#include <memory>

#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"
#include "engine/services/audio.h"
#include "engine/services/clock.h"
#include "engine/services/credentials.h"
#include "engine/services/curl_transport.h"
#include "engine/services/desktop_ads.h"
#include "engine/services/os.h"
#include "engine/services/random.h"
#include "engine/services/settings.h"
#include "engine/services/silent_audio.h"
#include "engine/services/storage.h"
#include "engine/services/translation.h"

namespace engine {

void install_default_services(SceneTree& tree, const Settings& settings) {
  tree.provide(std::make_unique<Settings>(settings));
  tree.provide<Clock>(std::make_unique<SystemClock>());
  tree.provide(std::make_unique<Random>(Random::from_entropy()));

  CurlOptions http;
  http.ca_file = settings.get_string(setting::kCaFile);
  tree.provide<HttpTransport>(std::make_unique<CurlTransport>(http));

  const std::string data_dir = settings.get_string(setting::kDataDir);
  // Ownership moves into the tree here, so the returned pointer is what the later services use to
  // reach the same Storage.
  Storage* storage = tree.provide(std::make_unique<Storage>(data_dir.empty() ? Storage::default_folder() : std::filesystem::path(data_dir)));
  tree.provide<Credentials>(std::make_unique<SystemCredentials>(secret_service_keyring(), *storage));

  auto translation = std::make_unique<Translation>();
  const std::filesystem::path table =
      std::filesystem::path(settings.get_string(setting::kAssetsDir, "assets")) / "translations.csv";
  // On failure the Translation object is still provided, so code that asks the tree for it finds
  // one.
  if (const ParseResult<std::size_t> loaded = translation->load_file(table); !loaded) {
    log_error("translations not loaded: " + loaded.error);
  }
  tree.provide(std::move(translation));

  tree.provide(std::make_unique<Audio>(std::make_unique<SilentAudio>()));
  // The callback holds the tree by reference, so it must not be called after the tree is gone.
  tree.provide<Os>(std::make_unique<SystemOs>(*storage, [&tree] { tree.quit(); }));
  constexpr double kVideoSeconds = 5.0;
  tree.provide<Ads>(std::make_unique<DesktopAds>(kVideoSeconds, settings.get_bool(setting::kAdsNoFill)))->attach(tree);
}

}  // namespace engine
