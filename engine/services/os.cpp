/*
 * Serves the device id, links, quitting and UUIDs, for real in SystemOs and as a record in
 * RecordingOs. SystemOs keeps the id in memory after the first request and in Storage between
 * runs. Each opened link starts a child process whose pid stays in children_ until a later
 * open_link or the destructor collects it.
 */
#include "engine/services/os.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <utility>

#include "engine/services/storage.h"
#include "engine/services/uuid.h"

extern char** environ;

namespace engine {
namespace {

// Accepts the 36 characters of a lower-case UUID, but a trailing newline or an upper-case letter
// makes the stored id count as damaged.
bool looks_like_device_id(std::string_view text) {
  return !text.empty() && text.size() <= 64 && std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || c == '-';
  });
}

}  // namespace

bool is_openable_link(std::string_view url) {
  const bool known_scheme = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0 || url.rfind("mailto:", 0) == 0;
  return known_scheme && std::none_of(url.begin(), url.end(), [](char c) {
           // Where char is signed, bytes from 0x80 up would be negative and count as control
           // characters; the cast lets UTF-8 text through.
           const auto u = static_cast<unsigned char>(c);
           return u < 0x20 || u == 0x7F;
         });
}

SystemOs::SystemOs(Storage& storage, std::function<void()> on_quit)
    : storage_(storage), on_quit_(std::move(on_quit)) {}

SystemOs::~SystemOs() { reap_children(); }

std::string SystemOs::device_id() {
  if (device_id_) return *device_id_;
  const StorageRead stored = storage_.read(kDeviceIdFile);
  if (stored.status == StorageStatus::Ok && looks_like_device_id(stored.bytes)) {
    device_id_ = stored.bytes;
  } else {
    // A new installation, or a damaged id file: a new id, kept for this run even if it cannot be saved.
    device_id_ = random_uuid_v4();
    storage_.write(kDeviceIdFile, *device_id_);
  }
  return *device_id_;
}

bool SystemOs::open_link(std::string_view url) {
  reap_children();
  if (!is_openable_link(url)) return false;
  std::string program = "xdg-open";
  // The view need not end in a NUL, and argv needs writable, terminated strings.
  std::string address(url);
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t child = 0;
  // True means only that the process started; its exit status is never looked at.
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
  children_.push_back(child);
  return true;
}

void SystemOs::request_quit() {
  if (on_quit_) on_quit_();
}

std::string SystemOs::new_uuid() { return random_uuid_v4(); }

void SystemOs::reap_children() {
  // WNOHANG keeps this from blocking: 0 means still running and stays listed, while a collected
  // pid or an error is dropped.
  std::erase_if(children_, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

bool RecordingOs::open_link(std::string_view url) {
  links_.emplace_back(url);
  return is_openable_link(url);
}

std::string RecordingOs::new_uuid() {
  // Drawn in its own statement because argument evaluation order is unspecified, and a fixed seed
  // must give the same UUIDs everywhere.
  const std::uint64_t high = uuid_bits_();
  uuids_.push_back(format_uuid_v4(high, uuid_bits_()));
  return uuids_.back();
}

}  // namespace engine
