#include "src/lib/exec/exec_ipl.hpp"

#include <gtest/gtest.h>

namespace {

TEST(ExecIpl, ReportsTheExitStatusAndPassesArgumentsWithoutAShell) {
  exec::ExecIpl ipl;
  EXPECT_EQ(ipl.Run("true", {}), 0);
  EXPECT_EQ(ipl.Run("false", {}), 1);
  EXPECT_EQ(ipl.Run("sh", {"-c", "exit 7"}), 7);
  // One argument stays one argument: the quote and semicolon reach `test` as text.
  EXPECT_EQ(ipl.Run("test", {"a;exit 3", "=", "a;exit 3"}), 0);
  EXPECT_EQ(ipl.Run("tavoro-no-such-program", {}), -1);
}

}  // namespace
