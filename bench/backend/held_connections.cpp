#include "bench/backend/held_connections.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string>

namespace backend::bench {
namespace {

constexpr auto kTrickleEvery = std::chrono::milliseconds(500);

int connect_loopback(int port) {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (s < 0 || ::connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    if (s >= 0) ::close(s);
    throw std::runtime_error("cannot connect to the server");
  }
  const int on = 1;
  ::setsockopt(s, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  return s;
}

bool send_all(SSL* tls, const std::string& text) {
  return SSL_write(tls, text.data(), static_cast<int>(text.size())) == static_cast<int>(text.size());
}

// Reads one small reply whole: its headers, then Content-Length bytes.
bool read_reply(SSL* tls) {
  std::string in;
  char buffer[4096];
  for (;;) {
    const auto end = in.find("\r\n\r\n");
    if (end != std::string::npos) {
      const auto length = in.find("Content-Length: ");
      const std::size_t body = length == std::string::npos ? 0 : std::stoul(in.substr(length + 16));
      if (in.size() >= end + 4 + body) return true;
    }
    const int got = SSL_read(tls, buffer, sizeof buffer);
    if (got <= 0) return false;
    in.append(buffer, static_cast<std::size_t>(got));
  }
}

}  // namespace

HeldConnections::HeldConnections(int port, int idle, int slow_headers)
    : port_(port), context_(SSL_CTX_new(TLS_client_method())) {
  SSL_CTX_set_verify(context_, SSL_VERIFY_NONE, nullptr);  // a load generator; the tests check certificates
  for (int i = 0; i < idle; ++i) {
    Held held = open_tls();
    const std::string request = "GET /getUnixTime HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    if (!send_all(held.tls, request) || !read_reply(held.tls)) throw std::runtime_error("an idle client got no reply");
    idle_.push_back(held);
  }
  for (int i = 0; i < slow_headers; ++i) slow_.push_back(open_slow());
  trickler_ = std::thread([this] { trickle(); });
}

HeldConnections::~HeldConnections() {
  stopping_ = true;
  trickler_.join();
  for (auto& held : idle_) close(held);
  for (auto& held : slow_) close(held);
  SSL_CTX_free(context_);
}

HeldConnections::Held HeldConnections::open_tls() {
  Held held{connect_loopback(port_), SSL_new(context_)};
  SSL_set_fd(held.tls, held.socket);
  if (SSL_connect(held.tls) != 1) {
    close(held);
    throw std::runtime_error("TLS handshake failed");
  }
  return held;
}

void HeldConnections::close(Held& held) {
  if (held.tls) SSL_free(held.tls);
  if (held.socket >= 0) ::close(held.socket);
  held = {};
}

HeldConnections::Held HeldConnections::open_slow() {
  Held held = open_tls();
  send_all(held.tls, "POST /getUserInfo?userId=slow HTTP/1.1\r\nHost: 127.0.0.1\r\n");
  return held;
}

// One more header byte on every slow connection each round; the server ends them at its header deadline,
// and each ended one is opened again, so the number held stays up.
void HeldConnections::trickle() {
  while (!stopping_) {
    std::this_thread::sleep_for(kTrickleEvery);
    for (auto& held : slow_) {
      if (stopping_) return;
      if (!send_all(held.tls, "X")) {
        close(held);
        held = open_slow();
      }
    }
  }
}

}  // namespace backend::bench
