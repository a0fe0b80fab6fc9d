#pragma once

#include <string>

namespace urler {

// One query-string pair.
struct UrlParam {
  std::string Key;
  std::string Value;

  friend bool operator==(const UrlParam&, const UrlParam&) = default;
};

}  // namespace urler
