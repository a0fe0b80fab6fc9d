#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "src/lib/reflect/fields.hpp"
#include "src/lib/spy/record.hpp"
#include "src/lib/spy/system.hpp"

namespace spy {

// The write report of one request, carried by its context under "lib:spy:report". Changed only
// by the request's own task.
struct Report {
  std::string Hash;
  std::vector<Record> Records;
  std::vector<System> Systems;

  template <typename Self>
  static constexpr auto TavoroFields() {
    return std::tuple{reflect::Field{"hash", &Self::Hash},
                      reflect::Field{"records", &Self::Records},
                      reflect::Field{"systems", &Self::Systems}};
  }
};

}  // namespace spy
