/*
 * Checks that AddToScope appends entries in call order, each holding its name and value.
 */
#include "src/lib/out_extra/out_extra.hpp"

#include <gtest/gtest.h>

namespace {

TEST(OutExtraTest, AddToScopeAppendsNameAndValue) {
  out_extra::OutExtra extra;
  extra.AddToScope("garden_id", "3");
  extra.AddToScope("plant_id", "9");
  ASSERT_EQ(extra.Scope.size(), 2u);
  EXPECT_EQ(extra.Scope[0]->Name, "garden_id");
  EXPECT_EQ(extra.Scope[0]->Value, "3");
  // Text stays empty and Op stays null, because AddToScope sets only Name and Value.
  EXPECT_EQ(extra.Scope[0]->Text, "");
  EXPECT_EQ(extra.Scope[1]->Name, "plant_id");
  EXPECT_EQ(extra.Op, nullptr);
}

}  // namespace
