#include "src/lib/config/config.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "base/fault/raised.hpp"
#include "src/lib/error/error.hpp"
#include "src/lib/operating_system/operating_system_ipl.hpp"

namespace {

config::Config makeConfig() {
  config::Config c;
  c.OperatingSystemInterface = std::make_shared<operating_system::OperatingSystemIpl>();
  return c;
}

TEST(ConfigTest, RootDirPrecedence) {
  auto c = makeConfig();
  ::unsetenv("ROOT_DIR");
  EXPECT_EQ(c.GetRootDir(), config::Config::DefaultRootDir());
  EXPECT_EQ(c.GetRootDir().front(), '/');
  ::setenv("ROOT_DIR", "", 1);
  EXPECT_EQ(c.GetRootDir(), "");
  ::setenv("ROOT_DIR", "/srv/x", 1);
  EXPECT_EQ(c.GetRootDir(), "/srv/x");
  c.Data.RootDir = "/explicit";
  EXPECT_EQ(c.GetRootDir(), "/explicit");
  ::unsetenv("ROOT_DIR");
}

TEST(ConfigTest, EnvironmentNames) {
  auto c = makeConfig();
  struct Case {
    const char* env;
    bool dev;
    bool devOrTest;
  };
  for (Case k : {Case{"dev", true, true}, Case{"test", false, true}, Case{"prod", false, false},
                 Case{"Dev", false, false}}) {
    ::setenv("ENV", k.env, 1);
    EXPECT_EQ(c.IsDevEnv(), k.dev) << k.env;
    EXPECT_EQ(c.IsDevOrTestEnv(), k.devOrTest) << k.env;
  }
  ::unsetenv("ENV");
  EXPECT_FALSE(c.IsDevOrTestEnv());
}

TEST(ConfigTest, MandatoryValues) {
  auto c = makeConfig();
  const auto& bg = ctx::Background();
  ::setenv("TAVORO_TEST_EMPTY", "", 1);
  EXPECT_TRUE(c.HasEnvValue(bg, "TAVORO_TEST_EMPTY"));
  EXPECT_EQ(c.MustGetEnvValue(bg, "TAVORO_TEST_EMPTY"), "");
  ::unsetenv("TAVORO_TEST_MISSING");
  EXPECT_EQ(c.GetEnvValue(bg, "TAVORO_TEST_MISSING"), "");
  try {
    c.MustGetEnvValue(bg, "TAVORO_TEST_MISSING");
    FAIL();
  } catch (const fault::Raised& r) {
    auto err = erro::As(r.Err());
    ASSERT_NE(err, nullptr);
    EXPECT_EQ(err->Text, "env variable key not exist");
    ASSERT_EQ(err->Kvts.size(), 1u);
    EXPECT_EQ(err->Kvts[0].Key, "key");
    EXPECT_EQ(err->Kvts[0].Value, "TAVORO_TEST_MISSING");
  }
}

}  // namespace
