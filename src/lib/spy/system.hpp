#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "src/lib/jsoner/fields.hpp"

namespace spy {

// The reads and writes of one outside system ("db", "filesystem", "http_client") in a report.
struct System {
  std::string Key;
  bool Read = false;
  bool Write = false;
  std::int64_t ReadCount = 0;
  std::int64_t WriteCount = 0;

  static constexpr auto fields() {
    return std::tuple{jsoner::F("key", &System::Key), jsoner::F("read", &System::Read),
                      jsoner::F("write", &System::Write),
                      jsoner::F("read_count", &System::ReadCount),
                      jsoner::F("write_count", &System::WriteCount)};
  }
};

}  // namespace spy
