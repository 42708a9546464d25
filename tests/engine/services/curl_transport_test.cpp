/*
 * Runs the curl transport against a local HTTPS server with its own certificate, so trust and host
 * name checks are exercised for real. A request is started, returns a ticket, and is then polled
 * until its response can be taken. Failures arrive the same way, as a result code in the response.
 * The fixture registers its routes before the server starts, and a transport reaches it only when
 * given the server's certificate authority.
 */
#include "engine/services/curl_transport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/services/test_services.h"
#include "tls_test_server.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// Waits for the completion of `ticket`. The deadline is generous: it only ends a hung test, so a
// loaded machine never fails one.
std::optional<HttpResponse> wait_for(HttpTransport& transport, HttpTransport::Ticket ticket) {
  // The steady clock is not moved by changes to the system time, so the deadline can't jump.
  const auto deadline = std::chrono::steady_clock::now() + 120s;
  while (std::chrono::steady_clock::now() < deadline) {
    // Empty means not finished yet. The wait between polls leaves the transport time to work
    // without a busy loop.
    if (auto response = transport.take(ticket)) return response;
    std::this_thread::sleep_for(10ms);
  }
  return std::nullopt;
}

bool has_header(const std::vector<std::string>& headers, const std::string& line) {
  // Compares whole lines, case included, so the transport must deliver headers without their line
  // ends.
  return std::find(headers.begin(), headers.end(), line) != headers.end();
}

class CurlTransportTest : public ::testing::Test {
 protected:
  CurlTransportTest() : server(folder.path(), "IP:127.0.0.1,DNS:localhost") {
    server.server().Get("/ok", [](const httplib::Request& req, httplib::Response& res) {
      // Sends the request's header back in the reply, which lets the client side see that it
      // arrived.
      res.set_header("X-Seen-Token", req.get_header_value("X-Token"));
      res.set_content("hello " + req.get_param_value("name"), "text/plain");
    });
    server.server().Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.body, req.get_header_value("Content-Type").c_str());
    });
    server.server().Get("/fail", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content("{\"error\":\"broken\"}", "application/json");
    });
    server.server().Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(64 * 1024, 'x'), "text/plain");
    });
    server.server().Get("/slow", [](const httplib::Request&, httplib::Response& res) {
      // Long enough for a request to be cancelled, or its transport destroyed, while it is still
      // running.
      std::this_thread::sleep_for(300ms);
      res.set_content("late", "text/plain");
    });
    server.start();
  }

  CurlOptions trusting(CurlOptions options = {}) {
    // Adds only the trust setting to a copy, so limits chosen by the caller stay in force.
    options.ca_file = server.ca_file();
    return options;
  }

  // Must stay above the server, whose constructor is given this folder's path.
  TempFolder folder;
  testing::TlsTestServer server;
};

TEST_F(CurlTransportTest, UntrustedCertificateIsRefused) {
  CurlTransport transport;  // the system's trust store only
  const auto response = wait_for(transport, transport.start({HttpMethod::Get, server.url("/ok"), {}, {}}));
  ASSERT_TRUE(response);
  EXPECT_EQ(response->result, HttpResult::TlsError) << http_result_name(response->result);
  // The connection is refused before HTTP begins, so there is no status to report.
  EXPECT_EQ(response->response_code, 0);
  EXPECT_TRUE(response->body.empty());
}

TEST_F(CurlTransportTest, TrustedCertificateGetsTheReply) {
  CurlTransport transport(trusting());
  const auto get = wait_for(transport, transport.start({HttpMethod::Get, server.url("/ok?name=creep"), {"X-Token: abc"}, {}}));
  ASSERT_TRUE(get);
  EXPECT_EQ(get->result, HttpResult::Success) << http_result_name(get->result);
  EXPECT_EQ(get->response_code, 200);
  EXPECT_EQ(get->body, "hello creep");
  EXPECT_TRUE(has_header(get->headers, "X-Seen-Token: abc"));

  const auto post = wait_for(transport, transport.start({HttpMethod::Post, server.url("/echo"),
                                                        {"Content-Type: application/json"}, "{\"a\":1}"}));
  ASSERT_TRUE(post);
  EXPECT_EQ(post->response_code, 200);
  EXPECT_EQ(post->body, "{\"a\":1}");
  EXPECT_TRUE(has_header(post->headers, "Content-Type: application/json"));
}

