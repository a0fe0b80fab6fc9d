/*
 * Checks that ListBinder reads from the query the page number, bracketed filters as type, key,
 * operation and value, and column visibility. A "+" decodes to a space, and all three fields stay
 * empty when the query has none.
 */
#include "src/srv/binders/list_binder.hpp"

#include <gtest/gtest.h>

#include "tests/src/srv/binders/binder_inputs.hpp"

namespace {

using namespace binder_test;

TEST(ListBinderTest, ReadsThePageTheFiltersAndTheColumnChoice) {
  const binders::ListBinder<ListIn> b{std::make_shared<binder::Binder>()};
  ListIn in;
  const auto r = Got(
      "/app/list-gardens?page=2&filters[fields][name][contains]=rose+bud"
      "&columns[visibility][name]=false");
  EXPECT_EQ(b.Bind(r, in, r), nullptr);
  EXPECT_EQ(in.Request.Page, 2);
  ASSERT_EQ(in.Request.Filters.size(), 1u);
  EXPECT_EQ(in.Request.Filters[0].Type, "fields");
  EXPECT_EQ(in.Request.Filters[0].Key, "name");
  EXPECT_EQ(in.Request.Filters[0].Operation, "contains");
  EXPECT_EQ(in.Request.Filters[0].Value, "rose bud");
  ASSERT_EQ(in.Request.Columns.size(), 1u);
  EXPECT_EQ(in.Request.Columns[0].Key, "name");
  // visibility=false for a column becomes one Column entry with Hidden set.
  EXPECT_TRUE(in.Request.Columns[0].Hidden);

  ListIn bare;
  const auto plain = Got("/app/list-gardens");
  b.Bind(plain, bare, plain);
  EXPECT_EQ(bare.Request.Page, 0);
  EXPECT_TRUE(bare.Request.Filters.empty());
  EXPECT_TRUE(bare.Request.Columns.empty());
}

}  // namespace
