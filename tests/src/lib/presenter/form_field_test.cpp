/*
 * Checks the JSON form of a FormField tree: members are written under their field names and in
 * declaration order.
 */
#include "src/lib/presenter/form_field.hpp"

#include <gtest/gtest.h>

#include "src/lib/jsoner/encode.hpp"

// Value and Data are written as the JSON of their contents, or null when unset, and empty Indexes
// and Children lists also come out as null, not [].
TEST(PresenterFormFieldJson, FieldsUnderTheirNamesValuesAsTheirJsonUnfilledListsAsNull) {
  presenter::FormField field{.Key = "step1", .Label = "Step1", .Value = std::int64_t{3}};
  field.Children.push_back(std::make_shared<presenter::FormField>(presenter::FormField{
      .Key = "step1.crops.plant_id", .Data = std::string("x"), .Indexes = {0}, .Template = true}));
  EXPECT_EQ(jsoner::Encode(field),
            R"({"Key":"step1","Label":"Step1","Hidden":false,"Value":3,"Data":null,)"
            R"("Indexes":null,"Children":[{"Key":"step1.crops.plant_id","Label":"",)"
            R"("Hidden":false,"Value":null,"Data":"x","Indexes":[0],"Children":null,)"
            R"("Template":true}],"Template":false})");
}
