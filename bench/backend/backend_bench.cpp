// The back end's figures under load, each from one timed run against a server on loopback:
// - a normal client's getUserInfo while 1,000 idle keep-alive and 200 slow-header connections are held;
// - updateUserInfo with ~50 KB documents at 64 connections, and whether every acknowledged save is there,
//   whole, after a restart;
// - match-making with 100,000 players in the score window.
// Read p99_ms, calls_per_s and the checks in each row's counters; cpu_ms_per_call tells how much of a figure
// is the back end's own cost and how much a busy machine's.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <csignal>
#include <thread>

#include "backend/documents.h"
#include "bench/backend/held_connections.h"
#include "bench/backend/load.h"

namespace backend::bench {
namespace {

constexpr auto kRunTime = std::chrono::seconds(10);

// The held connections and the server's side of them share this process's descriptors.
void prepare_process() {
  std::signal(SIGPIPE, SIG_IGN);  // writes to connections the server has ended
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
}

void report(benchmark::State& state, const LoadFigures& figures) {
  state.counters["calls"] = static_cast<double>(figures.calls);
  state.counters["calls_per_s"] = static_cast<double>(figures.calls) / figures.seconds;
  state.counters["p50_ms"] = figures.p50_ms;
  state.counters["p99_ms"] = figures.p99_ms;
  state.counters["failed"] = static_cast<double>(figures.failed);
  state.counters["cpu_ms_per_call"] = figures.cpu_ms_per_call;
}

bool answered(const httplib::Result& result) { return result && result->status == 200; }

void BM_UserInfoBesideHeldConnections(benchmark::State& state) {
  prepare_process();
  // Every held connection shares the loopback address; real players come from many.
  BenchServer server([](ServerConfig& config) { config.budget.connections_per_address = 2000; });
  server.start();
  const std::string document = player_document("Normal");
  server.client()->Post("/updateUserInfo?userId=normal", document, "application/json");
  const HeldConnections held(server.port(), 1000, 200);
  for (auto _ : state) {
    report(state, run_load(server, 1, kRunTime, [](httplib::SSLClient& client, int, std::size_t) {
             return answered(client.Post("/getUserInfo?userId=normal", R"({"data":{}})", "application/json"));
           }));
  }
}
BENCHMARK(BM_UserInfoBesideHeldConnections)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SavesAt64Connections(benchmark::State& state) {
  prepare_process();
  constexpr int kConnections = 64;
  // Every client here shares the loopback address; real players come from many.
  BenchServer server([](ServerConfig& config) {
    config.threads = kConnections;
    config.address_write_bytes_per_minute = 1e15;
  });
  server.start();
  // The document's name is its player's id, so a stored save shows whose it is.
  const std::string shape = player_document("@");
  const auto at = shape.find("\"@\"") + 1;
  std::vector<std::vector<std::string>> acknowledged(kConnections);
  for (auto _ : state) {
    report(state, run_load(server, kConnections, kRunTime, [&](httplib::SSLClient& client, int t, std::size_t n) {
             const std::string id = "w-" + std::to_string(t) + "-" + std::to_string(n);
             const std::string body = shape.substr(0, at) + id + shape.substr(at + 1);
             if (!answered(client.Post("/updateUserInfo?userId=" + id, body, "application/json"))) return false;
             acknowledged[static_cast<std::size_t>(t)].push_back(id);
             return true;
           }));
  }
  server.stop();
  server.start();
  Store store(server.data_folder());
  Documents documents(store);
  std::size_t missing = 0;
  for (const auto& ids : acknowledged) {
    for (const auto& id : ids) {
      const auto stored = documents.find(id);
      if (!stored || stored->text.find("\"player_name\":\"" + id + "\"") == std::string::npos) ++missing;
    }
  }
  state.counters["missing_after_restart"] = static_cast<double>(missing);
  state.counters["document_bytes"] = static_cast<double>(shape.size());
}
BENCHMARK(BM_SavesAt64Connections)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_MatchMakingInAFullWindow(benchmark::State& state) {
  prepare_process();
  constexpr int kPlayers = 100'000;
  constexpr int kSeeders = 32;
  BenchServer server;
  {
    // Every new player starts at the same score: they all stand in one window.
    Store store(server.data_folder());
    Documents documents(store);
    std::vector<std::thread> seeders;
    for (int s = 0; s < kSeeders; ++s) {
      seeders.emplace_back([&, s] {
        for (int i = s; i < kPlayers; i += kSeeders) {
          const std::string id = "p-" + std::to_string(i);
          DocumentSummary summary;
          summary.player_name = id;
          summary.pvp_score = 1000;
          const Json body = {{"player_name", id}, {"pvpScore", 1000}, {"deck", {1, 2, 3, 4, 5}}, {"colors", Json::object()}};
          documents.put(id, Json{{"data", body}}.dump(), summary);
        }
      });
    }
    for (auto& seeder : seeders) seeder.join();
  }
  server.start();
  for (auto _ : state) {
    report(state, run_load(server, 8, kRunTime, [](httplib::SSLClient& client, int, std::size_t) {
             const auto reply = client.Post("/getUserByPvpScore?pvpScore=1000&range=50&userId=seeker",
                                            R"({"data":{}})", "application/json");
             return answered(reply) && reply->body.find("\"uuid\"") != std::string::npos;
           }));
  }
  state.counters["players_in_window"] = kPlayers;
}
BENCHMARK(BM_MatchMakingInAFullWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace backend::bench
