#pragma once

// The loops and the report shared by the page benchmarks. Each page is measured four ways in
// one binary: building its tree, rendering it, both, a hand-written generator of the same
// bytes, and a plain copy of those bytes; the report ends with the ratios between them.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "ornavo/goc/render.hpp"

namespace page_bench {

// Minor page faults of the calling thread so far.
inline long minorFaults() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_minflt;
}

// Runs make once per iteration, reporting bytes per second and page faults per iteration
// (the first iteration, which warms the buffers, is left out of the fault count).
template <typename Make>
void bytesLoop(benchmark::State& state, Make make) {
  std::size_t bytes = 0;
  long faultsBefore = 0;
  bool first = true;
  for (auto _ : state) {
    std::string html = make();
    bytes = html.size();
    benchmark::DoNotOptimize(html.data());
    benchmark::ClobberMemory();
    if (first) {
      first = false;
      faultsBefore = minorFaults();
    }
  }
  const long faults = minorFaults() - faultsBefore;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["html_bytes"] = static_cast<double>(bytes);
  state.counters["faults_per_iter"] =
      static_cast<double>(faults) / static_cast<double>(std::max<std::int64_t>(1, state.iterations() - 1));
}

inline void renderLoop(benchmark::State& state, const goc::HTML& page) {
  bytesLoop(state, [&] { return goc::RenderRoot(page); });
}

// Copies the bytes into a fresh text, the floor any producer of them has to pay.
inline void memcpyLoop(benchmark::State& state, const std::string& bytes) {
  bytesLoop(state, [&] { return std::string(bytes); });
}

// Stops the run when a generator does not write exactly the renderer's bytes: a ratio between
// producers of different texts would mean nothing.
inline void requireSame(const char* what, const std::string& rendered, const std::string& hand) {
  if (rendered == hand) return;
  std::size_t at = 0;
  while (at < rendered.size() && at < hand.size() && rendered[at] == hand[at]) ++at;
  const std::size_t from = at > 60 ? at - 60 : 0;
  std::fprintf(stderr, "%s: hand-written bytes differ at %zu (sizes %zu, %zu)\nrender: %s\nhand:   %s\n",
               what, at, rendered.size(), hand.size(), rendered.substr(from, 160).c_str(),
               hand.substr(from, 160).c_str());
  std::exit(1);
}

// The console report, keeping each run's time per iteration for the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs) {
      if (run.run_type == Run::RT_Iteration) times_[run.benchmark_name()] = run.GetAdjustedCPUTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // Prints a/b for each pair whose runs both took place.
  void ratios(const std::vector<std::pair<std::string, std::string>>& pairs) const {
    std::printf("\nratios (time per page, lower first is faster):\n");
    for (const auto& [a, b] : pairs) {
      auto ia = times_.find(a), ib = times_.find(b);
      if (ia == times_.end() || ib == times_.end() || ib->second == 0) continue;
      std::printf("  %-28s / %-28s %6.2fx\n", a.c_str(), b.c_str(), ia->second / ib->second);
    }
  }

 private:
  std::map<std::string, double> times_;
};

// The main of a page benchmark: runs everything, then prints the ratios of the given pairs.
inline int run(int argc, char** argv, const std::vector<std::pair<std::string, std::string>>& pairs) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.ratios(pairs);
  benchmark::Shutdown();
  return 0;
}

}  // namespace page_bench
