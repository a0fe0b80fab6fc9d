#pragma once

#include <optional>

#include "src/lib/fetcher/fetcher_mod.hpp"

namespace relationer {

// How one relation is read: a FetcherMod of the caller's, or the fetcher's own defaults.
struct RelationerMod {
  std::optional<fetcher::FetcherMod> FetcherMod;
};

}  // namespace relationer
