/*
 * Sends requests through HttpRequest nodes and checks when, where and how often request_completed
 * fires. request() hands the data to the tree's HttpTransport, and a later tree step emits the
 * response from the node. Most tests use the scripted transport of TestServices, so the number of
 * steps decides exactly when an answer may arrive. The last test runs a CurlTransport against a
 * local TLS server to cover real threads and real delays.
 */
#include "engine/services/http_request.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/services/curl_transport.h"
#include "engine/services/test_services.h"
#include "tls_test_server.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// Counts completions through an unowned connection, so freeing the node cannot end it.
struct Completions {
  std::vector<HttpResponse> responses;
  void listen(HttpRequest& node) {
    // The lambda keeps this object's address, so a Completions must stay in place while the node
    // can still emit. An empty vector after a node is freed means that nothing was emitted, not
    // that the connection went away.
    node.request_completed.connect([this](HttpResponse r) { responses.push_back(std::move(r)); });
  }
};

TEST(HttpRequestTest, ScriptedReplyArrivesOnALaterFrame) {
  TestServices t;
  // The text is looked for inside the URL: the request below has a host before it and a query
  // after it.
  t.http().on("getUserInfo", ScriptedTransport::reply(200, "{\"status\":1}", {"Content-Type: application/json"}));
  auto* node = t.tree.root()->add_child_new<HttpRequest>();
  Completions done;
  done.listen(*node);

  ASSERT_EQ(node->request("https://backend.test/getUserInfo?userId=abc", {"Content-Type: application/json"},
                          HttpMethod::Post, "{\"data\":{}}"),
            HttpRequestError::Ok);
  EXPECT_TRUE(done.responses.empty());  // never inside request()
  t.step();
  ASSERT_EQ(done.responses.size(), 1u);
  EXPECT_EQ(done.responses[0].result, HttpResult::Success);
  EXPECT_EQ(done.responses[0].response_code, 200);
  EXPECT_EQ(done.responses[0].body, "{\"status\":1}");
  EXPECT_FALSE(node->is_busy());

  // The transport keeps what it was given, so this shows that method, URL, headers and body arrive
  // unchanged.
  ASSERT_EQ(t.http().requests().size(), 1u);
  const HttpRequestData& sent = t.http().requests()[0];
  EXPECT_EQ(sent.method, HttpMethod::Post);
  EXPECT_EQ(sent.url, "https://backend.test/getUserInfo?userId=abc");
  EXPECT_EQ(sent.headers, (std::vector<std::string>{"Content-Type: application/json"}));
  EXPECT_EQ(sent.body, "{\"data\":{}}");
}

// A node that sends its request from its own process pass.
class SendsInProcess : public HttpRequest {
 public:
  bool sent = false;

 protected:
  void process(double delta) override {
    // The request goes out before the base class's pass in the same frame, the order in which an
    // answer could come too early. The flag is set only on Ok, so a refused request is tried again
    // on the next frame.
    if (!sent) sent = request("https://backend.test/getUnixTime") == HttpRequestError::Ok;
    HttpRequest::process(delta);
  }
};

TEST(HttpRequestTest, RequestMadeWhileProcessingIsAnsweredNextFrame) {
  TestServices t;
  t.http().enqueue(ScriptedTransport::reply(200, "1"));
  auto* node = t.tree.root()->add_child_new<SendsInProcess>();
  Completions done;
  done.listen(*node);
  // This step both sends the request and runs the node's own pass, yet the reply that is already
  // queued has to wait for the next step.
  t.step();
  EXPECT_TRUE(node->sent);
  EXPECT_TRUE(done.responses.empty());
  t.step();
  EXPECT_EQ(done.responses.size(), 1u);
}

TEST(HttpRequestTest, OneRequestPerNodeAtATime) {
  TestServices t;
  // Held answers keep the node busy through the three steps below, until release().
  t.http().hold();
  auto* node = t.tree.root()->add_child_new<HttpRequest>();
  Completions done;
  done.listen(*node);
  ASSERT_EQ(node->request("https://backend.test/a"), HttpRequestError::Ok);
  EXPECT_EQ(node->request("https://backend.test/b"), HttpRequestError::Busy);
  t.step(3);
  EXPECT_TRUE(done.responses.empty());
  t.http().release();
  t.step();
  ASSERT_EQ(done.responses.size(), 1u);
  EXPECT_EQ(done.responses[0].result, HttpResult::RequestFailed);  // nothing scripted for it
  // The Busy call was turned away before the transport saw it, so only the first request is
  // recorded.
  EXPECT_EQ(t.http().requests().size(), 1u);
  EXPECT_EQ(node->request("https://backend.test/b"), HttpRequestError::Ok);  // free again
}

