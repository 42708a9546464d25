/*
 * Checks the service bundle that tests run on and the default services that are built from
 * settings. The bundle tests create `TestServices`, compare what its tree hands out with the
 * bundle's own accessors, and make sure that two bundles stay apart. The install test fills a
 * `Settings` with folders, installs into a bare `SceneTree` and looks the services up by type.
 */
#include "engine/services/test_services.h"

#include <gtest/gtest.h>

#include "engine/services/curl_transport.h"
#include "engine/services/desktop_ads.h"
#include "engine/services/install.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(TestServicesTest, EveryServiceIsProvidedAndTheDataFolderGoesAway) {
  // Declared outside the block so that the path outlives the bundle and can still be checked after
  // its destructor has run.
  fs::path folder;
  {
    TestServices t;
    folder = t.data_folder();
    // These compare addresses, so a clock advanced or a reply queued through an accessor is the
    // one seen by code that asks the tree.
    EXPECT_EQ(t.tree.service<Clock>(), &t.clock());
    EXPECT_EQ(t.tree.service<Random>(), &t.random());
    EXPECT_EQ(t.tree.service<HttpTransport>(), &t.http());
    EXPECT_EQ(t.tree.service<Storage>(), &t.storage());
    EXPECT_EQ(t.tree.service<Credentials>(), &t.credentials());
    EXPECT_EQ(t.tree.service<Translation>(), &t.translation());
    EXPECT_EQ(t.tree.service<Audio>(), &t.audio());
    EXPECT_EQ(t.tree.service<Os>(), &t.os());
    EXPECT_EQ(t.tree.service<Ads>(), &t.ads());
    EXPECT_EQ(t.tree.service<Settings>(), &t.settings());
    EXPECT_EQ(t.settings().get_string(setting::kDataDir), folder.string());
    EXPECT_EQ(t.storage().folder(), folder);
    EXPECT_EQ(t.clock().unix_seconds(), 1'700'000'000);
    // Leaves a file behind, so the cleanup has to remove a folder that is not empty.
    ASSERT_EQ(t.storage().write("play3.data", "x"), StorageStatus::Ok);
    EXPECT_TRUE(fs::exists(folder / "play3.data"));
  }
  EXPECT_FALSE(fs::exists(folder));
}

TEST(TestServicesTest, TwoBundlesShareNothing) {
  TestServices a;
  TestServices b;
  EXPECT_NE(a.data_folder(), b.data_folder());
  a.clock().advance(60);
  a.http().enqueue(ScriptedTransport::reply(200, ""));
  EXPECT_EQ(b.clock().unix_seconds(), 1'700'000'000);
  EXPECT_EQ(a.random().integer(1, 1'000'000), b.random().integer(1, 1'000'000));  // same fixed seed
}

TEST(InstallTest, DefaultServicesUseTheSettings) {
  TempFolder data;
  Settings settings;
  settings.set(setting::kDataDir, data.path().string());
  settings.set(setting::kAssetsDir, (fs::path(CREEPLINE_SOURCE_DIR) / "assets").string());
  // Declared after the temporary folder and the settings, so the tree is destroyed first, while
  // both still exist.
  SceneTree tree;
  install_default_services(tree, settings);
  for (const bool present : {tree.service<Clock>() != nullptr, tree.service<Random>() != nullptr,
                             dynamic_cast<CurlTransport*>(tree.service<HttpTransport>()) != nullptr,
                             tree.service<Credentials>() != nullptr, tree.service<Translation>() != nullptr,
                             tree.service<Audio>() != nullptr, tree.service<Ads>() != nullptr}) {
    EXPECT_TRUE(present);
  }
  EXPECT_EQ(tree.service<Storage>()->folder(), data.path());
  EXPECT_EQ(tree.service<Settings>()->get_string(setting::kDataDir), data.path().string());
  EXPECT_NE(dynamic_cast<DesktopAds*>(tree.service<Ads>()), nullptr);
  EXPECT_EQ(tree.service<Translation>()->locales(), (std::vector<std::string>{"en", "pt", "es", "it"}));

  // The id is written to the data folder, and asking again must give the same one.
  const std::string id = tree.service<Os>()->device_id();
  EXPECT_TRUE(fs::exists(data.path() / "device_id"));
  tree.service<Os>()->request_quit();
  EXPECT_TRUE(tree.quit_requested());
  EXPECT_EQ(id, tree.service<Os>()->device_id());
}

}  // namespace
}  // namespace engine
