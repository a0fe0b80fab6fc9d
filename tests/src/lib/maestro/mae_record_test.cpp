/*
 * Checks that MaeIn holds a shared record of any type, reports its qualified type name, and hands
 * the record back through As only for that exact type. An empty MaeOut reports "" and nullptr.
 */
#include "src/lib/maestro/mae_record.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace maes_sample {
struct CreateThingMaeIn {
  int Value = 0;
};
}  // namespace maes_sample

namespace {

TEST(MaeRecordTest, HoldsAnyRecordAndTellsItsType) {
  auto in = std::make_shared<maes_sample::CreateThingMaeIn>();
  in->Value = 4;
  const maestro::MaeIn held = in;
  EXPECT_FALSE(held.Empty());
  EXPECT_EQ(held.TypeName(), "maes_sample::CreateThingMaeIn");
  EXPECT_EQ(held.As<maes_sample::CreateThingMaeIn>(), in);
  EXPECT_EQ(held.As<int>(), nullptr);

  const maestro::MaeOut none;
  EXPECT_TRUE(none.Empty());
  EXPECT_EQ(none.TypeName(), "");
  EXPECT_EQ(none.As<maes_sample::CreateThingMaeIn>(), nullptr);
}

}  // namespace
