#pragma once
// Secrets (sign-in tokens) kept by key, never in a plain file.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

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

// The desktop's Secret Service (through libsecret) while one answers; after the first call it
// fails, everything is kept in memory for the rest of the run. Without libsecret at build time it
// is memory only. Secrets are never logged.
class SystemCredentials final : public Credentials {
 public:
  SystemCredentials();
  ~SystemCredentials() override;

  bool store(std::string_view key, std::string_view secret) override;
  std::optional<std::string> load(std::string_view key) override;
  void erase(std::string_view key) override;

  bool using_secret_service() const { return secret_service_; }

 private:
  void fall_back();

  bool secret_service_;
  MemoryCredentials memory_;
};

}  // namespace engine
