// What the game pays per frame and per autosave: translation look-ups and atomic file writes.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/services/test_services.h"
#include "engine/services/translation.h"

namespace {

// Looks up 2,000 keys in turn, so no pass repeats the key before it. The table is built and loaded
// ahead of the loop.
void BM_TranslationLookup(benchmark::State& state) {
  std::string table = "key,en,pt,es,it\n";
  for (int i = 0; i < 2000; ++i) {
    table += "KEY_" + std::to_string(i) + ",English " + std::to_string(i) + ",Port,Esp,Ita\n";
  }
  engine::Translation translation;
  translation.load_csv(table);
  translation.set_locale("pt");
  int i = 0;
  for (auto _ : state) {
    // The key text is put together inside the timed loop, so its cost is part of the figure.
    benchmark::DoNotOptimize(translation.tr("KEY_" + std::to_string(i++ % 2000)));
  }
}
BENCHMARK(BM_TranslationLookup);

void BM_AtomicWrite(benchmark::State& state) {
  // Declared before the storage that works in it, and so destroyed after it.
  engine::TempFolder folder;
  engine::Storage storage(folder.path());
  const std::string bytes(static_cast<std::size_t>(state.range(0)), 'x');
  for (auto _ : state) {
    // The name stays the same, so passes after the first write over an existing file.
    if (storage.write("play3.data", bytes) != engine::StorageStatus::Ok) state.SkipWithError("write failed");
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AtomicWrite)->Arg(4 << 10)->Arg(256 << 10)->Unit(benchmark::kMicrosecond);

}  // namespace
