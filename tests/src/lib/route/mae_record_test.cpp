/*
 * Checks that route::MaeIn holds a shared record, reports its runtime type and hands it back
 * through As only for the held type, giving nullptr for any other. A default-made MaeOut holds
 * nothing and reports no type.
 */
#include "src/lib/route/mae_record.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "src/lib/reflect/demangle.hpp"

namespace maes_sample {
struct CreateThingMaeIn {
  int Value = 0;
};
}  // namespace maes_sample

namespace {

TEST(MaeRecordTest, HoldsAnyRecordAndTellsItsType) {
  auto in = std::make_shared<maes_sample::CreateThingMaeIn>();
  in->Value = 4;
  const route::MaeIn held = in;
  EXPECT_TRUE(held.HasValue());
  ASSERT_NE(held.Type(), nullptr);
  // The named namespace makes the demangled type name checkable.
  EXPECT_EQ(reflect::DemangledName(*held.Type()), "maes_sample::CreateThingMaeIn");
  EXPECT_EQ(held.As<maes_sample::CreateThingMaeIn>(), in);
  EXPECT_EQ(held.As<int>(), nullptr);

  const route::MaeOut none;
  EXPECT_FALSE(none.HasValue());
  EXPECT_EQ(none.Type(), nullptr);
  EXPECT_EQ(none.As<maes_sample::CreateThingMaeIn>(), nullptr);
}

}  // namespace
