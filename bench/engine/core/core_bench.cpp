// JSON and value-file costs for a document shaped like a player save of about 200 KB of JSON.

#include <benchmark/benchmark.h>

#include "engine/core/json.h"
#include "engine/core/value_file.h"

namespace engine {
namespace {

// Builds one unit record whose fields mix ints, doubles, booleans, text and empty Variants, so
// both formats meet each kind. The caller passes ids from 1, so `id < 6` puts five units on the
// deck and `id % 3 != 0` leaves every third one not owned. Id 1 gives rank "49" (decimal text, not
// a number), level 11, quantity 13 and health 1201.5.
Dictionary creep(int id) {
  return Dictionary{{"id", id},         {"rank", std::to_string(id % 7 + 48)}, {"own", id % 3 != 0},
                    {"is_on_deck", id < 6}, {"level", 10 + id},           {"quantity", id * 13},
                    {"sword", id * 2},   {"shield", Variant()},           {"boots", id * 2 + 1},
                    {"accessory", Variant()}, {"health", 1200.5 + id},   {"speed", 0.85}};
}

// Derives each field from `id` alone, so the same id gives the same record. Id 7 gives item 8 at
// level 7, not equipped, reforged 3, type "accessory", base 22.0 and fire_def 0.05. The id must
// not be negative, as `id % 4` indexes kTypes.
Dictionary item(int id) {
  static const char* kTypes[] = {"sword", "shield", "boots", "accessory"};
  return Dictionary{{"id", id % 40 + 1},
                    {"level", id % 30},
                    {"equipped", id % 5 == 0},
                    {"reforged", id % 4},
                    {"type", kTypes[id % 4]},
                    {"statuses", Dictionary{{"base", 15.0 + id}, {"level_coeficient", 1.12}, {"fire_def", 0.05 * (id % 3)}}}};
}

// Only the equipment list grows with `items`; the 45 units, 20 runes and 36 bosses are fixed, so
// the document's size can be tuned through this one argument.
Variant save_document(int items) {
  VariantArray units, equips, runes, bosses;
  Dictionary colours;
  for (int id = 1; id <= 45; ++id) {
    units.push_back(creep(id));
    // Keyed by the integer id, where the other dictionaries here have text keys.
    colours.set(id, Dictionary{{"selected", id % 4}, {"own", VariantArray{1, id % 4 + 1}}});
  }
  for (int i = 0; i < items; ++i) equips.push_back(item(i));
  for (int i = 1; i <= 20; ++i) runes.push_back(Dictionary{{"id", i}, {"created", i % 2 == 0}, {"level", i * 5}});
  for (int i = 0; i < 36; ++i) {
    bosses.push_back(Dictionary{{"name", "Boss number " + std::to_string(i)}, {"enable", i < 10}, {"completed", i < 8}});
  }
  Dictionary body{{"level", Dictionary{{"level", 1234}, {"sub_level", 3}, {"rebirth", 2}, {"multiplier", 1.75}}},
                  {"resources", Dictionary{{"soul", "9876543210"}, {"gold", "123456789"}, {"gem", 4321}}},
                  {"units", units},
                  {"available_equips", equips},
                  {"runes", runes},
                  {"bosses", bosses},
                  {"colors_db", colours},
                  {"mobile_updated_time_human", "2026-12-31 01:00:00"}};
  return Dictionary{{"data", body}};
}

// The document whose compact JSON is closest above 200 KB.
const Variant& document() {
  static const Variant doc = [] {
    // Prints a whole trial document for each size, from 100 items up in steps of 20, and stops at
    // the first one of at least 204,800 bytes. The static keeps that search to one run per
    // process, and every benchmark then shares the same document.
    int items = 100;
    while (print_json(save_document(items)).size() < 200 * 1024) items += 20;
    return save_document(items);
  }();
  return doc;
}

void BM_JsonPrint(benchmark::State& state) {
  document();  // built once, outside the timing
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string text = print_json(document());
    // Each pass prints the same document, so the last length stands for all of them in the byte
    // total below.
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["doc_bytes"] = static_cast<double>(bytes);
}

void BM_JsonParse(benchmark::State& state) {
  // Printed before the loop, so that only the parsing is timed.
  const std::string text = print_json(document());
  for (auto _ : state) benchmark::DoNotOptimize(parse_json(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_JsonRoundTrip(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(parse_json(print_json(document())));
}

// The byte rate counts encoded bytes, not JSON bytes, so compare the two formats by time per pass
// rather than by throughput.
void BM_ValueFileWrite(benchmark::State& state) {
  document();
  std::size_t bytes = 0;
  for (auto _ : state) {
    // Dereferenced without a test: the document may hold only what encode_value accepts.
    std::string encoded = *encode_value(document()).value;
    bytes = encoded.size();
    benchmark::DoNotOptimize(encoded);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["file_bytes"] = static_cast<double>(bytes);
}

void BM_ValueFileRead(benchmark::State& state) {
  const std::string encoded = *encode_value(document()).value;
  for (auto _ : state) benchmark::DoNotOptimize(decode_value(encoded));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * encoded.size()));
}

void BM_ValueFileRoundTrip(benchmark::State& state) {
  // The encoded temporary lives until the end of the full expression, so decode_value can read it
  // without a named copy.
  for (auto _ : state) benchmark::DoNotOptimize(decode_value(*encode_value(document()).value));
}

BENCHMARK(BM_JsonPrint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JsonParse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JsonRoundTrip)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ValueFileWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ValueFileRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ValueFileRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
