#include "bench/backend/load.h"

#include <stdlib.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <random>
#include <stdexcept>
#include <thread>

#include "backend/json_input.h"

namespace backend::bench {
namespace {

std::string temp_folder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "creepline-backend-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  return pattern;
}

double cpu_ms() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

}  // namespace

double percentile(std::vector<double>& values, double share) {
  if (values.empty()) return 0;
  const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
  return values[at];
}

BenchServer::BenchServer(const std::function<void(ServerConfig&)>& adjust) : folder_(temp_folder()) {
  const std::string command = "'" + std::string(CREEPLINE_SOURCE_DIR) + "/tools/certs' '" + folder_ + "/certs' >/dev/null";
  if (std::system(command.c_str()) != 0) throw std::runtime_error("cannot make certificates");
  config_.data_folder = folder_ + "/data";
  config_.cert_file = folder_ + "/certs/server.pem";
  config_.key_file = folder_ + "/certs/server.key";
  if (adjust) adjust(config_);
}

BenchServer::~BenchServer() {
  stop();
  std::filesystem::remove_all(folder_);
}

void BenchServer::start() {
  server_ = std::make_unique<Server>(config_);
  server_->start();
}

void BenchServer::stop() { server_.reset(); }

std::unique_ptr<httplib::SSLClient> BenchServer::client() const {
  auto client = std::make_unique<httplib::SSLClient>("127.0.0.1", port());
  client->set_ca_cert_path((folder_ + "/certs/ca.pem").c_str());
  client->enable_server_certificate_verification(true);
  client->set_keep_alive(true);
  client->set_tcp_nodelay(true);  // else each request waits on a delayed acknowledgement
  return client;
}

LoadFigures run_load(const BenchServer& server, int threads, std::chrono::milliseconds time, const Call& call) {
  std::mutex mutex;
  std::vector<double> latencies;
  LoadFigures figures;
  const double cpu_before = cpu_ms();
  const auto start = std::chrono::steady_clock::now();
  const auto end = start + time;
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      auto client = server.client();
      std::vector<double> mine;
      std::size_t failed = 0;
      for (std::size_t n = 0; std::chrono::steady_clock::now() < end; ++n) {
        const auto before = std::chrono::steady_clock::now();
        if (!call(*client, t, n)) ++failed;
        mine.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count());
      }
      std::lock_guard lock(mutex);
      latencies.insert(latencies.end(), mine.begin(), mine.end());
      figures.failed += failed;
    });
  }
  for (auto& worker : workers) worker.join();
  figures.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  figures.calls = latencies.size();
  figures.cpu_ms_per_call = (cpu_ms() - cpu_before) / static_cast<double>(std::max<std::size_t>(figures.calls, 1));
  figures.p50_ms = percentile(latencies, 0.50);
  figures.p99_ms = percentile(latencies, 0.99);
  return figures;
}

std::string player_document(const std::string& name) {
  std::mt19937 random(7);
  const auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  Json units = Json::array();
  for (int i = 1; i <= 45; ++i) {
    units.push_back({{"id", i}, {"rank", between(1, 9)}, {"own", true}, {"is_on_deck", false},
                     {"level", between(1, 400)}, {"quantity", between(0, 60)}, {"sword", nullptr}});
  }
  Json colors = Json::object();
  for (int creep = 1; creep <= 45; ++creep) {
    for (int colour = 1; colour <= 4; ++colour) {
      colors[std::to_string(creep)][std::to_string(colour)] = {{"selected", colour == 1}, {"own", between(0, 9) < 3}};
    }
  }
  Json runes = Json::array();
  for (int i = 7001; i <= 7020; ++i) runes.push_back({{"id", i}, {"created", true}, {"level", between(1, 100)}});
  Json body = {{"player_name", name},
               {"level", {{"level", 250}, {"sublevel", 3}, {"last_sub_level", 2}}},
               {"pvpScore", 830},
               {"reborn", {{"level", 18}, {"goal", 36}, {"quantity", 2}, {"is_active", false}}},
               {"dragon_raid", {{"high_score", 4200}}},
               {"units", units},
               {"colors", colors},
               {"runes", runes}};
  const char* kinds[] = {"sword", "shield", "boots", "accessory"};
  Json items = Json::array();
  while (Json{{"data", body}}.dump().size() + items.dump().size() < 50 * 1000) {
    for (int i = 0; i < 50; ++i) {
      items.push_back({{"id", between(1, 99999)}, {"level", between(1, 300)}, {"equipped", between(0, 9) == 0},
                       {"reforged", between(0, 12)}, {"type", kinds[between(0, 3)]}});
    }
  }
  body["available_equips"] = std::move(items);
  return Json{{"data", std::move(body)}}.dump();
}

}  // namespace backend::bench
