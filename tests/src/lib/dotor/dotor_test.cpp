/*
 * Tests that Dotor loads KEY=value lines into the process environment exactly as written, stops at
 * the first bad line, and that Act reads config/envs/env.dot under ROOT_DIR. The fixture gives one
 * shared operating-system object to the config, the filesystem and the Dotor. raised runs Load and
 * returns the fault text, so an empty string means the load succeeded. env reads a variable back.
 */
#include "src/lib/dotor/dotor.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/fault/raised.hpp"
#include "src/lib/operating_system/operating_system_ipl.hpp"

namespace {

struct DotorTest : testing::Test {
  std::shared_ptr<operating_system::OperatingSystemIpl> os =
      std::make_shared<operating_system::OperatingSystemIpl>();
  dotor::Dotor dotor;

  void SetUp() override {
    auto config = std::make_shared<config::Config>();
    config->OperatingSystemInterface = os;
    auto files = std::make_shared<filesystem::Filesystem>();
    files->OperatingSystemInterface = os;
    dotor = dotor::Dotor{config, os, files};
  }

  std::string raised(const std::string& content) {
    try {
      dotor.Load(ctx::Background(), content);
    } catch (const fault::Raised& r) {
      return r.Text();
    }
    return "";
  }

  static std::string env(const char* key) {
    const char* v = std::getenv(key);
    // The marker keeps an unset variable apart from one set to the empty string, as TV_D shows.
    return v == nullptr ? "<unset>" : v;
  }
};

TEST_F(DotorTest, LinesSetVariablesUntrimmed) {
  ::setenv("TV_A", "process", 1);
  // Each line splits at its first '=' only, with no trimming: TV_B keeps x=y, TV_C keeps its \r,
  // 'PORT = 9' sets the name 'PORT ' to ' 9', a blank line is skipped, and TV_A=2 overwrites both
  // the earlier line and the process's own value.
  EXPECT_EQ(raised("TV_A=1\n\nTV_B=x=y\nTV_C=\r\nTV_D=\nPORT = 9\nTV_A=2\n"), "");
  EXPECT_EQ(env("TV_A"), "2");
  EXPECT_EQ(env("TV_B"), "x=y");
  EXPECT_EQ(env("TV_C"), "\r");
  EXPECT_EQ(env("TV_D"), "");
  EXPECT_EQ(env("PORT "), " 9");
  EXPECT_EQ(env("PORT"), "<unset>");
}

TEST_F(DotorTest, BadLinesStopLoading) {
  // Lines before a bad one stay applied, and nothing after it is read, so TV_F stays unset.
  EXPECT_EQ(raised("TV_E=1\n# comment\nTV_F=2\n"), "Invalid dot file for line # comment");
  EXPECT_EQ(env("TV_E"), "1");
  EXPECT_EQ(env("TV_F"), "<unset>");
  // An empty name reaches setenv, and its failure text comes back as the fault.
  EXPECT_EQ(raised("=value\n"), "setenv: Invalid argument");
}

TEST_F(DotorTest, ActReadsFileUnderRootDir) {
  auto root =
      std::filesystem::temp_directory_path() / ("tavoro-dotor-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "config/envs");
  std::ofstream(root / "config/envs/env.dot") << "TV_G=from file\n";
  ::setenv("ROOT_DIR", root.c_str(), 1);
  // Stderr is captured so the path Act reports can be matched exactly.
  testing::internal::CaptureStderr();
  dotor.Act(ctx::Background());
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Configuration loaded from " + root.string() + "/config/envs/env.dot\n");
  EXPECT_EQ(env("TV_G"), "from file");

  ::setenv("ROOT_DIR", (root / "missing").c_str(), 1);
  // With the file absent, Act raises the open error naming the full path.
  try {
    dotor.Act(ctx::Background());
    FAIL();
  } catch (const fault::Raised& r) {
    EXPECT_EQ(r.Text(), "open " + (root / "missing").string() +
                            "/config/envs/env.dot: No such file or directory");
  }
  ::unsetenv("ROOT_DIR");
  std::filesystem::remove_all(root);
}

}  // namespace
