/*
 * Tests how the config reads settings, through a fake operating system whose environment the tests
 * change between calls. The root dir comes from the explicit data first, then from ROOT_DIR even
 * when it is empty, then from an absolute default. Run-mode checks compare ENV exactly. A
 * mandatory variable that is set but empty is accepted, while a missing one raises an error that
 * carries the key.
 */
#include "src/lib/config/config.hpp"

#include <gtest/gtest.h>

#include "base/fault/raised.hpp"
#include "src/lib/error/error.hpp"
#include "tests/src/lib/middlewares/fixtures.hpp"

namespace {

using middlewares::testing::FakeOs;

struct Fixture {
  std::shared_ptr<FakeOs> Os = std::make_shared<FakeOs>();
  // With empty Data, the fake environment alone decides every value read below.
  config::Config c{.Data = {}, .OperatingSystemInterface = Os};
};

TEST(ConfigTest, RootDirPrecedence) {
  Fixture f;
  auto& c = f.c;
  EXPECT_EQ(c.GetRootDir(), config::Config::DefaultRootDir());
  // The default root dir is an absolute path.
  EXPECT_EQ(c.GetRootDir().front(), '/');
  f.Os->Env["ROOT_DIR"] = "";
  // A ROOT_DIR that is set but empty still wins over the default.
  EXPECT_EQ(c.GetRootDir(), "");
  f.Os->Env["ROOT_DIR"] = "/srv/x";
  EXPECT_EQ(c.GetRootDir(), "/srv/x");
  c.Data.RootDir = "/explicit";
  EXPECT_EQ(c.GetRootDir(), "/explicit");
}

TEST(ConfigTest, EnvironmentNames) {
  Fixture f;
  const auto& c = f.c;
  struct Case {
    const char* env;
    bool dev;
    bool devOrTest;
  };
  for (Case k : {Case{"dev", true, true}, Case{"test", false, true}, Case{"prod", false, false},
                 Case{"Dev", false, false}}) {
    f.Os->Env["ENV"] = k.env;
    EXPECT_EQ(c.GetRunMode(ctx::Background()), k.env);
    EXPECT_EQ(c.IsDevEnv(), k.dev) << k.env;
    EXPECT_EQ(c.IsDevOrTestEnv(), k.devOrTest) << k.env;
  }
  f.Os->Env.erase("ENV");
  // Without ENV, the run is neither dev nor test.
  EXPECT_FALSE(c.IsDevOrTestEnv());
}

TEST(ConfigTest, MandatoryValues) {
  Fixture f;
  const auto& c = f.c;
  const auto& bg = ctx::Background();
  f.Os->Env["TAVORO_TEST_EMPTY"] = "";
  EXPECT_TRUE(c.HasEnvValue(bg, "TAVORO_TEST_EMPTY"));
  EXPECT_EQ(c.MustGetEnvValue(bg, "TAVORO_TEST_EMPTY"), "");
  // A missing variable also reads as "", so only HasEnvValue tells missing apart from empty.
  EXPECT_EQ(c.GetEnvValue(bg, "TAVORO_TEST_MISSING"), "");
  try {
    c.MustGetEnvValue(bg, "TAVORO_TEST_MISSING");
    FAIL();
  } catch (const fault::Raised& r) {
    auto err = erro::As(r.Err());
    ASSERT_NE(err, nullptr);
    EXPECT_EQ(err->Text, "env variable key not exist");
    // The error holds one key/value pair, which names the missing variable.
    ASSERT_EQ(err->Kvts.size(), 1u);
    EXPECT_EQ(err->Kvts[0].Key, "key");
    EXPECT_EQ(err->Kvts[0].Value, "TAVORO_TEST_MISSING");
  }
}

}  // namespace
