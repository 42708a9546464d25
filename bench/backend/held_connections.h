#pragma once
// Connections an attacker or a crowd of idle players holds open: TLS connections that sent one request and
// wait, and connections that send their headers a byte at a time. A thread keeps the slow ones trickling and
// opens a new one for each the server closes.

#include <openssl/ssl.h>

#include <atomic>
#include <thread>
#include <vector>

namespace backend::bench {

class HeldConnections {
 public:
  HeldConnections(int port, int idle, int slow_headers);
  ~HeldConnections();
  HeldConnections(const HeldConnections&) = delete;
  HeldConnections& operator=(const HeldConnections&) = delete;

 private:
  struct Held {
    int socket = -1;
    SSL* tls = nullptr;
  };
  Held open_tls();
  void close(Held& held);
  Held open_slow();
  void trickle();

  int port_;
  SSL_CTX* context_;
  std::vector<Held> idle_;
  std::vector<Held> slow_;
  std::atomic<bool> stopping_{false};
  std::thread trickler_;
};

}  // namespace backend::bench
