#include "engine/services/credentials.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/services/test_services.h"
#include "scoped_env.h"

namespace engine {
namespace {

void exercise(Credentials& credentials) {
  EXPECT_FALSE(credentials.load("refreshToken"));
  EXPECT_TRUE(credentials.store("refreshToken", "secret-1"));
  EXPECT_TRUE(credentials.store("idToken", "secret-2"));
  EXPECT_TRUE(credentials.store("refreshToken", "secret-3"));
  EXPECT_EQ(credentials.load("refreshToken"), "secret-3");
  EXPECT_EQ(credentials.load("idToken"), "secret-2");
  credentials.erase("refreshToken");
  credentials.erase("never-stored");
  EXPECT_FALSE(credentials.load("refreshToken"));
  EXPECT_EQ(credentials.load("idToken"), "secret-2");
}

TEST(CredentialsTest, MemoryCredentialsKeepSecretsByKey) {
  MemoryCredentials credentials;
  exercise(credentials);
}

TEST(CredentialsTest, WithoutSecretServiceSecretsStayInMemoryAndOffTheDisk) {
  TempFolder home;
  // Every place a per-user file could go points into the empty folder; no session bus answers.
  testing::ScopedEnv env;
  env.set("HOME", home.path().string());
  env.set("XDG_DATA_HOME", (home.path() / "data").string());
  env.set("XDG_CONFIG_HOME", (home.path() / "config").string());
  env.set("XDG_CACHE_HOME", (home.path() / "cache").string());
  env.set("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (home.path() / "no-bus").string());

  SystemCredentials credentials;
  exercise(credentials);
  EXPECT_FALSE(credentials.using_secret_service());
  EXPECT_TRUE(std::filesystem::is_empty(home.path()));
}

}  // namespace
}  // namespace engine
