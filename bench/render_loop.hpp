#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "ornavo/goc/render.hpp"

// Renders page once per iteration and reports bytes per second and the page's size.
inline void RenderLoop(benchmark::State& state, const goc::HTML& page) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string html = goc::RenderRoot(page);
    bytes = html.size();
    benchmark::DoNotOptimize(html);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["html_bytes"] = static_cast<double>(bytes);
}