TEST_F(CurlTransportTest, ServerErrorIsDeliveredAsSuch) {
  CurlTransport transport(trusting());
  const auto response = wait_for(transport, transport.start({HttpMethod::Get, server.url("/fail"), {}, {}}));
  ASSERT_TRUE(response);
  // The result tells whether an exchange took place, and the status what the server said. A 500
  // with its body is therefore a success here, and callers have to check both.
  EXPECT_EQ(response->result, HttpResult::Success);
  EXPECT_EQ(response->response_code, 500);
  EXPECT_EQ(response->body, "{\"error\":\"broken\"}");
}

TEST_F(CurlTransportTest, HostNameMustMatchTheCertificate) {
  TempFolder other_folder;
  testing::TlsTestServer other(other_folder.path(), "DNS:elsewhere.example");
  other.server().Get("/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("x", "text/plain"); });
  other.start();
  CurlOptions options;
  // With the authority trusted, the name is the one thing left that can fail.
  options.ca_file = other.ca_file();  // trusted, but issued for another name
  CurlTransport transport(options);
  const auto response = wait_for(transport, transport.start({HttpMethod::Get, other.url("/ok"), {}, {}}));
  ASSERT_TRUE(response);
  EXPECT_EQ(response->result, HttpResult::TlsError) << http_result_name(response->result);
}

TEST_F(CurlTransportTest, FailuresAreReportedNotThrown) {
  CurlOptions small;
  small.max_body_bytes = 1024;
  // The server is trusted here too, so the large body fails by its size, 65536 bytes against a
  // limit of 1024, and not by its certificate.
  CurlTransport transport(trusting(small));
  // The header case would smuggle in a second header if its line break were sent. libcurl can read
  // file addresses itself, so refusing that scheme has to be a deliberate restriction.
  const struct {
    const char* name;
    HttpRequestData request;
    HttpResult result;
  } cases[] = {
      {"body over the limit", {HttpMethod::Get, server.url("/big"), {}, {}}, HttpResult::BodySizeLimitExceeded},
      {"header with a line break", {HttpMethod::Get, server.url("/ok"), {"X-A: 1\r\nX-Injected: 2"}, {}},
       HttpResult::RequestFailed},
      {"scheme other than http(s)", {HttpMethod::Get, "file:///etc/passwd", {}, {}}, HttpResult::RequestFailed},
      {"malformed address", {HttpMethod::Get, "https://", {}, {}}, HttpResult::RequestFailed},
      {"closed port", {HttpMethod::Get, "https://127.0.0.1:1/", {}, {}}, HttpResult::CantConnect},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto response = wait_for(transport, transport.start(c.request));
    ASSERT_TRUE(response);
    EXPECT_EQ(response->result, c.result) << http_result_name(response->result);
    // Part of the large body may have come in before the limit was hit, and it must not be passed
    // on.
    EXPECT_TRUE(response->body.empty());
  }
}

TEST_F(CurlTransportTest, CancelledRequestNeverCompletesAndShutdownAbortsTheRest) {
  // Held by pointer so that it can be destroyed at a chosen moment, with a request in flight.
  auto transport = std::make_unique<CurlTransport>(trusting());
  const auto cancelled = transport->start({HttpMethod::Get, server.url("/slow"), {}, {}});
  const auto kept = transport->start({HttpMethod::Get, server.url("/slow"), {}, {}});
  transport->cancel(cancelled);
  ASSERT_TRUE(wait_for(*transport, kept));
  // Both requests take about 300 ms, so by now the cancelled one would have finished as well. The
  // extra wait gives a wrongly kept completion time to show up.
  std::this_thread::sleep_for(50ms);
  EXPECT_FALSE(transport->take(cancelled));
  // The ticket is dropped, since nobody will collect this reply.
  transport->start({HttpMethod::Get, server.url("/slow"), {}, {}});
  transport.reset();  // must return while a request is still running
}

}  // namespace
}  // namespace engine
