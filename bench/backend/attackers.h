#pragma once
// What a determined attacker throws at the back end from its own loopback addresses (127.0.0.2, ...): a flood
// of connections, clients that ask for a reply and never read it, bodies sent all but their last byte. Each
// keeps its number up, opening a new connection for every one the server ends, until it is stopped.

#include <openssl/ssl.h>
#include <sys/types.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace backend::bench {

// A TCP connection to the loopback server from `source`; -1 when refused. A small receive buffer keeps a
// reply that is never read in the server's memory rather than in the kernel's.
int connect_from(const std::string& source, int port, bool small_receive_buffer = false);

// `count` plain connections from `source`, held by a process of its own (so its descriptors are not this
// one's) until the object goes.
class ConnectionFlood {
 public:
  ConnectionFlood(int port, std::string source, int count);
  ~ConnectionFlood();
  ConnectionFlood(const ConnectionFlood&) = delete;
  ConnectionFlood& operator=(const ConnectionFlood&) = delete;

 private:
  pid_t child_ = -1;
};

// TLS connections from `source` that each send `request` (headers and as much body as they mean to) and
// then neither read nor send again.
class StalledRequests {
 public:
  StalledRequests(int port, std::string source, int count, std::string request);
  ~StalledRequests();
  StalledRequests(const StalledRequests&) = delete;
  StalledRequests& operator=(const StalledRequests&) = delete;

  // Connections opened so far, the first ones included.
  long opened() const { return opened_.load(); }

 private:
  struct Held {
    int socket = -1;
    SSL* tls = nullptr;
  };
  bool open(Held& held);
  static void close(Held& held);
  static bool ended_by_server(const Held& held);
  void keep_up(std::size_t first, std::size_t end);  // the connections [first, end)

  int port_;
  std::string source_;
  std::string request_;
  SSL_CTX* context_;
  std::vector<Held> held_;
  std::atomic<long> opened_{0};
  std::atomic<bool> stopping_{false};
  std::vector<std::thread> keepers_;
};

}  // namespace backend::bench
