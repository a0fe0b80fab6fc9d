#pragma once

#include <string>
#include <vector>

namespace erro {

// One detail of an error: key, value already converted to text, and tags (empty for KV).
struct KVT {
  std::string Key;
  std::string Value;
  std::vector<std::string> Tags;

  bool operator==(const KVT&) const = default;
};

}  // namespace erro
