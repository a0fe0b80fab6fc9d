// Looks icons up by name and counts the heap allocations made while doing so: the lookup is
// meant to allocate nothing, so the "allocs" counter must stay at zero. Building the icon node
// is measured beside it.
#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <new>
#include <string_view>

#include "ornavo/kit.hpp"
#include "ornavo/components/atoms/icons/fa_icon.hpp"

namespace {
std::atomic<std::size_t> allocations{0};
}  // namespace

// Every allocation of the process passes here, so the count covers the code under test.
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

constexpr std::array<std::string_view, 8> kNames = {
    "house", "circle-check", "clock-rotate-left", "0", "z", "ellipsis-vertical", "user", "bars"};
constexpr std::array<std::string_view, 4> kMissing = {"home", "House", "house ", "no-such-icon"};

// Runs lookup over names and reports the allocations made inside the timed loop.
template <typename Names, typename Lookup>
void lookupLoop(benchmark::State& state, const Names& names, Lookup lookup) {
  std::size_t i = 0;
  const std::size_t before = allocations.load();
  for (auto _ : state) {
    benchmark::DoNotOptimize(lookup(names[i]));
    i = (i + 1) % names.size();
  }
  const std::size_t made = allocations.load() - before;
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(made));
  state.counters["allocs_per_lookup"] =
      benchmark::Counter(static_cast<double>(made), benchmark::Counter::kAvgIterations);
}

void BM_FaIconFound(benchmark::State& state) {
  lookupLoop(state, kNames, components::atoms::icons::faIcon);
}
BENCHMARK(BM_FaIconFound);

void BM_FaIconMissing(benchmark::State& state) {
  lookupLoop(state, kMissing, components::atoms::icons::faIcon);
}
BENCHMARK(BM_FaIconMissing);

void BM_IconAtomLookup(benchmark::State& state) {
  ornavo::Kit kit = ornavo::New();
  const auto& icons = *kit.Atoms.Icons.Icon;
  lookupLoop(state, kNames, [&](std::string_view name) { return icons.icon(name); });
}
BENCHMARK(BM_IconAtomLookup);

// Builds the icon node: the markup is borrowed from the table, so no allocation carries the
// SVG (what remains is the class text and the node's own arrays).
void BM_IconAtomBuild(benchmark::State& state) {
  ornavo::Kit kit = ornavo::New();
  const auto& icons = *kit.Atoms.Icons.Icon;
  lookupLoop(state, kNames, [&](std::string_view name) { return icons.Icon(std::string(name)); });
}
BENCHMARK(BM_IconAtomBuild);

}  // namespace

BENCHMARK_MAIN();
