#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "src/lib/jsoner/fields.hpp"
#include "src/lib/spy/record.hpp"
#include "src/lib/spy/system.hpp"

namespace spy {

// The write report of one request, carried by its context under "lib:spy:report". Changed only
// by the request's own task.
struct Report {
  std::string Hash;
  std::vector<Record> Records;
  std::vector<System> Systems;

  static constexpr auto fields() {
    return std::tuple{jsoner::F("hash", &Report::Hash), jsoner::F("records", &Report::Records),
                      jsoner::F("systems", &Report::Systems)};
  }
};

}  // namespace spy
