// The back end under a determined attacker, every attack at once for a minute against the real executable on
// loopback, each on the addresses it would come from:
// - 127.0.0.2: a flood of 19,000 connections, each reopened once the server ends it;
// - 127.0.0.3: 2,000 clients that ask for a board and never read it, and 1,000 bodies of 1 MiB sent all but
//   their last byte;
// - 127.0.0.4: a flood of events (128-byte query values, 2-byte bodies, a new guest id each) and of sign-ups,
//   a guesser trying a password once a second, and an honest player behind the same address who saves and
//   signs in;
// - 127.0.0.5: a normal client (its own save, its own document, a board, the clock);
// - 127.0.0.6: the guessed account's owner, signing in;
// and a board whose top fifty players posted legal documents of 1 MiB. At the end the server is killed
// (SIGKILL) under the floods and every write it acknowledged is looked for after the restart. The row's counters: the normal
// client's normal_p99_ms and normal_refused, the honest player's and the owner's saves and sign-ins, the
// server's peak memory (server_peak_rss_mib), what the floods got through, lost_writes, and the load.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "backend/database.h"
#include "backend/json_input.h"
#include "bench/backend/attackers.h"
#include "bench/backend/load.h"
#include "tests/e2e/support/backend_process.h"

namespace backend::bench {
namespace {

constexpr auto kAttackTime = std::chrono::seconds(60);
constexpr int kFloodConnections = 19'000;
constexpr int kNonReaders = 2'000;
constexpr int kHalfSentBodies = 1'000;
constexpr int kBoardPlayers = 50;
constexpr std::size_t kBoardDocumentBytes = 1'000'000;  // within the 1 MiB body limit with its wrapper

// A client of the real server from `source`, checking its certificate.
std::unique_ptr<httplib::SSLClient> client_from(const e2e::BackendProcess& backend, const std::string& source) {
  auto client = std::make_unique<httplib::SSLClient>("127.0.0.1", backend.port());
  client->set_interface(source);
  client->set_ca_cert_path(backend.ca_file().c_str());
  client->enable_server_certificate_verification(true);
  client->set_keep_alive(true);
  client->set_tcp_nodelay(true);
  client->set_read_timeout(30, 0);
  return client;
}

int status_of(const httplib::Result& result) { return result ? result->status : 0; }

// Resident memory of a process, from /proc.
double rss_mib(pid_t pid, const char* field = "VmRSS:") {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string key;
  double kib = 0;
  while (status >> key) {
    if (key == field) {
      status >> kib;
      return kib / 1024;
    }
  }
  return 0;
}

std::size_t descriptors(pid_t pid) {
  std::error_code ignored;
  const std::filesystem::directory_iterator fds("/proc/" + std::to_string(pid) + "/fd", ignored);
  return static_cast<std::size_t>(std::distance(begin(fds), end(fds)));
}

double load_average() {
  std::ifstream load("/proc/loadavg");
  double one_minute = 0;
  load >> one_minute;
  return one_minute;
}

std::string account_path(const e2e::BackendProcess& backend, const char* call) {
  return std::string("/identity/") + call + "?key=" + backend.identity_key();
}

struct Account {
  std::string id;
  std::string token;
};

Account sign_up(httplib::SSLClient& client, const e2e::BackendProcess& backend, const std::string& email) {
  const auto reply = client.Post(account_path(backend, "signupNewUser"),
                                 Json{{"email", email}, {"password", "secret-pass"}}.dump(), "application/json");
  const Json body = reply ? Json::parse(reply->body) : Json();
  if (status_of(reply) != 200) throw std::runtime_error("cannot sign up " + email);
  return {body["localId"], body["idToken"]};
}

bool sign_in(httplib::SSLClient& client, const e2e::BackendProcess& backend, const std::string& email,
             const std::string& password) {
  return status_of(client.Post(account_path(backend, "verifyPassword"),
                               Json{{"email", email}, {"password", password}}.dump(), "application/json")) == 200;
}

// A legal document of about `bytes` at the top of every board: half of them carry it as one long name, half
// as a long list of units.
std::string board_document(int player, std::size_t bytes) {
  Json body = {{"level", {{"level", 900000 + player}, {"sublevel", 1}}},
               {"pvpScore", 900000 + player},
               {"dragon_raid", {{"high_score", 900000 + player}}}};
  if (player % 2 == 0) {
    body["player_name"] = std::string(bytes, 'N');
  } else {
    body["player_name"] = "Heavy" + std::to_string(player);
    Json units = Json::array();
    while (units.size() * 16 < bytes) units.push_back("unit-" + std::to_string(units.size()));
    body["units"] = std::move(units);
  }
  return Json{{"data", std::move(body)}}.dump();
}

// Writes the server acknowledged, to be looked for after it is killed.
struct Acknowledged {
  std::mutex mutex;
  std::vector<std::string> events;                  // uuids
  struct Save {
    std::string mark;   // the "save" mark of the player's last acknowledged save
    std::string token;  // an account's proof, to read it back
  };
  std::map<std::string, Save> last_saves;  // by player id
  void event(const std::string& uuid) {
    std::lock_guard lock(mutex);
    events.push_back(uuid);
  }
  void save(const std::string& id, const std::string& mark, const std::string& token = "") {
    std::lock_guard lock(mutex);
    last_saves[id] = {mark, token};
  }
};

// A save that says which one it was.
std::string marked_document(const std::string& name, const std::string& mark, std::size_t padding) {
  return Json{{"data", {{"player_name", name}, {"save", mark}, {"notes", std::string(padding, 'p')}}}}.dump();
}

// Runs `step` until `stop`, once every `every`.
std::thread every(std::chrono::milliseconds period, const std::atomic<bool>& stop, std::function<void()> step) {
  return std::thread([period, &stop, step = std::move(step)] {
    while (!stop) {
      const auto next = std::chrono::steady_clock::now() + period;
      step();
      std::this_thread::sleep_until(next);
    }
  });
}

// Every acknowledged write that the restarted server's file lacks.
std::size_t lost_writes(const e2e::BackendProcess& backend, Acknowledged& acknowledged) {
  std::size_t lost = 0;
  auto client = client_from(backend, "127.0.0.8");
  for (const auto& [id, save] : acknowledged.last_saves) {
    httplib::Headers proof;
    if (!save.token.empty()) proof.emplace("Authorization", "Bearer " + save.token);
    const auto reply = client->Post("/getUserInfo?userId=" + id, proof, R"({"data":{}})", "application/json");
    const Json body = status_of(reply) == 200 ? Json::parse(reply->body) : Json();
    if (!body.is_object() || body["data"]["data"]["data"].value("save", "") != save.mark) ++lost;
  }
  Database db(backend.data_folder() + "/backend.db");
  std::set<std::string> stored;
  auto events = db.prepare("SELECT uuid FROM events");
  while (events.step()) stored.insert(events.text(0));
  for (const auto& uuid : acknowledged.events) lost += stored.count(uuid) ? 0 : 1;
  return lost;
}

std::uintmax_t data_bytes(const std::string& folder) {
  std::uintmax_t bytes = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) bytes += entry.file_size();
  return bytes;
}

void BM_AttackOnEveryFront(benchmark::State& state) {
  std::signal(SIGPIPE, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);

  e2e::BackendProcess backend;
  Acknowledged acknowledged;
  {
    auto seeder = client_from(backend, "127.0.0.7");
    for (int i = 0; i < kBoardPlayers; ++i) {
      const std::string path = "/updateUserInfo?userId=heavy-" + std::to_string(i);
      if (status_of(seeder->Post(path, board_document(i, kBoardDocumentBytes), "application/json")) != 200) {
        state.SkipWithError("the board's documents were refused");
        return;
      }
    }
  }
  auto shared = client_from(backend, "127.0.0.4");
  const Account honest = sign_up(*shared, backend, "honest@example.com");
  auto owner_client = client_from(backend, "127.0.0.6");
  sign_up(*owner_client, backend, "owner@example.com");
  const double load_before = load_average();
  const auto data_before = data_bytes(backend.data_folder());

  for (auto _ : state) {
    std::atomic<bool> stop{false};          // the floods
    std::atomic<bool> players_stop{false};  // the players whose figures are counted
    // The connection flood forks before any thread of this process starts.
    ConnectionFlood flood(backend.port(), "127.0.0.2", kFloodConnections);
    StalledRequests non_readers(backend.port(), "127.0.0.3", kNonReaders,
                                "GET /getRank HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    StalledRequests half_sent(backend.port(), "127.0.0.3", kHalfSentBodies,
                              "POST /updateUserInfo?userId=half HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " +
                                  std::to_string(1024 * 1024) + "\r\n\r\n" + std::string(1024 * 1024 - 1, ' '));

    std::atomic<long> events_stored{0}, events_refused{0}, sign_ups{0}, sign_ups_refused{0};
    std::atomic<long> guesses_tried{0}, guesses_held_back{0};
    std::vector<std::thread> threads;
    const std::string long_value(120, 'v');
    for (int t = 0; t < 8; ++t) {
      threads.emplace_back([&, t] {
        auto client = client_from(backend, "127.0.0.4");
        for (long n = 0; !stop; ++n) {
          const std::string uuid = std::to_string(t) + "-" + std::to_string(n) + long_value;
          const std::string path = "/saveTrackEvent?uuid=" + uuid + "&userId=g" + uuid + "&eventType=" + long_value;
          if (status_of(client->Post(path, "{}", "application/json")) == 200) {
            ++events_stored;
            acknowledged.event(uuid);
          } else {
            ++events_refused;
          }
        }
      });
    }
    for (int t = 0; t < 8; ++t) {
      threads.emplace_back([&, t] {
        auto client = client_from(backend, "127.0.0.4");
        for (long n = 0; !stop; ++n) {
          const std::string email = "flood-" + std::to_string(t) + "-" + std::to_string(n) + "@example.com";
          const auto reply = client->Post(account_path(backend, "signupNewUser"),
                                          Json{{"email", email}, {"password", "secret-pass"}}.dump(), "application/json");
          ++(status_of(reply) == 200 ? sign_ups : sign_ups_refused);
        }
      });
    }
    auto guesser = client_from(backend, "127.0.0.4");
    threads.push_back(every(std::chrono::seconds(1), stop, [&] {
      const auto reply = guesser->Post(account_path(backend, "verifyPassword"),
                                       Json{{"email", "owner@example.com"}, {"password", "guess"}}.dump(),
                                       "application/json");
      const bool held_back = reply && reply->body.find("TOO_MANY_ATTEMPTS") != std::string::npos;
      ++(held_back ? guesses_held_back : guesses_tried);
    }));

    std::atomic<long> honest_saves{0}, honest_refused{0}, honest_sign_ins{0}, honest_sign_ins_refused{0};
    std::atomic<long> saves_counted{0};
    std::vector<std::thread> players;
    players.push_back(every(std::chrono::seconds(1), players_stop, [&] {
      const std::string mark = std::to_string(++saves_counted);
      httplib::Headers proof{{"Authorization", "Bearer " + honest.token}};
      const auto reply = shared->Post("/updateUserInfo?userId=" + honest.id, proof,
                                      marked_document("Honest", mark, 20'000), "application/json");
      if (status_of(reply) == 200) {
        ++honest_saves;
        acknowledged.save(honest.id, mark, honest.token);
      } else {
        ++honest_refused;
      }
      if (saves_counted % 10 == 0) {
        ++(sign_in(*shared, backend, "honest@example.com", "secret-pass") ? honest_sign_ins : honest_sign_ins_refused);
      }
    }));
    std::atomic<long> owner_sign_ins{0}, owner_refused{0};
    players.push_back(every(std::chrono::seconds(10), players_stop, [&] {
      ++(sign_in(*owner_client, backend, "owner@example.com", "secret-pass") ? owner_sign_ins : owner_refused);
    }));

    std::mutex latency_mutex;
    std::vector<double> normal_latencies;
    std::atomic<long> normal_refused{0}, normal_calls{0};
    auto normal = client_from(backend, "127.0.0.5");
    const std::string normal_document = player_document("Normal");
    players.push_back(every(std::chrono::milliseconds(100), players_stop, [&] {
      const long n = normal_calls++;
      const auto before = std::chrono::steady_clock::now();
      int status = 0;
      switch (n % 4) {
        case 0: {
          const std::string mark = std::to_string(n);
          status = status_of(normal->Post("/updateUserInfo?userId=normal", marked_document("Normal", mark, 2000),
                                          "application/json"));
          if (status == 200) acknowledged.save("normal", mark);
          break;
        }
        case 1: status = status_of(normal->Post("/getUserInfo?userId=normal", normal_document, "application/json")); break;
        case 2: status = status_of(normal->Get("/getRank")); break;
        default: status = status_of(normal->Get("/getUnixTime")); break;
      }
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count();
      std::lock_guard lock(latency_mutex);
      normal_latencies.push_back(ms);
      if (status != 200) ++normal_refused;
    }));

    double peak_rss = 0;
    std::size_t peak_descriptors = 0;
    const auto end = std::chrono::steady_clock::now() + kAttackTime;
    while (std::chrono::steady_clock::now() < end) {
      peak_rss = std::max(peak_rss, rss_mib(backend.pid()));
      peak_descriptors = std::max(peak_descriptors, descriptors(backend.pid()));
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    players_stop = true;
    for (auto& player : players) player.join();
    const double server_hwm = rss_mib(backend.pid(), "VmHWM:");
    const auto data_after = data_bytes(backend.data_folder());
    // Killed with the floods still writing, as a power cut would: what it acknowledged must still be there.
    backend.crash_and_restart();
    stop = true;
    for (auto& thread : threads) thread.join();

    state.counters["normal_p50_ms"] = percentile(normal_latencies, 0.50);
    state.counters["normal_p99_ms"] = percentile(normal_latencies, 0.99);
    state.counters["normal_calls"] = static_cast<double>(normal_latencies.size());
    state.counters["normal_refused"] = static_cast<double>(normal_refused);
    state.counters["honest_saves"] = static_cast<double>(honest_saves);
    state.counters["honest_saves_refused"] = static_cast<double>(honest_refused);
    state.counters["honest_sign_ins"] = static_cast<double>(honest_sign_ins);
    state.counters["honest_sign_ins_refused"] = static_cast<double>(honest_sign_ins_refused);
    state.counters["owner_sign_ins"] = static_cast<double>(owner_sign_ins);
    state.counters["owner_sign_ins_refused"] = static_cast<double>(owner_refused);
    state.counters["guesses_tried"] = static_cast<double>(guesses_tried);
    state.counters["guesses_held_back"] = static_cast<double>(guesses_held_back);
    state.counters["events_stored"] = static_cast<double>(events_stored);
    state.counters["events_refused"] = static_cast<double>(events_refused);
    state.counters["sign_ups"] = static_cast<double>(sign_ups);
    state.counters["sign_ups_refused"] = static_cast<double>(sign_ups_refused);
    state.counters["non_reader_connections"] = static_cast<double>(non_readers.opened());
    state.counters["half_sent_connections"] = static_cast<double>(half_sent.opened());
    state.counters["server_peak_rss_mib"] = std::max(peak_rss, server_hwm);
    state.counters["server_peak_descriptors"] = static_cast<double>(peak_descriptors);
    state.counters["data_growth_mib"] = static_cast<double>(data_after - data_before) / (1024.0 * 1024.0);
  }
  state.counters["lost_writes"] = static_cast<double>(lost_writes(backend, acknowledged));
  state.counters["acknowledged_writes"] =
      static_cast<double>(acknowledged.events.size() + acknowledged.last_saves.size());
  state.counters["load_before"] = load_before;
  state.counters["load_after"] = load_average();
}
BENCHMARK(BM_AttackOnEveryFront)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace backend::bench
