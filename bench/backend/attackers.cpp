#include "bench/backend/attackers.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

namespace backend::bench {
namespace {

constexpr auto kRound = std::chrono::seconds(1);
constexpr std::size_t kKeepers = 8;

// Whether the server has closed `socket` (or reset it).
bool closed(int socket) {
  pollfd poll_fd{socket, POLLRDHUP, 0};
  return ::poll(&poll_fd, 1, 0) > 0 && (poll_fd.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

// The flood's own process: opens `count` connections and reopens each one the server ends, once a round.
[[noreturn]] void hold_connections(int port, const std::string& source, int count) {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
  std::vector<int> sockets(static_cast<std::size_t>(count), -1);
  for (;;) {
    for (int& socket : sockets) {
      if (socket >= 0 && !closed(socket)) continue;
      if (socket >= 0) ::close(socket);
      socket = connect_from(source, port);
    }
    std::this_thread::sleep_for(kRound);
  }
}

}  // namespace

int connect_from(const std::string& source, int port, bool small_receive_buffer) {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  if (s < 0) return -1;
  if (small_receive_buffer) {
    const int bytes = 4096;
    ::setsockopt(s, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes);
  }
  const timeval limit{2, 0};  // a send the server no longer reads gives up
  ::setsockopt(s, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
  sockaddr_in from{};
  from.sin_family = AF_INET;
  ::inet_pton(AF_INET, source.c_str(), &from.sin_addr);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(static_cast<std::uint16_t>(port));
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(s, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
      ::connect(s, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
    ::close(s);
    return -1;
  }
  return s;
}

ConnectionFlood::ConnectionFlood(int port, std::string source, int count) {
  child_ = ::fork();
  if (child_ == 0) hold_connections(port, source, count);
}

ConnectionFlood::~ConnectionFlood() {
  if (child_ <= 0) return;
  ::kill(child_, SIGKILL);
  int status = 0;
  ::waitpid(child_, &status, 0);
}

StalledRequests::StalledRequests(int port, std::string source, int count, std::string request)
    : port_(port), source_(std::move(source)), request_(std::move(request)),
      context_(SSL_CTX_new(TLS_client_method())), held_(static_cast<std::size_t>(count)) {
  SSL_CTX_set_verify(context_, SSL_VERIFY_NONE, nullptr);  // an attacker checks nothing
  // A refused connection can take a send deadline to give up on: several keepers share the work.
  const std::size_t share = (held_.size() + kKeepers - 1) / kKeepers;
  for (std::size_t first = 0; first < held_.size(); first += share) {
    keepers_.emplace_back([this, first, share] { keep_up(first, std::min(held_.size(), first + share)); });
  }
}

StalledRequests::~StalledRequests() {
  stopping_ = true;
  for (auto& keeper : keepers_) keeper.join();
  for (auto& held : held_) close(held);
  SSL_CTX_free(context_);
}

bool StalledRequests::open(Held& held) {
  held.socket = connect_from(source_, port_, true);
  if (held.socket < 0) return false;
  ++opened_;
  held.tls = SSL_new(context_);
  SSL_set_fd(held.tls, held.socket);
  if (SSL_connect(held.tls) != 1) return false;
  for (std::size_t sent = 0; sent < request_.size();) {
    const int chunk = static_cast<int>(std::min<std::size_t>(request_.size() - sent, 64 * 1024));
    const int wrote = SSL_write(held.tls, request_.data() + sent, chunk);
    if (wrote <= 0) return false;
    sent += static_cast<std::size_t>(wrote);
  }
  return true;
}

void StalledRequests::close(Held& held) {
  if (held.tls) SSL_free(held.tls);
  if (held.socket >= 0) ::close(held.socket);
  held = {};
}

bool StalledRequests::ended_by_server(const Held& held) { return held.socket < 0 || closed(held.socket); }

void StalledRequests::keep_up(std::size_t first, std::size_t end) {
  while (!stopping_) {
    const auto round_end = std::chrono::steady_clock::now() + kRound;
    for (std::size_t i = first; i < end; ++i) {
      Held& held = held_[i];
      if (stopping_) return;
      if (!ended_by_server(held)) continue;
      close(held);
      if (!open(held)) close(held);
    }
    std::this_thread::sleep_until(round_end);
  }
}

}  // namespace backend::bench
