/*
 * Checks that an empty OpStore returns null for any name, including "".
 */
#include "src/lib/op/OpStore.hpp"

#include <gtest/gtest.h>

namespace {

TEST(OpStoreTest, NothingIsStoredSoNothingIsFound) {
  const op::OpStore store;
  EXPECT_EQ(store.GetOp("any"), nullptr);
  EXPECT_EQ(store.GetOp(""), nullptr);
}

}  // namespace
