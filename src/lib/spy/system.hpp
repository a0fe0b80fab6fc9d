#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "src/lib/reflect/fields.hpp"

namespace spy {

// The reads and writes of one outside system ("db", "filesystem", "http_client") in a report.
struct System {
  std::string Key;
  bool Read = false;
  bool Write = false;
  std::int64_t ReadCount = 0;
  std::int64_t WriteCount = 0;

  template <typename Self>
  static constexpr auto TavoroFields() {
    return std::tuple{reflect::Field{"key", &Self::Key}, reflect::Field{"read", &Self::Read},
                      reflect::Field{"write", &Self::Write},
                      reflect::Field{"read_count", &Self::ReadCount},
                      reflect::Field{"write_count", &Self::WriteCount}};
  }
};

}  // namespace spy
