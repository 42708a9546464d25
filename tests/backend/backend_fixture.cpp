/*
 * Runs a real server inside the test process and talks to it over HTTPS. The certificates are made
 * once per suite, while each test gets its own data folder, configuration, server and client. The
 * server is built from config_, so a test that changes a setting follows with restart() to get a
 * server that has it. Requests come back as a status and parsed JSON, and admin commands run in
 * the same process on the folder the server is using.
 */
#include "backend_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "backend/admin.h"

namespace backend::test {

std::string BackendTest::certs_;

// mkdtemp writes the final name over the X's, hence the mutable string. Removing the folder is
// left to the caller.
std::string make_temp_folder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "creepline-backend-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  return pattern;
}

void BackendTest::SetUpTestSuite() {
  certs_ = make_temp_folder();
  const std::string command = "'" + std::string(CREEPLINE_SOURCE_DIR) + "/tools/certs' '" + certs_ + "' >/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

void BackendTest::TearDownTestSuite() {
  std::filesystem::remove_all(certs_);
  certs_.clear();
}

void BackendTest::SetUp() {
  data_ = make_temp_folder();
  config_.data_folder = data_;
  config_.cert_file = certs_ + "/server.pem";
  config_.key_file = certs_ + "/server.key";
  config_.threads = 8;
  // 262,144 bytes; the tests' 300 KiB bodies are built to exceed it.
  config_.max_body_bytes = 256 * 1024;
  config_.scrypt = {1 << 10, 8, 1};  // cheap hashes keep the tests fast
  // This clock and the log below can be called from server threads while the test runs, so one
  // reads an atomic and the other takes a lock.
  config_.clock = [this] { return now_ms_.load(); };
  config_.log = [this](const std::string& line) {
    std::lock_guard lock(log_mutex_);
    log_.push_back(line);
  };
  start();
}

void BackendTest::TearDown() {
  // The client goes first, then the server, and only then the folder the server writes to. The
  // server must also end here: log_mutex_ and log_, which its log callback uses, are declared
  // after server_ and would be destroyed before it.
  client_.reset();
  server_.reset();
  std::filesystem::remove_all(data_);
}

void BackendTest::start() {
  server_ = std::make_unique<Server>(config_);
  // The port is known only once the server has started, so the client is built afterwards, and
  // anew on each restart.
  const int port = server_->start();
  client_ = std::make_unique<httplib::SSLClient>("127.0.0.1", port);
  client_->set_ca_cert_path((certs_ + "/ca.pem").c_str());
  client_->enable_server_certificate_verification(true);
}

// The data folder, the clock's value and the collected log lines carry over.
void BackendTest::restart() {
  client_.reset();
  server_.reset();
  start();
}

void BackendTest::admin(std::vector<std::string> args) { admin_output(std::move(args)); }

std::string BackendTest::admin_output(std::vector<std::string> args) {
  args.insert(args.end(), {"--data", data_});
  std::ostringstream out, err;
  EXPECT_EQ(run_admin(args, out, err), 0) << args[0] << ": " << err.str();
  return out.str();
}

namespace {

// With no reply at all the status stays 0, which matches no HTTP status a test expects.
Reply to_reply(const httplib::Result& result) {
  if (!result) return {};
  auto body = parse_json<Json>(result->body);
  return {result->status, body ? *body : Json()};
}

}  // namespace

namespace {

httplib::Headers bearer(const std::string& token) {
  httplib::Headers headers;
  // An empty token sends no Authorization header, rather than an empty one.
  if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
  return headers;
}

}  // namespace

Reply BackendTest::get(const std::string& path, const std::string& token) {
  return to_reply(client_->Get(path.c_str(), bearer(token)));
}

Reply BackendTest::post(const std::string& path, const std::string& body, const std::string& token) {
  const httplib::Headers headers = bearer(token);
  return to_reply(client_->Post(path.c_str(), headers, body, "application/json"));
}

Reply BackendTest::post_from(const std::string& source, const std::string& path, const Json& body,
                             const std::string& token) {
  // A client of its own, so that binding to the source address leaves client_ as it was.
  httplib::SSLClient client("127.0.0.1", server_->port());
  client.set_interface(source);
  client.set_ca_cert_path((certs_ + "/ca.pem").c_str());
  client.enable_server_certificate_verification(true);
  return to_reply(client.Post(path.c_str(), bearer(token), body.dump(), "application/json"));
}

Json BackendTest::sign_up(const std::string& email) {
  const Reply reply = post("/identity/signupNewUser?key=" + server_->identity_key(),
                           Json{{"email", email}, {"password", "secret-pass"}});
  EXPECT_EQ(reply.status, 200) << reply.body.dump();
  return reply.body;
}

std::vector<std::string> BackendTest::log_lines() {
  std::lock_guard lock(log_mutex_);
  return log_;
}

}  // namespace backend::test