TEST(HttpRequestTest, HandlerMaySendTheNextRequestOfAChain) {
  TestServices t;
  t.http().on("signupNewUser", ScriptedTransport::reply(200, "{\"localId\":\"u1\"}"));
  t.http().on("getUserInfo", ScriptedTransport::reply(200, "{\"status\":1}"));
  auto* node = t.tree.root()->add_child_new<HttpRequest>();
  std::vector<std::string> bodies;
  // The handler calls request() on the node that is still emitting, so the node must be free again
  // before it emits. The size check ends the chain; without it the second answer would send a
  // third request.
  node->request_completed.connect(node, [&](const HttpResponse& r) {
    bodies.push_back(r.body);
    if (bodies.size() == 1) {
      EXPECT_EQ(node->request("https://backend.test/getUserInfo?userId=u1"), HttpRequestError::Ok);
    }
  });
  ASSERT_EQ(node->request("https://identity.test/signupNewUser?key=k"), HttpRequestError::Ok);
  // The first step delivers the first answer and sends the second request, and the second step
  // delivers that one's answer.
  t.step(2);
  EXPECT_EQ(bodies, (std::vector<std::string>{"{\"localId\":\"u1\"}", "{\"status\":1}"}));
}

TEST(HttpRequestTest, CompletesWhilePausedAndRefusesWithoutTreeOrTransport) {
  TestServices t;
  t.http().enqueue(ScriptedTransport::reply(204, ""));
  t.tree.set_paused(true);
  auto* node = t.tree.root()->add_child_new<HttpRequest>();
  Completions done;
  done.listen(*node);
  ASSERT_EQ(node->request("https://backend.test/x"), HttpRequestError::Ok);
  t.step();
  EXPECT_EQ(done.responses.size(), 1u);

  HttpRequest loose;
  EXPECT_EQ(loose.request("https://backend.test/x"), HttpRequestError::NotInTree);
  // This tree has no HttpTransport provided, which gives a different error from a node outside any
  // tree.
  SceneTree bare;
  EXPECT_EQ(bare.root()->add_child_new<HttpRequest>()->request("https://backend.test/x"), HttpRequestError::NoTransport);
}

TEST(HttpRequestTest, FreedNodeDropsItsCompletion) {
  TestServices t;
  t.http().enqueue(ScriptedTransport::reply(200, "late"));
  auto* node = t.tree.root()->add_child_new<HttpRequest>();
  Completions done;
  done.listen(*node);
  ASSERT_EQ(node->request("https://backend.test/x"), HttpRequestError::Ok);
  // Freed before any step runs, while its answer is already scripted but not yet delivered.
  node->queue_free();
  t.step(3);
  EXPECT_TRUE(done.responses.empty());
  EXPECT_EQ(t.http().in_flight(), 0u);  // the transport forgot the ticket

  auto* destroyed = t.tree.root()->add_child_new<HttpRequest>();
  ASSERT_EQ(destroyed->request("https://backend.test/y"), HttpRequestError::Ok);
  // remove_child hands the node back, and reset() destroys it at once. The ticket must be gone
  // without another step, so the destructor path cancels it too.
  t.tree.root()->remove_child(destroyed).reset();
  EXPECT_EQ(t.http().in_flight(), 0u);
  t.step();
}

TEST(HttpRequestTest, RealTransportDeliversOnTheMainThreadAndFreedNodeIsSafe) {
  TempFolder folder;
  testing::TlsTestServer server(folder.path(), "IP:127.0.0.1");
  server.server().Get("/slow", [](const httplib::Request&, httplib::Response& res) {
    // The delay keeps both requests open while the first steps run, so one node is freed with its
    // transfer still under way.
    std::this_thread::sleep_for(100ms);
    // An error status is still a completed request: the node reports the 500 together with its
    // body.
    res.status = 500;
    res.set_content("oops", "text/plain");
  });
  server.start();

  SceneTree tree;
  CurlOptions options;
  // The server's certificate comes from its own CA, so the client needs that file to verify it.
  options.ca_file = server.ca_file();
  tree.provide<HttpTransport>(std::make_unique<CurlTransport>(options));
  auto* kept = tree.root()->add_child_new<HttpRequest>();
  auto* freed = tree.root()->add_child_new<HttpRequest>();
  Completions kept_done;
  Completions freed_done;
  kept_done.listen(*kept);
  freed_done.listen(*freed);
  const std::thread::id main_thread = std::this_thread::get_id();
  std::thread::id delivered_on;
  kept->request_completed.connect([&](const HttpResponse&) { delivered_on = std::this_thread::get_id(); });

  ASSERT_EQ(kept->request(server.url("/slow")), HttpRequestError::Ok);
  ASSERT_EQ(freed->request(server.url("/slow")), HttpRequestError::Ok);
  freed->queue_free();
  // A generous deadline: it only ends a hung test, so a loaded machine never fails this one.
  const auto deadline = std::chrono::steady_clock::now() + 120s;
  while (kept_done.responses.empty() && std::chrono::steady_clock::now() < deadline) {
    // Only this thread steps the tree, so delivered_on shows that the answer is passed on here and
    // not on a transport thread.
    tree.step(1.0 / 60);
    std::this_thread::sleep_for(5ms);
  }
  ASSERT_EQ(kept_done.responses.size(), 1u);
  EXPECT_EQ(kept_done.responses[0].response_code, 500);
  EXPECT_EQ(kept_done.responses[0].body, "oops");
  EXPECT_EQ(delivered_on, main_thread);
  // Longer than the handler's 100 ms, so an answer for the freed node would have had time to
  // arrive; the step after it would then deliver it.
  std::this_thread::sleep_for(150ms);
  tree.step(1.0 / 60);
  EXPECT_TRUE(freed_done.responses.empty());
}

}  // namespace
}  // namespace engine
