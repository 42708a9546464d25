// tools/local-backend as tools/run uses it: it starts the server and prints the game's settings.

#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <map>

#include "backend_fixture.h"

namespace backend::test {
namespace {

// Runs the script through a shell and turns its key=value output into the map with which the test
// reaches the server and later stops it by pid. The data path sits inside single quotes, so it
// must not contain one. If popen fails the map is empty, and the caller's first ASSERT catches
// that.
std::map<std::string, std::string> run_script(const std::string& data) {
  const std::string command = "CREEPLINE_BACKEND='" + std::string(CREEPLINE_BACKEND_EXE) + "' '" +
                              CREEPLINE_SOURCE_DIR + "/tools/local-backend' --data '" + data + "'";
  std::map<std::string, std::string> settings;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return settings;
  char line[1024];
  // Reading ends once no process holds the pipe's write end, so a server that kept the script's
  // stdout open would block here.
  while (fgets(line, sizeof line, pipe)) {
    std::string text(line);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    // The first '=' splits the line, so "a=b=c" gives key "a" and value "b=c"; a line without one
    // is skipped.
    const auto equals = text.find('=');
    if (equals != std::string::npos) settings[text.substr(0, equals)] = text.substr(equals + 1);
  }
  pclose(pipe);
  return settings;
}

TEST(LocalBackendScript, PrintsTheSettingsOfAServerThatAnswers) {
  const std::string data = make_temp_folder();
  auto settings = run_script(data);
  for (const char* key : {"backend_url", "identity_url", "identity_key", "ca_file", "pid"}) {
    ASSERT_TRUE(settings.count(key)) << key;
  }
  const pid_t pid = static_cast<pid_t>(std::stol(settings["pid"]));
  const std::string prefix = "https://127.0.0.1:";
  ASSERT_EQ(settings["backend_url"].rfind(prefix, 0), 0u) << settings["backend_url"];
  // stoi stops at the first non-digit, so the slash that ends the URL does no harm.
  const int port = std::stoi(settings["backend_url"].substr(prefix.size()));
  EXPECT_EQ(settings["identity_url"], settings["backend_url"] + "identity/");
  EXPECT_EQ(settings["ca_file"], data + "/certs/ca.pem");

  httplib::SSLClient client("127.0.0.1", port);
  client.set_ca_cert_path(settings["ca_file"].c_str());
  client.enable_server_certificate_verification(true);
  const auto unix_time = client.Get("/getUnixTime");
  EXPECT_TRUE(unix_time && unix_time->status == 200);
  const auto sign_up = client.Post(("/identity/signupNewUser?key=" + settings["identity_key"]).c_str(),
                                   R"({"email":"script@example.com","password":"secret-pass"})", "application/json");
  EXPECT_TRUE(sign_up && sign_up->status == 200);

  kill(pid, SIGTERM);
  // Signal 0 only asks whether the process exists. Waits up to 100 × 50 ms, about 5 s, so the
  // folder isn't removed under a server still shutting down.
  for (int i = 0; i < 100 && kill(pid, 0) == 0; ++i) usleep(50 * 1000);
  std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace backend::test
