#include "backend/server.h"

#include <httplib.h>
#include <openssl/ssl.h>

#include <iostream>
#include <stdexcept>

#include "backend/http_util.h"

namespace backend {
namespace {

// Enough requests per connection that a busy client keeps its TLS session.
constexpr std::size_t kKeepAliveRequests = 10000;

// A random secret kept in the data folder under `name`, made on first start.
std::string stored_secret(Content& content, const char* name) {
  if (const auto stored = content.setting(name)) {
    const auto value = parse_json<Json>(*stored);
    if (value && value->is_string() && !value->get<std::string>().empty()) return value->get<std::string>();
  }
  const std::string key = random_token(24);
  content.set_setting(name, Json(key).dump());
  return key;
}

}  // namespace

void Services::log(const std::string& line) const {
  if (config.log) {
    config.log(line);
  } else {
    std::cerr << line << std::endl;
  }
}

httplib::Server::Handler bind_handler(Services& services, Handler handler) {
  return [&services, handler](const httplib::Request& req, httplib::Response& res) { handler(services, req, res); };
}

Server::Server(ServerConfig config)
    : config_(std::move(config)),
      store_(config_.data_folder),
      documents_(store_),
      content_(store_),
      accounts_(store_, config_.scrypt),
      journal_(store_),
      services_{config_, documents_, content_, accounts_, journal_, {}, {}} {
  services_.identity_key = config_.identity_key.empty() ? stored_secret(content_, "identity_key") : config_.identity_key;
  services_.public_id_key = stored_secret(content_, "public_id_key");
  http_ = std::make_unique<httplib::SSLServer>(config_.cert_file.c_str(), config_.key_file.c_str());
  if (!http_->is_valid()) {
    throw std::runtime_error("cannot use the certificate " + config_.cert_file + " with the key " + config_.key_file);
  }
  SSL_CTX_set_min_proto_version(http_->ssl_context(), TLS1_2_VERSION);
  const int threads = config_.threads;
  http_->new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
  http_->set_payload_max_length(config_.max_body_bytes);
  http_->set_keep_alive_max_count(kKeepAliveRequests);
  http_->set_tcp_nodelay(true);
  // Refusals from the HTTP layer itself (unknown path, body too large) get a JSON body too.
  http_->set_error_handler(httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& res) {
    if (!res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
    reply_error(res, res.status, "request refused (HTTP " + std::to_string(res.status) + ")");
    return httplib::Server::HandlerResponse::Handled;
  }));
  http_->set_exception_handler([this](const httplib::Request& req, httplib::Response& res, std::exception_ptr error) {
    std::string what = "unknown error";
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      what = e.what();
    } catch (...) {
    }
    services_.log("error in " + req.path + ": " + what);
    reply_error(res, 500, "internal error");
  });
  http_->set_logger([this](const httplib::Request& req, const httplib::Response& res) {
    // The path only: query values carry player ids, codes and the identity key.
    if (config_.log_requests || res.status >= 500) {
      services_.log(req.method + " " + req.path + " " + std::to_string(res.status));
    }
  });
  register_player_functions(*http_, services_);
  register_content_functions(*http_, services_);
  register_identity_service(*http_, services_);
}

Server::~Server() { stop(); }

int Server::start() {
  port_ = config_.port == 0 ? http_->bind_to_any_port(config_.host)
                            : (http_->bind_to_port(config_.host, config_.port) ? config_.port : -1);
  if (port_ <= 0) throw std::runtime_error("cannot listen on " + config_.host + ":" + std::to_string(config_.port));
  thread_ = std::thread([this] { http_->listen_after_bind(); });
  return port_;
}

void Server::stop() {
  if (!thread_.joinable()) return;
  http_->stop();
  thread_.join();
}

}  // namespace backend
