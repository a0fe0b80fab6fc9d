/*
 * Checks that the required-string rule rejects only the empty string and adds one invalidation,
 * with field name and message, to the form bag. It also checks that NewInvalidFormError returns an
 * error carrying its kind, its text and a frame.
 */
#include "src/lib/validator/Validator.hpp"

#include <gtest/gtest.h>

#include "src/lib/reflect/Fields.hpp"

#include "src/lib/ctx/Context.hpp"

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
  // The blank " " added nothing, so the single entry is the empty value's.
  ASSERT_EQ(bag->Invalidations.size(), 1u);
  EXPECT_EQ(bag->Invalidations[0]->Field, "Name");
  EXPECT_EQ(bag->Invalidations[0]->Message, "This string field is required");
}

TEST(ValidatorTest, InvalidFormErrorHasItsKind) {
  const validator::Validator v;
  const auto err = v.NewInvalidFormError(ctx::Background(), v.MakeFormBag());
  ASSERT_NE(err, nullptr);
  EXPECT_EQ(err->Kind, "validator.invalid_form");
  EXPECT_EQ(err->Text, "Invalid form");
  EXPECT_NE(err->Frame, nullptr);
}

}  // namespace
