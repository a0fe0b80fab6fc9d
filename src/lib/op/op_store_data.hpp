#pragma once

#include <memory>
#include <shared_mutex>
#include <string>
#include <unordered_map>

#include "src/lib/op/op.hpp"

namespace op {

// The operations by id, safe for concurrent use under mu.
struct OpStoreData {
  mutable std::shared_mutex mu;
  std::unordered_map<std::string, std::shared_ptr<Op>> opsMap;
};

}  // namespace op
