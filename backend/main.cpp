// creepline-backend: the game's back end and identity service on one HTTPS port, or an admin command.

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "backend/admin.h"
#include "backend/command_line.h"
#include "backend/documents.h"
#include "backend/server.h"

namespace {

constexpr const char* kUsage = R"(usage:
  creepline-backend serve --data DIR --cert FILE --key FILE [--host 127.0.0.1] [--port 0] [--port-file FILE]
                          [--identity-key KEY] [--max-body BYTES] [--threads N] [--log-requests]
  creepline-backend admin --data DIR COMMAND ...
)";

// Written whole under a temporary name first, so a reader never sees half a number.
void write_port_file(const std::string& path, int port) {
  const std::string partial = path + ".partial";
  std::ofstream(partial) << port << '\n';
  std::filesystem::rename(partial, path);
}

int serve(const std::vector<std::string>& args) {
  const backend::CommandLine line(args, {"log-requests"});
  line.only(
      {"data", "cert", "key", "host", "port", "port-file", "identity-key", "max-body", "threads", "log-requests"});
  backend::ServerConfig config;
  config.data_folder = line.require("data");
  config.cert_file = line.require("cert");
  config.key_file = line.require("key");
  config.host = line.get("host").value_or(config.host);
  config.port = static_cast<int>(line.integer("port", 0, 0, 65535));
  config.identity_key = line.get("identity-key").value_or("");
  // Every stored document must be one the server can read back.
  config.max_body_bytes = static_cast<std::size_t>(line.integer(
      "max-body", static_cast<std::int64_t>(config.max_body_bytes), 1, backend::kMaxDocumentBytes));
  config.threads = static_cast<int>(line.integer("threads", config.threads, 1, 1024));
  config.log_requests = line.flag("log-requests");

  // Every thread started from here on leaves SIGINT and SIGTERM to the wait below.
  sigset_t stop_signals;
  sigemptyset(&stop_signals);
  sigaddset(&stop_signals, SIGINT);
  sigaddset(&stop_signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);
  std::signal(SIGPIPE, SIG_IGN);

  backend::Server server(config);
  const int port = server.start();
  std::cout << "listening on https://" << config.host << ":" << port << "/" << std::endl;
  if (const auto port_file = line.get("port-file")) write_port_file(*port_file, port);

  int received = 0;
  sigwait(&stop_signals, &received);
  server.stop();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) {
    std::cerr << kUsage;
    return 2;
  }
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  if (args[0] == "admin") return backend::run_admin(rest, std::cout, std::cerr);
  if (args[0] != "serve") {
    std::cerr << kUsage;
    return 2;
  }
  try {
    return serve(rest);
  } catch (const backend::UsageError& e) {
    std::cerr << e.what() << '\n' << kUsage;
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "creepline-backend: " << e.what() << '\n';
    return 1;
  }
}
