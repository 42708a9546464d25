#pragma once
// The real back-end executable for an end-to-end test: its own temporary data folder and certificate,
// a free loopback port, stopped (and the folder removed) when the object goes.
//
//   e2e::BackendProcess backend;
//   settings: backend_url = backend.base_url(), identity_url = backend.identity_url(),
//             identity_key = backend.identity_key(), ca_file = backend.ca_file()

#include <sys/types.h>

#include <string>
#include <vector>

namespace e2e {

class BackendProcess {
 public:
  // Starts the server (with at most `descriptor_limit` open files when above 0); throws std::runtime_error
  // when it does not come up within a few seconds.
  explicit BackendProcess(int descriptor_limit = 0);
  ~BackendProcess();
  BackendProcess(const BackendProcess&) = delete;
  BackendProcess& operator=(const BackendProcess&) = delete;

  const std::string& base_url() const { return base_url_; }          // "https://127.0.0.1:PORT/"
  const std::string& identity_url() const { return identity_url_; }  // base_url() + "identity/"
  const std::string& identity_key() const { return identity_key_; }
  const std::string& ca_file() const { return ca_file_; }
  const std::string& data_folder() const { return data_folder_; }
  int port() const { return port_; }
  pid_t pid() const { return pid_; }

  // Runs "creepline-backend admin --data FOLDER args..."; throws when it fails.
  void admin(const std::vector<std::string>& args) const;
  // Stops the server and starts it again on the same data folder (the port may change).
  void restart();
  // The same after killing it outright (SIGKILL), as a power cut would.
  void crash_and_restart();

 private:
  void start();
  void stop();

  std::string folder_;
  std::string data_folder_;
  std::string ca_file_;
  std::string identity_key_;
  std::string base_url_;
  std::string identity_url_;
  int port_ = 0;
  int descriptor_limit_ = 0;
  pid_t pid_ = -1;
};

}  // namespace e2e
