#include "engine/services/credentials.h"

#include <string>

#include "engine/core/log.h"

#ifdef CREEPLINE_HAVE_LIBSECRET
#include <libsecret/secret.h>
#endif

namespace engine {

bool MemoryCredentials::store(std::string_view key, std::string_view secret) {
  secrets_.insert_or_assign(std::string(key), std::string(secret));
  return true;
}

std::optional<std::string> MemoryCredentials::load(std::string_view key) {
  const auto found = secrets_.find(key);
  if (found == secrets_.end()) return std::nullopt;
  return found->second;
}

void MemoryCredentials::erase(std::string_view key) {
  if (const auto found = secrets_.find(key); found != secrets_.end()) secrets_.erase(found);
}

#ifdef CREEPLINE_HAVE_LIBSECRET
namespace {

const SecretSchema* schema() {
  static const SecretSchema kSchema = {
      "org.creepline.Credentials", SECRET_SCHEMA_NONE, {{"key", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, {}}},
      0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  return &kSchema;
}

// Frees a GError when it goes out of scope.
struct ErrorHolder {
  GError* error = nullptr;
  ~ErrorHolder() {
    if (error != nullptr) g_error_free(error);
  }
};

}  // namespace

SystemCredentials::SystemCredentials() : secret_service_(true) {}

SystemCredentials::~SystemCredentials() = default;

void SystemCredentials::fall_back() {
  if (!secret_service_) return;
  secret_service_ = false;
  log_info("no Secret Service answered: sign-in data is kept in memory for this run");
}

bool SystemCredentials::store(std::string_view key, std::string_view secret) {
  if (secret_service_) {
    const std::string k(key);
    const std::string s(secret);
    ErrorHolder holder;
    const gboolean stored = secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, "Creepline sign-in",
                                                       s.c_str(), nullptr, &holder.error, "key", k.c_str(), nullptr);
    if (stored && holder.error == nullptr) return true;
    fall_back();
  }
  return memory_.store(key, secret);
}

std::optional<std::string> SystemCredentials::load(std::string_view key) {
  if (secret_service_) {
    const std::string k(key);
    ErrorHolder holder;
    gchar* found = secret_password_lookup_sync(schema(), nullptr, &holder.error, "key", k.c_str(), nullptr);
    if (holder.error == nullptr) {
      if (found == nullptr) return std::nullopt;
      std::string secret(found);
      secret_password_free(found);
      return secret;
    }
    fall_back();
  }
  return memory_.load(key);
}

void SystemCredentials::erase(std::string_view key) {
  if (secret_service_) {
    const std::string k(key);
    ErrorHolder holder;
    secret_password_clear_sync(schema(), nullptr, &holder.error, "key", k.c_str(), nullptr);
    if (holder.error == nullptr) return;
    fall_back();
  }
  memory_.erase(key);
}

#else  // built without libsecret: memory only

SystemCredentials::SystemCredentials() : secret_service_(false) {}
SystemCredentials::~SystemCredentials() = default;
void SystemCredentials::fall_back() {}
bool SystemCredentials::store(std::string_view key, std::string_view secret) { return memory_.store(key, secret); }
std::optional<std::string> SystemCredentials::load(std::string_view key) { return memory_.load(key); }
void SystemCredentials::erase(std::string_view key) { memory_.erase(key); }

#endif

}  // namespace engine
