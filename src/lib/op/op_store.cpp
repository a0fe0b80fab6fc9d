/*
 * Looks up an operation by id under a shared lock on the store's map.
 */
#include "src/lib/op/op_store.hpp"

#include <mutex>

namespace op {

std::shared_ptr<Op> OpStore::GetOp(const std::string& opId) const {
  std::shared_lock lock(Data.mu);
  auto found = Data.opsMap.find(opId);
  return found == Data.opsMap.end() ? nullptr : found->second;
}

}  // namespace op
