#include "backend/http_server.h"

#include <malloc.h>
#include <openssl/ssl.h>
#include <sys/resource.h>

#include <array>
#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "backend/json_input.h"

namespace backend {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using error_code = beast::error_code;

// A refusal's JSON body, as the functions' own errors look.
std::string error_body(const std::string& message) { return Json{{"error", message}}.dump(); }

std::string lower_case(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// Text that is not HTTP, as opposed to a peer that went away or ran out of time.
bool malformed(const error_code& ec) {
  return ec.category() == make_error_code(http::error::bad_version).category() && ec != http::error::end_of_stream &&
         ec != http::error::partial_message;
}

// Descriptors kept free of connections: the database's readers and writer, its log, the listening socket.
constexpr std::size_t kReservedDescriptors = 512;

// Every connection is a descriptor: the server may hold as many as the system allows this process, less
// what the rest of it needs, so running out of them never reaches the database.
std::size_t descriptor_cap(std::size_t wanted) {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return wanted;
  if (limit.rlim_cur < limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0) getrlimit(RLIMIT_NOFILE, &limit);
  }
  if (limit.rlim_cur == RLIM_INFINITY) return wanted;
  const auto descriptors = static_cast<std::size_t>(limit.rlim_cur);
  return descriptors <= kReservedDescriptors ? 1 : std::min(wanted, descriptors - kReservedDescriptors);
}

// How long a client refused for want of room is asked to wait.
constexpr int kRetryAfterSeconds = 5;

// Bodies and replies of tens of KiB to a MiB come and go on every thread. By default the allocator hands such
// freed memory back to the system and faults it in again for the next request, and each hand-back makes
// every other processor running the server drop its address translations. Freed memory is kept for the next
// buffers instead (the connection budget bounds how much the bodies take).
void keep_freed_buffers() {
  static std::once_flag once;
  std::call_once(once, [] {
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
    mallopt(M_MMAP_THRESHOLD, 4 * 1024 * 1024);
  });
}

}  // namespace

struct HttpServer::Loop {
  Loop(const std::string& cert_file, const std::string& key_file, HttpLimits server_limits, Handlers server_handlers)
      : limits(server_limits), handlers(std::move(server_handlers)), budget(server_limits.budget),
        tls(asio::ssl::context::tls_server), acceptor(io),
        workers(static_cast<std::size_t>(server_limits.worker_threads)),
        slow_workers(static_cast<std::size_t>(server_limits.slow_threads)) {
    tls.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                    asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 | asio::ssl::context::no_tlsv1_1);
    SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
    // An idle connection keeps no read or write buffer: thousands of them cost little memory.
    SSL_CTX_set_mode(tls.native_handle(), SSL_MODE_RELEASE_BUFFERS);
    try {
      tls.use_certificate_chain_file(cert_file);
      tls.use_private_key_file(key_file, asio::ssl::context::pem);
    } catch (const boost::system::system_error&) {
      throw std::runtime_error("cannot use the certificate " + cert_file + " with the key " + key_file);
    }
  }

  void accept();

  HttpLimits limits;
  Handlers handlers;
  std::size_t connection_cap = 0;  // set on listening
  // Before io: the connections its handlers hold count down here.
  std::atomic<std::size_t> connections{0};
  ConnectionBudget budget;
  asio::io_context io;
  asio::ssl::context tls;
  tcp::acceptor acceptor;
  asio::thread_pool workers;
  asio::thread_pool slow_workers;
  std::vector<std::thread> threads;
  std::optional<asio::steady_timer> accept_pause;
  bool stopped = false;
};

namespace {

using Loop = HttpServer::Loop;

// One connection: TLS handshake, then requests one after another, each phase under its own deadline.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(Loop& loop, tcp::socket socket, std::string remote_address)
      : loop_(loop), stream_(std::move(socket), loop.tls), remote_address_(std::move(remote_address)) {
    ++loop_.connections;
  }
  ~Connection() {
    loop_.budget.release(this);
    loop_.budget.close(remote_address_);
    --loop_.connections;
  }

  void start() {
    timeout(loop_.limits.handshake_time);
    stream_.async_handshake(asio::ssl::stream_base::server, [self = shared_from_this()](error_code ec) {
      if (!ec) self->wait_for_request();
    });
  }

 private:
  void timeout(std::chrono::milliseconds time) { beast::get_lowest_layer(stream_).expires_after(time); }

  // Idle until the next request's first bytes arrive; its headers then have their own, shorter deadline.
  void wait_for_request() {
    if (buffer_.size() > 0) return read_header();
    timeout(loop_.limits.idle_time);
    stream_.async_read_some(buffer_.prepare(4096), [self = shared_from_this()](error_code ec, std::size_t bytes) {
      if (ec) return self->close();
      self->buffer_.commit(bytes);
      self->read_header();
    });
  }

