#pragma once

#include <cstdint>

#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/step.hpp"

// The step of the home operation.
namespace mae_kit {

// Where one kind's row count goes.
template <class Fetcher>
struct CountSlot {
  std::int64_t& Count;
  const Fetcher& Rows;
};

template <class Fetcher>
CountSlot<Fetcher> CountInto(std::int64_t& count, const Fetcher& rows) {
  return {count, rows};
}

// The number of rows of each kind, unfiltered, counted in the order given. Read failures raise.
template <class In, class Out, class... Fetchers>
maestro::StepAnswer FetchCounts(const ctx::Context& c, In&, Out&, CountSlot<Fetchers>... slots) {
  const auto count = [&c](auto& slot) {
    auto mod = slot.Rows.Mod();
    slot.Count = slot.Rows.CountSet(c, mod).Total;
  };
  (count(slots), ...);
  return {true, nullptr};
}

}  // namespace mae_kit
