// What every request and connection is held to: body, header and encoding limits, per-connection deadlines,
// the connection cap and each address's share of connections and memory, and slow or idle clients that leave
// the server free for everyone else.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <filesystem>
#include <thread>

#include "backend_fixture.h"

namespace backend::test {
namespace {

// A connection made by hand, to hold it at a chosen stage: connected, TLS done, part of a request sent. It
// comes from `source`, one of the many loopback addresses.
class RawConnection {
 public:
  explicit RawConnection(int port, const char* source = "127.0.0.1") : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in from{};
    from.sin_family = AF_INET;
    inet_pton(AF_INET, source, &from.sin_addr);
    EXPECT_EQ(bind(fd_, reinterpret_cast<sockaddr*>(&from), sizeof from), 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  }
  ~RawConnection() {
    if (ssl_) SSL_free(ssl_);
    if (context_) SSL_CTX_free(context_);
    close(fd_);
  }
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  bool handshake() {
    context_ = SSL_CTX_new(TLS_client_method());
    ssl_ = SSL_new(context_);
    SSL_set_fd(ssl_, fd_);
    return SSL_connect(ssl_) == 1;
  }
  void send(const std::string& bytes) {
    ASSERT_EQ(SSL_write(ssl_, bytes.data(), static_cast<int>(bytes.size())), static_cast<int>(bytes.size()));
  }

  // What the server sends within `wait`, up to the end of its reply's headers.
  std::string reply_head(std::chrono::seconds wait) {
    timeval limit{static_cast<time_t>(wait.count()), 0};
    setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    std::string head;
    char byte = 0;
    while (head.find("\r\n\r\n") == std::string::npos && SSL_read(ssl_, &byte, 1) == 1) head += byte;
    return head;
  }

  // Whether the server has ended a connection that never began TLS.
  bool closed_already() {
    char byte = 0;
    return recv(fd_, &byte, 1, MSG_DONTWAIT) == 0;
  }

  // Whether the server ends the connection within `wait` (a bound for the test, not a figure it checks).
  bool closed_by_server(std::chrono::seconds wait) {
    timeval limit{static_cast<time_t>(wait.count()), 0};
    setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    char byte = 0;
    errno = 0;
    const int read = SSL_read(ssl_, &byte, 1);
    if (read > 0) return false;
    const int error = SSL_get_error(ssl_, read);
    return error == SSL_ERROR_ZERO_RETURN || (error == SSL_ERROR_SYSCALL && errno != EAGAIN && errno != EWOULDBLOCK) ||
           error == SSL_ERROR_SSL;
  }

