// The desktop's Secret Service as a Keyring, through libsecret's synchronous calls.

#include <string>

#include "engine/services/credentials.h"

#ifdef CREEPLINE_HAVE_LIBSECRET
#include <libsecret/secret.h>
#endif

namespace engine {

#ifdef CREEPLINE_HAVE_LIBSECRET
namespace {

// The static is built once and lives until the program ends, so the pointer stays valid for every
// call. The entry with a null name ends the attribute list.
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

// Each secret is filed under one attribute, "key". The calls are synchronous and block the calling
// thread until the service replies.
class SecretServiceKeyring final : public Keyring {
 public:
  bool store(std::string_view key, std::string_view secret) override {
    // libsecret takes NUL-terminated strings, which a string_view does not promise.
    const std::string k(key);
    const std::string s(secret);
    ErrorHolder holder;
    // The attribute pairs are variadic and end with the last nullptr. Storing again under the same
    // key replaces the earlier secret.
    const gboolean stored = secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, "Creepline sign-in",
                                                       s.c_str(), nullptr, &holder.error, "key", k.c_str(), nullptr);
    return stored && holder.error == nullptr;
  }

  Lookup load(std::string_view key) override {
    const std::string k(key);
    ErrorHolder holder;
    gchar* found = secret_password_lookup_sync(schema(), nullptr, &holder.error, "key", k.c_str(), nullptr);
    // An error gives a default Lookup, while a key that is simply absent gives true with no
    // secret, so callers can tell the two apart.
    if (holder.error != nullptr) return {};
    if (found == nullptr) return {true, std::nullopt};
    std::string secret(found);
    // The returned text belongs to the caller and needs libsecret's own free function, which also
    // wipes it.
    secret_password_free(found);
    return {true, std::move(secret)};
  }

  bool erase(std::string_view key) override {
    const std::string k(key);
    ErrorHolder holder;
    // The return value is also false when nothing matched, so only the error decides: erasing an
    // absent key counts as success.
    secret_password_clear_sync(schema(), nullptr, &holder.error, "key", k.c_str(), nullptr);
    return holder.error == nullptr;
  }
};

}  // namespace

std::unique_ptr<Keyring> secret_service_keyring() { return std::make_unique<SecretServiceKeyring>(); }

#else

// Built without libsecret there is no keyring, and whoever receives this pointer has to handle
// null.
std::unique_ptr<Keyring> secret_service_keyring() { return nullptr; }

#endif

}  // namespace engine
