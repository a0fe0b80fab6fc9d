#pragma once

#include <memory>
#include <string>

#include "src/lib/op/op.hpp"
#include "src/lib/op/op_store_data.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/uuider/uuider.hpp"

namespace op {

// Where long-running operations are looked up by id. Only the lookup exists: nothing starts an
// operation yet, so every lookup finds none.
struct OpStore {
  std::shared_ptr<uuider::Uuider> Uuider;
  OpStoreData Data;

  // The operation with that id, or nullptr.
  std::shared_ptr<Op> GetOp(const std::string& opId) const;

  TAVORO_FIELDS(Uuider, Data)
};

}  // namespace op
