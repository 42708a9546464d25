#pragma once
// The back end over HTTPS: game functions and the identity service on one port.

#include <memory>

#include "backend/http_server.h"
#include "backend/services.h"

namespace backend {

class Server {
 public:
  // Opens the data folder; throws when it or the certificate cannot be used.
  explicit Server(ServerConfig config);
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // Binds and starts serving on threads of its own; returns the port. Throws when the port is in use.
  int start();
  // Stops serving and waits for the requests under way.
  void stop();

  int port() const { return port_; }
  const std::string& identity_key() const { return services_.identity_key; }
  std::string public_id(const std::string& player_id) const { return services_.public_id(player_id); }

 private:
  // Runs one request's function; every failure becomes a JSON error reply.
  void respond(const Request& req, Response& res);
  // Writes the request log's line (every request with --log-requests, failures always).
  void log_request(const Request& req, int status);

  ServerConfig config_;
  Store store_;
  Documents documents_;
  Content content_;
  Accounts accounts_;
  Journal journal_;
  Services services_;
  Router router_;
  std::unique_ptr<HttpServer> http_;
  int port_ = 0;
};

}  // namespace backend
