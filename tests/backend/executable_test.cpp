// The real executable as end-to-end tests and tools/run use it: start, serve, admin command, stop, restart.

#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/wait.h>

#include <cstdlib>

#include "backend/json_input.h"
#include "tests/e2e/support/backend_process.h"

namespace backend {
namespace {

Json get(const e2e::BackendProcess& backend, const std::string& path) {
  httplib::SSLClient client("127.0.0.1", backend.port());
  client.set_ca_cert_path(backend.ca_file().c_str());
  client.enable_server_certificate_verification(true);
  const auto result = client.Get(path.c_str());
  EXPECT_TRUE(result) << path;
  EXPECT_EQ(result ? result->status : 0, 200) << path;
  return result ? Json::parse(result->body) : Json();
}

TEST(Executable, ServesAppliesAdminChangesAndKeepsThemAcrossARestart) {
  e2e::BackendProcess backend;
  EXPECT_EQ(backend.base_url(), "https://127.0.0.1:" + std::to_string(backend.port()) + "/");
  backend.admin({"add-promo-code", "START", "--gems", "25"});
  EXPECT_EQ(get(backend, "/getPromoCode?promoCode=START")[0]["gems"], 25);

  backend.restart();
  EXPECT_EQ(get(backend, "/getPromoCode?promoCode=START")[0]["gems"], 25);
}

TEST(Executable, MeaninglessLimitsAreUsageErrors) {
  for (const std::string option :
       {"--max-body -1", "--max-body 0", "--max-body 99999999999", "--port 70000", "--port -1", "--threads 0"}) {
    const std::string command = std::string(CREEPLINE_BACKEND_EXE) +
                                " serve --data /nonexistent/creepline --cert x.pem --key x.key " + option +
                                " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << option;
  }
}

TEST(Executable, CertificateIsCheckedAgainstTheLocalAuthority) {
  e2e::BackendProcess backend;
  httplib::SSLClient client("127.0.0.1", backend.port());
  client.set_ca_cert_path("/dev/null");
  client.enable_server_certificate_verification(true);
  EXPECT_FALSE(client.Get("/getUnixTime"));
}

}  // namespace
}  // namespace backend
