// The real executable as end-to-end tests and tools/run use it: start, serve, admin command, stop, restart.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <map>
#include <mutex>
#include <thread>

#include "backend/content.h"
#include "backend/json_input.h"
#include "backend/store.h"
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

std::unique_ptr<httplib::SSLClient> client_of(const e2e::BackendProcess& backend) {
  auto client = std::make_unique<httplib::SSLClient>("127.0.0.1", backend.port());
  client->set_ca_cert_path(backend.ca_file().c_str());
  client->enable_server_certificate_verification(true);
  client->set_keep_alive(true);
  client->set_tcp_nodelay(true);  // else each request waits on a delayed acknowledgement
  return client;
}

// A save the server answered is on disk: killing it outright in the middle of a stream of saves, just after
// an answer, loses none of them, neither a new player's first document nor a later save over an older one.
TEST(Executable, EveryAcknowledgedSaveOutlivesAKill) {
  std::signal(SIGPIPE, SIG_IGN);  // the savers' connections end under them
  e2e::BackendProcess backend;
  constexpr int kSavers = 8;
  constexpr std::size_t kAnswersBeforeTheKill = 200;
  std::mutex mutex;
  std::map<std::string, int> acknowledged;  // player id -> the highest score the server acknowledged for it
  std::vector<std::thread> savers;
  for (int t = 0; t < kSavers; ++t) {
    savers.emplace_back([&, t] {
      auto client = client_of(backend);
      // Even savers keep to one player each, odd ones make a new player with every save.
      for (int n = 0;; ++n) {
        const std::string id = "saver-" + std::to_string(t) + (t % 2 == 0 ? "" : "-" + std::to_string(n));
        const Json body{{"data", {{"player_name", id}, {"pvpScore", n}, {"notes", std::string(20000, 'n')}}}};
        const auto reply = client->Post(("/updateUserInfo?userId=" + id).c_str(), body.dump(), "application/json");
        if (!reply || reply->status != 200) return;  // the server is gone
        std::lock_guard lock(mutex);
        acknowledged[id] = n;
        // At once, while the other savers' requests are on their way.
        if (acknowledged.size() == kAnswersBeforeTheKill) kill(backend.pid(), SIGKILL);
      }
    });
  }
  for (auto& saver : savers) saver.join();
  ASSERT_GE(acknowledged.size(), kAnswersBeforeTheKill);  // the kill came in the middle of the saves
  backend.crash_and_restart();

  auto client = client_of(backend);
  for (const auto& [id, score] : acknowledged) {
    const auto reply = client->Post(("/getUserInfo?userId=" + id).c_str(), R"({"data":{}})", "application/json");
    ASSERT_TRUE(reply) << id;
    const Json info = Json::parse(reply->body);
    EXPECT_FALSE(info["data"]["first_login"].get<bool>()) << id << " was lost";
    EXPECT_GE(info["data"]["data"]["data"].value("pvpScore", -1), score) << id;
  }
}

// A data folder whose write-ahead log holds `log_bytes` not yet folded into the file, as a server stopped by a
// power cut leaves it.
std::string folder_with_unfolded_log(std::size_t log_bytes) {
  std::string folder = (std::filesystem::temp_directory_path() / "creepline-full-disk-XXXXXX").string();
  if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a temporary folder");
  {
    Store store(folder);
    Content(store).set_setting("identity_key", "\"the-key\"");
  }
  sqlite3* db = nullptr;
  sqlite3_open((folder + "/backend.db").c_str(), &db);
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_exec(db, "PRAGMA wal_autocheckpoint=0", nullptr, nullptr, nullptr);
  const std::string insert = "INSERT INTO settings (key, value) VALUES ('pad', '" + std::string(log_bytes, 'x') + "')";
  sqlite3_exec(db, insert.c_str(), nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return folder;
}

// With no room left to fold the log in, a command still ends on its own, says why, and loses nothing.
TEST(Executable, AdminOnAFullDiskEndsWithAClearMessage) {
  const std::string folder = folder_with_unfolded_log(2 * 1024 * 1024);
  const auto file_blocks = std::filesystem::file_size(folder + "/backend.db") / 512 + 8;
  const std::string command = "trap '' XFSZ; ulimit -f " + std::to_string(file_blocks) + "; exec " +
                              CREEPLINE_BACKEND_EXE + " admin --data " + folder + " identity-key >" + folder +
                              "/out 2>" + folder + "/err";
  const int status = std::system(("sh -c \"" + command + "\"").c_str());
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 1);
  const auto read = [&](const char* name) {
    std::ifstream in(folder + "/" + name);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_EQ(read("out"), "the-key\n");
  EXPECT_NE(read("err").find("nothing is lost"), std::string::npos) << read("err");
  {
    Store store(folder);  // with room again, the log is read back
    EXPECT_EQ(Content(store).setting("pad").value_or("").size(), 2u * 1024 * 1024);
  }
  std::filesystem::remove_all(folder);
}

// A plain TCP connection from `source` that only holds its descriptor on the server; -1 when refused.
int held_connection(int port, const char* source) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in from{};
  from.sin_family = AF_INET;
  inet_pton(AF_INET, source, &from.sin_addr);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(static_cast<std::uint16_t>(port));
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from) == 0 &&
      connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0) {
    return fd;
  }
  close(fd);
  return -1;
}

// Connections are descriptors, and so are the database's files: a flood of connections fills the room kept
// for connections, and the players already connected are still answered by their functions.
TEST(Executable, ConnectionFloodLeavesDescriptorsForTheDatabase) {
  e2e::BackendProcess backend(800);
  std::vector<std::unique_ptr<httplib::SSLClient>> players;
  for (int i = 0; i < 8; ++i) {
    auto client = std::make_unique<httplib::SSLClient>("127.0.0.1", backend.port());
    client->set_ca_cert_path(backend.ca_file().c_str());
    client->enable_server_certificate_verification(true);
    client->set_keep_alive(true);
    ASSERT_TRUE(client->Get("/getUnixTime"));
    players.push_back(std::move(client));
  }
  std::vector<int> flood;
  for (const char* source : {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"}) {
    for (int i = 0; i < 250; ++i) flood.push_back(held_connection(backend.port(), source));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(500));  // the server takes in what it will

  std::vector<std::future<int>> saves;
  for (std::size_t i = 0; i < players.size(); ++i) {
    saves.push_back(std::async(std::launch::async, [&players, i] {
      const std::string path = "/getUserInfo?userId=player-" + std::to_string(i);
      const auto reply = players[i]->Post(path.c_str(), R"({"data":{"player_name":"P"}})", "application/json");
      return reply ? reply->status : 0;
    }));
  }
  for (auto& save : saves) EXPECT_EQ(save.get(), 200);
  for (const int fd : flood) {
    if (fd >= 0) close(fd);
  }
}

}  // namespace
}  // namespace backend
