#pragma once
// Starts a back end in-process on a free loopback port with its own data folder and certificate, and talks
// to it over HTTPS with certificate checks on.

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "backend/json_input.h"
#include "backend/server.h"

namespace backend::test {

// A reply: status and parsed body (null when the body is not JSON).
struct Reply {
  int status = 0;
  Json body;
};

class BackendTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  Reply get(const std::string& path, const std::string& token = "");
  Reply post(const std::string& path, const std::string& body, const std::string& token = "");
  Reply post(const std::string& path, const Json& body, const std::string& token = "") {
    return post(path, body.dump(), token);
  }
  // The same from another loopback address (127.0.0.2, 127.0.0.3, ...): another player's network.
  Reply post_from(const std::string& source, const std::string& path, const Json& body,
                  const std::string& token = "");

  // Stops the server and starts a new one on the same data folder.
  void restart();
  // Runs an admin command on the data folder.
  void admin(std::vector<std::string> args);
  // The same, returning what it printed.
  std::string admin_output(std::vector<std::string> args);

  // A player document {"data": body}; `document({})` is one with an empty body.
  static Json document(Json body) {
    if (body.is_null()) body = Json::object();
    return Json{{"data", std::move(body)}};
  }

  // Signs up `email` (password "secret-pass") and returns the reply body.
  Json sign_up(const std::string& email);

  std::vector<std::string> log_lines();

  // Moves the limits' clock on (it stands still otherwise).
  void pass(std::chrono::milliseconds time) { now_ms_ += time.count(); }

  static std::string certs_;
  std::string data_;
  ServerConfig config_;
  std::unique_ptr<Server> server_;
  std::unique_ptr<httplib::SSLClient> client_;
  std::atomic<std::int64_t> now_ms_{1'000'000};

 private:
  void start();
  std::mutex log_mutex_;
  std::vector<std::string> log_;
};

// A fresh folder under the system's temporary folder.
std::string make_temp_folder();

}  // namespace backend::test