  void read_header() {
    parser_.emplace();
    parser_->header_limit(static_cast<std::uint32_t>(loop_.limits.max_header_bytes));
    parser_->body_limit(loop_.limits.max_body_bytes);
    timeout(loop_.limits.header_time);
    http::async_read_header(stream_, buffer_, *parser_,
                            [self = shared_from_this()](error_code ec, std::size_t) { self->on_header(ec); });
  }

  void on_header(error_code ec) {
    if (ec == http::error::header_limit) return refuse(431, "the request's headers are too large");
    if (ec == http::error::body_limit) return refuse(413, "the request's body is too large");
    // Text that is not HTTP gets a reply; a peer that went away or ran out of time does not.
    if (ec) return malformed(ec) ? refuse(400, "malformed request") : close();
    const auto& header = parser_->get();
    // Bodies are read as they come: an encoding would have to be undone first, and its size is unknown.
    const auto encoding = header.find(http::field::content_encoding);
    if (encoding != header.end() && lower_case(std::string(encoding->value())) != "identity") {
      return refuse(415, "content encodings are not accepted");
    }
    const auto transfer = header.find(http::field::transfer_encoding);
    if (transfer != header.end() && lower_case(std::string(transfer->value())) != "chunked") {
      return refuse(415, "transfer codings other than chunked are not accepted");
    }
    // The body's memory is taken before it arrives: what its length says, or the limit for a chunked one.
    const auto length = parser_->content_length();
    const std::size_t body_bytes = length ? static_cast<std::size_t>(*length)
                                   : parser_->chunked() ? loop_.limits.max_body_bytes
                                                        : 0;
    if (!loop_.budget.admit(this, remote_address_, body_bytes, evict())) {
      return refuse(503, "the server is busy: try again shortly", kRetryAfterSeconds);
    }
    const auto expect = header.find(http::field::expect);
    if (expect != header.end() && lower_case(std::string(expect->value())) == "100-continue") {
      continue_ = http::response<http::empty_body>(http::status::continue_, header.version());
      timeout(loop_.limits.write_time);
      return http::async_write(stream_, continue_, [self = shared_from_this()](error_code ec, std::size_t) {
        if (ec) return self->close();
        self->read_body();
      });
    }
    read_body();
  }

  void read_body() {
    timeout(loop_.limits.body_time);
    http::async_read(stream_, buffer_, *parser_, [self = shared_from_this()](error_code ec, std::size_t) {
      if (ec == http::error::body_limit) return self->refuse(413, "the request's body is too large");
      if (ec) return malformed(ec) ? self->refuse(400, "malformed request body") : self->close();
      self->run_function();
    });
  }

  void run_function() {
    auto message = parser_->release();
    auto request = std::make_shared<Request>();
    request->method = std::string(message.method_string());
    const std::string target(message.target());
    const auto question = target.find('?');
    request->path = target.substr(0, question);
    if (question != std::string::npos) request->params = parse_query(target.substr(question + 1));
    for (const auto& field : message) {
      request->headers.emplace(lower_case(std::string(field.name_string())), std::string(field.value()));
    }
    request->body = std::move(message.body());
    request->remote_address = remote_address_;
    keep_alive_ = message.keep_alive();
    version_ = message.version();
    // The loop goes on with other connections while a worker runs the function.
    auto& workers = loop_.handlers.is_slow(*request) ? loop_.slow_workers : loop_.workers;
    asio::post(workers, [self = shared_from_this(), request] {
      Response response;
      self->loop_.handlers.respond(*request, response);
      asio::post(self->stream_.get_executor(),
                 [self, response = std::move(response)]() mutable { self->write(std::move(response)); });
    });
  }

  // A refused request ends its connection: what follows it on the wire cannot be trusted to be a request.
  void refuse(int status, const std::string& message, int retry_after_seconds = 0) {
    keep_alive_ = false;
    refused_ = true;
    loop_.budget.release(this);
    loop_.handlers.refused(refused_request(), status);
    write(Response{status, error_body(message), "application/json"}, retry_after_seconds);
  }

  // What is known of a request refused on the way in.
  Request refused_request() const {
    Request request;
    request.remote_address = remote_address_;
    if (parser_) {  // the request line is read before any header that can be refused
      request.method = std::string(parser_->get().method_string());
      const std::string target(parser_->get().target());
      request.path = target.substr(0, target.find('?'));
    }
    return request;
  }

