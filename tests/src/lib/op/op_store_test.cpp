#include "src/lib/op/op_store.hpp"

#include <gtest/gtest.h>

#include "src/lib/reflect/fields.hpp"

namespace {

// The container wires a service by the fields it lists; a field left out would stay empty.
static_assert(reflect::FieldListIsComplete<op::OpStore>());

TEST(OpStoreTest, NothingIsStoredSoNothingIsFound) {
  const op::OpStore store;
  EXPECT_EQ(store.GetOp("any"), nullptr);
  EXPECT_EQ(store.GetOp(""), nullptr);
}

}  // namespace
