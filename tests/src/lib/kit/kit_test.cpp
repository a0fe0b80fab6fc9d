/*
 * Checks that a kit::Kit built from an ornavo::Kit reaches components equal to that kit's own.
 */
#include "src/lib/kit/kit.hpp"

#include <gtest/gtest.h>

#include "ornavo/kit.hpp"

namespace {

TEST(Kit, TheHandleReachesTheSameObjects) {
  ornavo::Kit a = ornavo::New();
  kit::Kit handle(a);
  EXPECT_EQ(handle.Atoms.Inputs.TextInput, a.Atoms.Inputs.TextInput);
  EXPECT_EQ(handle.Organisms.Tables.Table, a.Organisms.Tables.Table);
}

}  // namespace
