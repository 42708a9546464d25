/*
 * Builds the service from its parts and carries each request through them. The constructor opens
 * the storage, gathers the shared services, settles the two secrets and registers the routes, and
 * only then creates the HTTP server, whose callbacks use all of these. Requests then pass through
 * respond, which dispatches, turns exceptions into a 500 and logs the final status.
 */
#include "backend/server.h"

#include <iostream>
#include <stdexcept>

#include "backend/http_util.h"

namespace backend {
namespace {

// A random secret kept in the data folder under `name`, made on first start.
std::string stored_secret(Content& content, const char* name) {
  // The secret is stored as a JSON string; a setting that is not a non-empty string is replaced by
  // a new secret.
  if (const auto stored = content.setting(name)) {
    const auto value = parse_json<Json>(*stored);
    if (value && value->is_string() && !value->get<std::string>().empty()) return value->get<std::string>();
  }
  const std::string key = random_token(24);
  content.set_setting(name, Json(key).dump());
  return key;
}

constexpr std::chrono::minutes kMinute{1};

HttpLimits http_limits(const ServerConfig& config) {
  HttpLimits limits;
  limits.max_body_bytes = config.max_body_bytes;
  limits.max_connections = config.max_connections;
  limits.budget = config.budget;
  limits.header_time = config.header_time;
  limits.idle_time = config.idle_time;
  limits.worker_threads = config.threads;
  return limits;
}

}  // namespace

void Services::log(const std::string& line) const {
  if (config.log) {
    config.log(line);
  } else {
    std::cerr << line << std::endl;
  }
}

// The route keeps a reference, so the services must outlive it. In Server, services_ is declared
// before router_ and so is destroyed after it.
Router::Route bind_handler(Services& services, Handler handler) {
  return [&services, handler](const Request& req, Response& res) { handler(services, req, res); };
}

// The parameter is moved from at once, so later initializers read config_. Members are built in
// the header's order, which must keep config_ and store_ ahead of their users.
Server::Server(ServerConfig config)
    : config_(std::move(config)),
      store_(config_.data_folder),
      documents_(store_),
      content_(store_),
      accounts_(store_, config_),
      journal_(store_),
      services_{config_,
                documents_,
                content_,
                accounts_,
                journal_,
                {},
                {},
                Allowance(config_.player_write_bytes_per_minute, kMinute, config_.clock),
                Allowance(config_.address_write_bytes_per_minute, kMinute, config_.clock)} {
  // A configured key wins and is not written to the settings.
  services_.identity_key = config_.identity_key.empty() ? stored_secret(content_, "identity_key") : config_.identity_key;
  services_.public_id_key = stored_secret(content_, "public_id_key");
  register_player_functions(router_, services_);
  register_content_functions(router_, services_);
  register_identity_service(router_, services_);
  HttpServer::Handlers handlers{[this](const Request& req, Response& res) { respond(req, res); },
                                [this](const Request& req, int status) { log_request(req, status); },
                                [](const Request& req) { return req.path.starts_with("/identity/"); }};
  http_ = std::make_unique<HttpServer>(config_.cert_file, config_.key_file, http_limits(config_), std::move(handlers));
}

// After an explicit stop this stops the server a second time, so stopping must stay repeatable.
Server::~Server() { stop(); }

void Server::respond(const Request& req, Response& res) {
  try {
    router_.dispatch(req, res);
  } catch (const std::exception& e) {
    // The exception's text goes to the log only; the client sees a fixed message.
    services_.log("error in " + req.path + ": " + e.what());
    reply_error(res, 500, "internal error");
  }
  log_request(req, res.status);
}

// The path only: query values carry player ids, codes and the identity key.
void Server::log_request(const Request& req, int status) {
  // A refusal for want of room (503) is no fault: under a flood it would fill the log.
  if (!config_.log_requests && (status < 500 || status == 503)) return;
  // A request without a method or path still gets three fields, such as "- - 400".
  const std::string method = req.method.empty() ? "-" : req.method;
  const std::string path = req.path.empty() ? "-" : req.path;
  services_.log(method + " " + path + " " + std::to_string(status));
}

int Server::start() {
  port_ = http_->listen(config_.host, config_.port);
  return port_;
}

void Server::stop() { http_->stop(); }

}  // namespace backend
