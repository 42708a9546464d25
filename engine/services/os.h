#pragma once
// Operating-system services: the device's id, opening links, quitting, fresh UUIDs.

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Storage;

class Os {
 public:
  virtual ~Os() = default;
  // A stable id of this installation, the same in every run.
  virtual std::string device_id() = 0;
  // Opens an http, https or mailto address in the desktop's browser or mail program; false if
  // the address is refused or no program could be started.
  virtual bool open_link(std::string_view url) = 0;
  // Asks the program to end after the current frame.
  virtual void request_quit() = 0;
  virtual std::string new_uuid() = 0;  // a random version-4 UUID
};

// An address open_link accepts: http://, https:// or mailto: followed by no control characters.
bool is_openable_link(std::string_view url);

class SystemOs final : public Os {
 public:
  static constexpr const char* kDeviceIdFile = "device_id";

  // The device id lives in `storage` (made on first use); `on_quit` carries out request_quit.
  SystemOs(Storage& storage, std::function<void()> on_quit);
  ~SystemOs() override;
  SystemOs(const SystemOs&) = delete;
  SystemOs& operator=(const SystemOs&) = delete;

  std::string device_id() override;
  // Runs xdg-open with the address as its only argument: no shell ever sees it.
  bool open_link(std::string_view url) override;
  void request_quit() override;
  std::string new_uuid() override;

 private:
  void reap_children();

  Storage& storage_;
  std::function<void()> on_quit_;
  std::optional<std::string> device_id_;
  std::vector<pid_t> children_;
};

// For tests: a fixed device id, links and quit requests written down, UUIDs from a fixed seed.
class RecordingOs final : public Os {
 public:
  explicit RecordingOs(std::string device_id = "test-device-id") : device_id_(std::move(device_id)) {}

  std::string device_id() override { return device_id_; }
  bool open_link(std::string_view url) override;
  void request_quit() override { ++quit_requests_; }
  std::string new_uuid() override;

  const std::vector<std::string>& opened_links() const { return links_; }
  int quit_requests() const { return quit_requests_; }
  const std::vector<std::string>& uuids_given() const { return uuids_; }

 private:
  std::string device_id_;
  std::vector<std::string> links_;
  std::vector<std::string> uuids_;
  int quit_requests_ = 0;
  std::mt19937_64 uuid_bits_{0x5EEDu};
};

}  // namespace engine
