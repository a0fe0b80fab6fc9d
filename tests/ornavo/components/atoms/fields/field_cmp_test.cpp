/*
 * Tests the field atom: a label placed above an input, and a hidden field that is the input
 * itself.
 */
#include <gtest/gtest.h>

#include "ornavo/kit.hpp"
#include "ornavo/goc/render.hpp"

namespace {

using goc::Render;

// The label text is escaped, and an empty label still renders an empty label element.
TEST(Field, LabelAboveTheInput) {
  auto kit = ornavo::New();
  auto input = kit.Atoms.Inputs.TextInput->TextInput("form[name]", "Rose");
  EXPECT_EQ(Render(kit.Atoms.Fields.Field->Field("Name & title", input)),
            "<div class='flex flex-col'><label class='font-bold'>Name &amp; title</label>" +
                Render(input) + "</div>");
  EXPECT_EQ(
      Render(kit.Atoms.Fields.Field->Field("", input)),
      "<div class='flex flex-col'><label class='font-bold'></label>" + Render(input) + "</div>");
}

// HiddenField drops the label and returns the input unchanged, with the same element and the same
// markup.
TEST(Field, HiddenFieldIsTheInputItself) {
  auto kit = ornavo::New();
  auto input = kit.Atoms.Inputs.HiddenInput->HiddenInput("form[id]", "7");
  goc::HTML field = kit.Atoms.Fields.Field->HiddenField("Id", input);
  EXPECT_EQ(field.El, input.El);
  EXPECT_EQ(Render(field), Render(input));
  EXPECT_EQ(Render(field), "<input hidden='hidden' name='form[id]' type='hidden' value='7' />");
}

}  // namespace
