/*
 * Checks the required-string rule and NewInvalidFormError. The error must carry its kind, text and
 * frame, and the form bag must reach the development record of the request in the dev and test run
 * modes but not in prod. Wired builds a validator whose DevTool reads its config from a test
 * environment, and UidContext supplies the request's uid.
 */
#include "src/lib/validator/validator.hpp"

#include <gtest/gtest.h>

#include "src/lib/reflect/fields.hpp"

#include "src/lib/ctx/context.hpp"
#include "tests/src/lib/middlewares/fixtures.hpp"
#include "tests/src/lib/route/fixtures.hpp"

namespace {

// The container wires a service by the fields it lists; a field left out would stay empty.
static_assert(reflect::FieldListIsComplete<validator::Validator>());

TEST(ValidatorTest, RequiredTextAcceptsBlanksButNotEmpty) {
  const validator::Validator v;
  auto bag = v.MakeFormBag();
  v.ValidateStringRequired(*bag, " ", "Name");
  EXPECT_TRUE(v.IsValid(*bag));
  v.ValidateStringRequired(*bag, "", "Name");
  EXPECT_FALSE(v.IsValid(*bag));
  ASSERT_EQ(bag->Invalidations.size(), 1u);
  EXPECT_EQ(bag->Invalidations[0]->Field, "Name");
  EXPECT_EQ(bag->Invalidations[0]->Message, "This string field is required");
}

// A validator whose development record service reads ENV from env.
struct Wired {
  middlewares::testing::Env env;
  validator::Validator v{.DevTool = std::make_shared<dev_tool::DevTool>(dev_tool::DevTool{
                             .Config = env.Config,
                             .Logger = std::make_shared<logger::Logger>(),
                             .Contexter = std::make_shared<contexter::Contexter>(),
                             .Data = {}})};
};

// A request context that answers only "uid".
struct UidContext : ctx::Context {
  std::any uid = std::string("u1");
  const std::any* Value(std::string_view key) const override {
    // Any key but "uid" answers nullptr, as if the context held no value for it.
    return key == "uid" ? &uid : nullptr;
  }
};

TEST(ValidatorTest, InvalidFormErrorHasItsKindAndReachesTheRecordInDevAndTest) {
  for (const char* mode : {"dev", "test", "prod"}) {
    // A fresh Wired per mode keeps no record or run-mode setting over from an earlier iteration.
    Wired w;
    route::testing::ScopedRunMode run(*w.env.Os, mode);
    const UidContext c;
    auto bag = w.v.MakeFormBag();
    const auto err = w.v.NewInvalidFormError(c, bag);
    ASSERT_NE(err, nullptr);
    EXPECT_EQ(err->Kind, "validator.invalid_form");
    EXPECT_EQ(err->Text, "Invalid form");
    EXPECT_NE(err->Frame, nullptr);
    // The comparison holds only when the record keeps the very bag passed in, not a copy with
    // equal content.
    const bool kept = w.v.DevTool->GetCurrentRecord(c)->FormBag == bag;
    EXPECT_EQ(kept, std::string(mode) != "prod") << mode;
  }
}

}  // namespace
