#pragma once
// The back end over HTTPS: game functions and the identity service on one port.

#include <memory>
#include <thread>

#include "backend/services.h"

namespace httplib {
class SSLServer;
}

namespace backend {

class Server {
 public:
  // Opens the data folder; throws when it or the certificate cannot be used.
  explicit Server(ServerConfig config);
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // Binds and starts serving on a thread of its own; returns the port.
  int start();
  // Stops serving and waits for the requests under way.
  void stop();

  int port() const { return port_; }
  const std::string& identity_key() const { return services_.identity_key; }
  std::string public_id(const std::string& player_id) const { return services_.public_id(player_id); }

 private:
  ServerConfig config_;
  Store store_;
  Documents documents_;
  Content content_;
  Accounts accounts_;
  Journal journal_;
  Services services_;
  std::unique_ptr<httplib::SSLServer> http_;
  std::thread thread_;
  int port_ = 0;
};

}  // namespace backend
