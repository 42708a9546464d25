/*
 * Runs the back end as a child process in a temporary folder and removes both at the end. The
 * constructor makes the folder and its certificates, then start() launches the server and waits
 * for the port file, from which the URLs are built. stop() ends and reaps the child but leaves
 * data, certificates and key in place, so a restart goes on with the same data. admin() runs the
 * same executable on that data folder and waits for it to finish.
 */
#include "tests/e2e/support/backend_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <thread>

#include "tests/e2e/support/waiting.h"

extern char** environ;

namespace e2e {
namespace {

// Starts `args` (no shell involved) with standard output and error sent to `log_file`.
pid_t spawn(const std::vector<std::string>& args, const std::string& log_file) {
  // The pointers borrow the strings in args, which outlive the call, and posix_spawn needs the
  // closing null.
  std::vector<char*> argv;
  for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Appending keeps the output of earlier starts and admin calls. The actions run in the order
  // added, so standard error follows standard output into the file.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log_file.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = -1;
  const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::runtime_error("cannot start " + args[0]);
  return pid;
}

int wait_for(pid_t pid) {
  int status = 0;
  // A signal can interrupt the wait; only then is it repeated.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // A child ended by a signal gives -1, which run() treats as a failure like any other non-zero
  // code.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void run(const std::vector<std::string>& args, const std::string& log_file) {
  if (wait_for(spawn(args, log_file)) != 0) throw std::runtime_error(args[0] + " failed; see " + log_file);
}

std::string random_key() {
  std::random_device device;
  std::string key;
  for (int i = 0; i < 32; ++i) key += "0123456789abcdef"[device() % 16];
  return key;
}

}  // namespace

BackendProcess::BackendProcess(int descriptor_limit) : descriptor_limit_(descriptor_limit) {
  // mkdtemp writes the final name over the X's, so the string has to be modifiable.
  std::string pattern = (std::filesystem::temp_directory_path() / "creepline-e2e-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  folder_ = pattern;
  data_folder_ = folder_ + "/data";
  ca_file_ = folder_ + "/certs/ca.pem";
  identity_key_ = random_key();
  try {
    run({std::string(CREEPLINE_SOURCE_DIR) + "/tools/certs", folder_ + "/certs"}, folder_ + "/certs.log");
    start();
  } catch (...) {
    // The destructor does not run for an object whose constructor threw, so the folder is removed
    // here.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
    throw;
  }
}

BackendProcess::~BackendProcess() {
  // The server has to be gone before its folder is deleted under it.
  stop();
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

void BackendProcess::start() {
  const std::string port_file = folder_ + "/port";
  // A port file left from the previous start would end the wait below at once, with the old port.
  std::filesystem::remove(port_file);
  // Port 0 lets the system pick a free one, so several back ends can run side by side. The port,
  // and with it both URLs, can change at a restart.
  std::vector<std::string> command{CREEPLINE_BACKEND_EXE, "serve", "--data", data_folder_, "--cert",
                                   folder_ + "/certs/server.pem", "--key", folder_ + "/certs/server.key", "--host",
                                   "127.0.0.1", "--port", "0", "--port-file", port_file, "--identity-key",
                                   identity_key_};
  if (descriptor_limit_ > 0) {
    // The lone sh becomes $0 and the real command "$@". exec replaces the shell, so pid_ is the
    // server itself and signals reach it.
    const std::string limit = "ulimit -n " + std::to_string(descriptor_limit_) + " && exec \"$@\"";
    command.insert(command.begin(), {"/bin/sh", "-c", limit, "sh"});
  }
  pid_ = spawn(command, folder_ + "/backend.log");
  const auto deadline = std::chrono::steady_clock::now() + kBackendWait;
  while (!std::filesystem::exists(port_file)) {
    int status = 0;
    // Notices a server that exits early without waiting for the deadline. This call has reaped it,
    // so pid_ is cleared.
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      throw std::runtime_error("the back end stopped at start; see " + folder_ + "/backend.log");
    }
    if (std::chrono::steady_clock::now() > deadline) {
      stop();
      throw std::runtime_error("the back end did not start in time");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  std::ifstream(port_file) >> port_;
  base_url_ = "https://127.0.0.1:" + std::to_string(port_) + "/";
  identity_url_ = base_url_ + "identity/";
}

void BackendProcess::stop() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  wait_for(pid_);
  pid_ = -1;
}

void BackendProcess::restart() {
  stop();
  start();
}

void BackendProcess::crash_and_restart() {
  if (pid_ > 0) {
    // SIGKILL cannot be caught, so the server gets no chance to shut down in order as it does with
    // the SIGTERM of stop().
    kill(pid_, SIGKILL);
    wait_for(pid_);
    pid_ = -1;
  }
  start();
}

void BackendProcess::admin(const std::vector<std::string>& args) const {
  std::vector<std::string> command{CREEPLINE_BACKEND_EXE, "admin", "--data", data_folder_};
  command.insert(command.end(), args.begin(), args.end());
  run(command, folder_ + "/admin.log");
}

}  // namespace e2e
