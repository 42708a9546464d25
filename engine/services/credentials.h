#pragma once
// Secrets (sign-in tokens) kept by key: in the desktop's keyring where one answers, else in a file
// of the per-user data folder that only the user may read. Secrets are never logged.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Storage;

class Credentials {
 public:
  virtual ~Credentials() = default;
  virtual bool store(std::string_view key, std::string_view secret) = 0;
  virtual std::optional<std::string> load(std::string_view key) = 0;
  virtual void erase(std::string_view key) = 0;
};

// Held in memory for the run only.
class MemoryCredentials final : public Credentials {
 public:
  bool store(std::string_view key, std::string_view secret) override;
  std::optional<std::string> load(std::string_view key) override;
  void erase(std::string_view key) override;

 private:
  std::map<std::string, std::string, std::less<>> secrets_;
};

// One value file of key to secret in the storage's folder, written as Storage writes (atomically,
// readable by its owner only) and read afresh on every call, so the next run finds what this one
// kept. A file that cannot be read holds nothing; the next store replaces it.
class FileCredentials final : public Credentials {
 public:
  static constexpr const char* kFileName = "credentials.data";

  explicit FileCredentials(Storage& storage) : storage_(storage) {}

  bool store(std::string_view key, std::string_view secret) override;
  std::optional<std::string> load(std::string_view key) override;
  void erase(std::string_view key) override;

 private:
  Storage& storage_;
};

// A system keyring that may not answer (no session bus, no Secret Service): each call says whether
// it answered.
class Keyring {
 public:
  struct Lookup {
    bool answered = false;
    std::optional<std::string> secret;  // nothing when it answered that it holds none
  };

  virtual ~Keyring() = default;
  virtual bool store(std::string_view key, std::string_view secret) = 0;
  virtual Lookup load(std::string_view key) = 0;
  virtual bool erase(std::string_view key) = 0;
};

// The desktop's Secret Service through libsecret; nullptr when built without libsecret.
std::unique_ptr<Keyring> secret_service_keyring();

// The keyring while it answers; from its first silence on (or from the start without one) the
// storage's FileCredentials, for the rest of the run, which the log says once. A secret stored in
// the keyring is erased from the file, so no older copy stays behind there.
class SystemCredentials final : public Credentials {
 public:
  SystemCredentials(std::unique_ptr<Keyring> keyring, Storage& storage);

  bool store(std::string_view key, std::string_view secret) override;
  std::optional<std::string> load(std::string_view key) override;
  void erase(std::string_view key) override;

  bool using_keyring() const { return keyring_ != nullptr; }

 private:
  void fall_back();

  std::unique_ptr<Keyring> keyring_;
  FileCredentials file_;
  bool told_ = false;
};

}  // namespace engine