 private:
  int fd_;
  SSL_CTX* context_ = nullptr;
  SSL* ssl_ = nullptr;
};

std::string gzip(const std::string& text) {
  z_stream stream{};
  EXPECT_EQ(deflateInit2(&stream, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY), Z_OK);
  std::string out(deflateBound(&stream, static_cast<uLong>(text.size())), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  stream.avail_in = static_cast<uInt>(text.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

using Connections = BackendTest;

TEST_F(Connections, OversizedOrEncodedRequestsAreRefusedAndStoreNothing) {
  const std::string path = "/updateUserInfo?userId=p1";
  const std::string large = R"({"data":{"pad":")" + std::string(4 * 1024 * 1024, ' ') + R"("}})";

  // A chunked body has no length up front: it is counted as it comes.
  const auto chunked = client_->Post(
      path.c_str(),
      [](std::size_t offset, httplib::DataSink& sink) {
        if (offset >= 2 * 1024 * 1024) {
          sink.done();
          return true;
        }
        const std::string chunk(64 * 1024, ' ');
        return sink.write(chunk.data(), chunk.size());
      },
      "application/json");
  ASSERT_TRUE(chunked);
  EXPECT_EQ(chunked->status, 413);

  // 4 MiB that travel as a few KiB of gzip.
  const auto encoded = client_->Post(path.c_str(), {{"Content-Encoding", "gzip"}}, gzip(large), "application/json");
  ASSERT_TRUE(encoded);
  EXPECT_EQ(encoded->status, 415);

  httplib::Headers many;
  for (int i = 0; i < 64; ++i) many.emplace("X-Pad-" + std::to_string(i), std::string(4000, 'h'));
  const auto headers = client_->Post(path.c_str(), many, document({}).dump(), "application/json");
  ASSERT_TRUE(headers);
  EXPECT_EQ(headers->status, 431);
  EXPECT_TRUE(Json::parse(headers->body).contains("error"));

  EXPECT_EQ(post("/getUserInfo?userId=p1", document({})).body["data"]["first_login"], true);
}

// Far more slow clients than workers: each waits in the event loop, none holds a worker.
TEST_F(Connections, SlowAndIdleClientsLeaveRoomForOthers) {
  const int port = server_->port();
  std::vector<std::unique_ptr<RawConnection>> held;
  for (int i = 0; i < 40; ++i) held.push_back(std::make_unique<RawConnection>(port));  // no TLS yet
  for (int i = 0; i < 60; ++i) {
    auto connection = std::make_unique<RawConnection>(port);
    ASSERT_TRUE(connection->handshake());
    if (i % 3 == 1) connection->send("POST /updateUserInfo?userId=slow HTTP/1.1\r\nHost: x\r\n");
    if (i % 3 == 2) connection->send("POST /updateUserInfo?userId=slow HTTP/1.1\r\nContent-Length: 900\r\n\r\n{");
    held.push_back(std::move(connection));  // i % 3 == 0: idle after the handshake
  }
  client_->set_read_timeout(5, 0);
  EXPECT_EQ(get("/getUnixTime").status, 200);
  EXPECT_EQ(post("/updateUserInfo?userId=fresh", document({{"player_name", "Fresh"}})).status, 200);
  EXPECT_EQ(post("/getUserInfo?userId=slow", document({})).body["data"]["first_login"], true);
}

TEST_F(Connections, SlowHeadersAndIdleConnectionsAreClosedOnTheirDeadlines) {
  config_.header_time = std::chrono::milliseconds(300);
  config_.idle_time = std::chrono::milliseconds(300);
  restart();
  RawConnection slow_header(server_->port());
  ASSERT_TRUE(slow_header.handshake());
  slow_header.send("GET /getUnixTime HTTP/1.1\r\nHost: x\r\n");
  RawConnection idle(server_->port());
  ASSERT_TRUE(idle.handshake());
  EXPECT_TRUE(slow_header.closed_by_server(std::chrono::seconds(20)));
  EXPECT_TRUE(idle.closed_by_server(std::chrono::seconds(20)));
  EXPECT_EQ(get("/getUnixTime").status, 200);
}

TEST_F(Connections, ConnectionsBeyondTheCapAreClosedAtOnce) {
  config_.max_connections = 10;
  restart();
  std::vector<std::unique_ptr<RawConnection>> held;
  for (int i = 0; i < 15; ++i) held.push_back(std::make_unique<RawConnection>(server_->port()));
  std::this_thread::sleep_for(std::chrono::seconds(1));  // well within the handshake deadline of the others
  int closed = 0;
  for (auto& connection : held) closed += connection->closed_already() ? 1 : 0;
  EXPECT_EQ(closed, 5);
  held.clear();
  client_->set_read_timeout(5, 0);
  for (int attempt = 0; attempt < 50 && get("/getUnixTime").status != 200; ++attempt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the closed connections are counted out
  }
  EXPECT_EQ(get("/getUnixTime").status, 200);
}

// Players behind one address share it with whoever floods from there: the flood fills that address's share
// of the connections, never the server's.
TEST_F(Connections, OneAddressHoldsItsShareOfConnections) {
  config_.budget.connections_per_address = 5;
  restart();
  std::vector<std::unique_ptr<RawConnection>> flood;
  for (int i = 0; i < 8; ++i) flood.push_back(std::make_unique<RawConnection>(server_->port(), "127.0.0.2"));
  std::this_thread::sleep_for(std::chrono::seconds(1));  // well within the handshake deadline of the others
  int closed = 0;
  for (auto& connection : flood) closed += connection->closed_already() ? 1 : 0;
  EXPECT_EQ(closed, 3);

  httplib::SSLClient neighbour("127.0.0.1", server_->port());
  neighbour.set_interface("127.0.0.3");
  neighbour.set_ca_cert_path((certs_ + "/ca.pem").c_str());
  neighbour.enable_server_certificate_verification(true);
  const auto reply = neighbour.Get("/getUnixTime");
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 200);
  EXPECT_EQ(get("/getUnixTime").status, 200);
}

// Bodies that never finish hold their memory for the body deadline: past an address's share, its next
// request is refused and the body waiting longest is dropped, and other addresses are served as before.
TEST_F(Connections, HalfSentBodiesHoldNoMoreThanTheirAddressesShare) {
  config_.budget.bytes_per_address = 600 * 1024;
  restart();
  const auto half_sent = [this] {
    auto connection = std::make_unique<RawConnection>(server_->port(), "127.0.0.2");
    EXPECT_TRUE(connection->handshake());
    connection->send("POST /updateUserInfo?userId=slow HTTP/1.1\r\nHost: x\r\nContent-Length: 250000\r\n\r\n{");
    return connection;
  };
  auto oldest = half_sent();
  auto second = half_sent();
  auto refused = half_sent();
  const std::string head = refused->reply_head(std::chrono::seconds(10));
  EXPECT_EQ(head.rfind("HTTP/1.1 503", 0), 0u) << head;
  EXPECT_NE(head.find("Retry-After: "), std::string::npos) << head;
  EXPECT_TRUE(oldest->closed_by_server(std::chrono::seconds(10)));
  EXPECT_EQ(post("/updateUserInfo?userId=other", document({{"player_name", "Other"}})).status, 200);
}

// Refusals made before a request reaches its function still answer and reach the request log.
TEST_F(Connections, RefusalsOnTheWayInAreAnsweredAndLogged) {
  config_.log_requests = true;
  restart();
  RawConnection bad_chunk(server_->port());
  ASSERT_TRUE(bad_chunk.handshake());
  bad_chunk.send("POST /updateUserInfo?userId=p1 HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\nZZ\r\n");
  const std::string head = bad_chunk.reply_head(std::chrono::seconds(10));
  EXPECT_EQ(head.rfind("HTTP/1.1 400", 0), 0u) << head;

  const std::string large = R"({"data":{"pad":")" + std::string(300 * 1024, ' ') + R"("}})";
  EXPECT_EQ(post("/updateUserInfo?userId=p1", large).status, 413);
  const auto lines = log_lines();
  for (const char* line : {"POST /updateUserInfo 400", "POST /updateUserInfo 413"}) {
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
  }
}

// Two servers on one port would split the players' saves between two data folders.
TEST_F(Connections, PortInUseIsRefused) {
  ServerConfig other = config_;
  other.data_folder = make_temp_folder();
  other.port = server_->port();
  {
    Server second(other);
    EXPECT_THROW(second.start(), std::runtime_error);
  }
  std::filesystem::remove_all(other.data_folder);
  EXPECT_EQ(get("/getUnixTime").status, 200);
}

}  // namespace
}  // namespace backend::test