  // Closes this connection from any thread, when the budget needs its bytes back.
  ConnectionBudget::Evict evict() {
    return [weak = weak_from_this()] {
      if (const auto self = weak.lock()) asio::post(self->stream_.get_executor(), [self] { self->close(); });
    };
  }

  void write(Response response, int retry_after_seconds = 0) {
    reply_ = http::response<http::string_body>(static_cast<http::status>(response.status), version_);
    reply_.set(http::field::content_type, response.content_type);
    if (retry_after_seconds > 0) reply_.set(http::field::retry_after, std::to_string(retry_after_seconds));
    reply_.body() = std::move(response.body);
    reply_.keep_alive(keep_alive_);
    reply_.prepare_payload();
    // The reply is held until the client has read it: a client that never reads holds it for the deadline.
    loop_.budget.hold(this, remote_address_, reply_.body().size(), evict());
    timeout(loop_.limits.write_time);
    http::async_write(stream_, reply_, [self = shared_from_this()](error_code ec, std::size_t) {
      self->loop_.budget.release(self.get());
      self->reply_.body().clear();
      self->reply_.body().shrink_to_fit();
      if (ec) return self->close();
      if (self->refused_) {
        self->timeout(kDrainTime);
        return self->drain();
      }
      if (!self->keep_alive_) return self->close();
      self->wait_for_request();
    });
  }

  // After a refusal the client may still be sending the rest of its request: reading it away for a short
  // while (in a small buffer) lets the refusal reach the client instead of being cut off by a reset.
  void drain() {
    stream_.async_read_some(asio::buffer(scratch_), [self = shared_from_this()](error_code ec, std::size_t) {
      if (ec) return self->close();
      self->drain();
    });
  }

  void close() {
    error_code ignored;
    beast::get_lowest_layer(stream_).socket().shutdown(tcp::socket::shutdown_both, ignored);
    beast::get_lowest_layer(stream_).socket().close(ignored);
  }

  static constexpr std::chrono::seconds kDrainTime{2};

  Loop& loop_;
  beast::ssl_stream<beast::tcp_stream> stream_;
  std::string remote_address_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  http::response<http::empty_body> continue_;
  http::response<http::string_body> reply_;
  bool keep_alive_ = true;
  bool refused_ = false;
  unsigned version_ = 11;
  std::array<char, 4096> scratch_;
};

}  // namespace

void HttpServer::Loop::accept() {
  acceptor.async_accept(asio::make_strand(io), [this](error_code ec, tcp::socket socket) {
    if (!acceptor.is_open()) return;
    if (ec) {
      // Out of descriptors or memory for a moment: try again shortly rather than spin.
      accept_pause.emplace(io, std::chrono::milliseconds(50));
      accept_pause->async_wait([this](error_code) { accept(); });
      return;
    }
    error_code ignored;
    const auto remote = socket.remote_endpoint(ignored);
    std::string address = remote.address().to_string();
    if (connections.load() < connection_cap && budget.open(address)) {
      socket.set_option(tcp::no_delay(true), ignored);
      std::make_shared<Connection>(*this, std::move(socket), std::move(address))->start();
    }
    accept();
  });
}

HttpServer::HttpServer(const std::string& cert_file, const std::string& key_file, HttpLimits limits,
                       Handlers handlers)
    : loop_(std::make_unique<Loop>(cert_file, key_file, limits, std::move(handlers))) {
  keep_freed_buffers();
}

HttpServer::~HttpServer() { stop(); }

int HttpServer::listen(const std::string& host, int port) {
  error_code ec;
  const auto address = asio::ip::make_address(host, ec);
  if (ec) throw std::runtime_error("cannot listen on " + host + ": not an IP address");
  const tcp::endpoint endpoint(address, static_cast<unsigned short>(port));
  auto& acceptor = loop_->acceptor;
  acceptor.open(endpoint.protocol());
  // Lets a restarted server bind while old connections linger; never lets two servers share the port.
  acceptor.set_option(asio::socket_base::reuse_address(true));
  acceptor.bind(endpoint, ec);
  if (ec) throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port) + ": " + ec.message());
  acceptor.listen(asio::socket_base::max_listen_connections);
  loop_->connection_cap = descriptor_cap(loop_->limits.max_connections);
  loop_->accept();
  for (int i = 0; i < loop_->limits.loop_threads; ++i) loop_->threads.emplace_back([this] { loop_->io.run(); });
  return acceptor.local_endpoint().port();
}

void HttpServer::stop() {
  if (loop_->stopped) return;
  loop_->stopped = true;
  loop_->io.stop();
  for (auto& thread : loop_->threads) thread.join();
  error_code ignored;
  loop_->acceptor.close(ignored);
  loop_->workers.join();
  loop_->slow_workers.join();
}

}  // namespace backend
