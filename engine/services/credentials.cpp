/*
 * Keeps secrets under string keys in a map, in one storage file, or in a keyring backed by that
 * file. The file variant holds no secrets between calls: it reads the whole dictionary, changes
 * one entry and writes it back. The combined variant asks the keyring first; the first call it
 * fails to answer drops it, and later calls go to the file.
 */
#include "engine/services/credentials.h"

#include "engine/core/dictionary.h"
#include "engine/core/log.h"
#include "engine/core/variant.h"
#include "engine/services/storage.h"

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

namespace {

// The file's secrets; none when it is missing or unreadable.
Dictionary read_secrets(const Storage& storage) {
  StorageValue read = storage.read_value(FileCredentials::kFileName);
  if (read.status == StorageStatus::Ok && read.value.is_dictionary()) return read.value.as_dictionary();
  // A missing file is normal before the first store, so it stays quiet; a file that reads well but
  // holds no dictionary is logged like a failed read.
  if (read.status != StorageStatus::Missing) {
    log_error(std::string("the sign-in file ") + FileCredentials::kFileName + " cannot be read (" +
              storage_status_name(read.status) + "); signing in again replaces it");
  }
  return {};
}

}  // namespace

bool FileCredentials::store(std::string_view key, std::string_view secret) {
  Dictionary secrets = read_secrets(storage_);
  secrets.set(Variant(key), Variant(secret));
  return storage_.write_value(kFileName, Variant(std::move(secrets))) == StorageStatus::Ok;
}

std::optional<std::string> FileCredentials::load(std::string_view key) {
  const Dictionary secrets = read_secrets(storage_);
  const Variant* secret = secrets.find(Variant(key));
  if (secret == nullptr || !secret->is_string()) return std::nullopt;
  return secret->as_string();
}

void FileCredentials::erase(std::string_view key) {
  if (!storage_.exists(kFileName)) return;
  Dictionary secrets = read_secrets(storage_);
  if (!secrets.erase(Variant(key))) return;
  // Erasing the last key removes the file instead of leaving an empty dictionary behind.
  if (secrets.size() == 0) {
    storage_.remove(kFileName);
  } else {
    storage_.write_value(kFileName, Variant(std::move(secrets)));
  }
}

SystemCredentials::SystemCredentials(std::unique_ptr<Keyring> keyring, Storage& storage)
    : keyring_(std::move(keyring)), file_(storage) {}

// Dropping the keyring is final for this object. Without a keyring every call comes through here,
// so told_ keeps the message to one.
void SystemCredentials::fall_back() {
  keyring_.reset();
  if (told_) return;
  told_ = true;
  log_info(std::string("no Secret Service answered: sign-in data is kept in ") + FileCredentials::kFileName +
           " of the data folder, readable by this user only");
}

bool SystemCredentials::store(std::string_view key, std::string_view secret) {
  if (keyring_ && keyring_->store(key, secret)) {
    file_.erase(key);
    return true;
  }
  fall_back();
  return file_.store(key, secret);
}

std::optional<std::string> SystemCredentials::load(std::string_view key) {
  if (keyring_) {
    Keyring::Lookup found = keyring_->load(key);
    // An answer that nothing is held is final too: the file is consulted only when the keyring is
    // silent.
    if (found.answered) return found.secret;
  }
  fall_back();
  return file_.load(key);
}

void SystemCredentials::erase(std::string_view key) {
  if (!keyring_ || !keyring_->erase(key)) fall_back();
  // Runs whether or not the keyring answered, since the file may still hold this key from an
  // earlier run.
  file_.erase(key);
}

}  // namespace engine
