/*
 * Checks that the renew-orders validator flags empty required texts in a fixed order: Step, the
 * first crop's PlantId, Address, Country, and the first email's Email. Each invalidation carries
 * the same message. Any invalidation also makes the call return an "Invalid form" error of kind
 * validator.invalid_form.
 */
#include "src/srv/form_validators/perform_renew_orders_form_validator.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/lib/error/error.hpp"
#include "tests/src/srv/mae_kit/action_fixture.hpp"

namespace {

using Texts = std::vector<std::string>;

// Every crop gets quantity 0, and Step2 is always allocated with the given address and country.
forms::PerformRenewOrdersForm renewOrdersForm(const std::string& step, const Texts& plants,
                                              const std::string& address,
                                              const std::string& country, const Texts& emails) {
  forms::PerformRenewOrdersForm form;
  form.Step = step;
  form.Step1 = std::make_shared<forms::Step1PerformRenewOrdersForm>();
  for (const auto& plant : plants) {
    form.Step1->Crops.push_back(
        std::make_shared<forms::CropStep1PerformRenewOrdersForm>(plant, std::int64_t{0}));
  }
  form.Step2 = std::make_shared<forms::Step2PerformRenewOrdersForm>(address, country);
  form.Step3 = std::make_shared<forms::Step3PerformRenewOrdersForm>();
  for (const auto& email : emails) {
    form.Step3->Emails.push_back(std::make_shared<forms::EmailStep3PerformRenewOrdersForm>(email));
  }
  return form;
}

struct RenewOrdersValidationCase {
  const char* what;
  forms::PerformRenewOrdersForm form;
  // The order is compared exactly, so it must follow the validator's own order of checks.
  Texts invalid;  // the invalidated field names, in order
};

TEST(PerformRenewOrdersFormValidatorTest, ChecksTheRequiredTextsInOrder) {
  // A string of blanks counts as a value. Only the first item of each repeated group is checked,
  // so an empty second item passes, while an empty first item fails even when a later one is
  // filled. A group with no items fails as well, and a record with null steps fails all five
  // checks.
  const RenewOrdersValidationCase cases[] = {
      {"filled", renewOrdersForm("1", {"p"}, "a", "c", {"e"}), {}},
      {"blanks are a value", renewOrdersForm(" ", {" "}, " ", " ", {" "}), {}},
      {"empty step", renewOrdersForm("", {"p"}, "a", "c", {"e"}), {"Step"}},
      {"empty step and plant", renewOrdersForm("", {""}, "a", "c", {"e"}), {"Step", "PlantId"}},
      {"only the first crop counts", renewOrdersForm("1", {"p", ""}, "a", "c", {"e", ""}), {}},
      {"the first crop is empty", renewOrdersForm("1", {"", "p"}, "a", "c", {"e"}), {"PlantId"}},
      {"no crop", renewOrdersForm("1", {}, "a", "c", {"e"}), {"PlantId"}},
      {"no e-mail", renewOrdersForm("1", {"p"}, "a", "c", {}), {"Email"}},
      {"step 2 empty", renewOrdersForm("1", {"p"}, "", "", {"e"}), {"Address", "Country"}},
      {"no step records",
       forms::PerformRenewOrdersForm{},
       {"Step", "PlantId", "Address", "Country", "Email"}},
  };
  action_test::Actions a;
  // The validator comes from the container of the action fixture.
  const auto& validator = *a.c.PerformRenewOrdersFormValidator;
  for (const auto& k : cases) {
    auto [bag, err] = validator.Validate(ctx::Background(), k.form, {});
    // A bag must be returned on success and on failure alike.
    ASSERT_NE(bag, nullptr) << k.what;
    Texts fields;
    for (const auto& invalidation : bag->Invalidations) {
      fields.push_back(invalidation->Field);
      EXPECT_EQ(invalidation->Message, "This string field is required") << k.what;
    }
    EXPECT_EQ(fields, k.invalid) << k.what;
    // With no invalidations there must be no error, so the error checks below are skipped.
    if (k.invalid.empty()) {
      EXPECT_EQ(err, nullptr) << k.what;
      continue;
    }
    ASSERT_NE(err, nullptr) << k.what;
    EXPECT_EQ(erro::As(err)->Text, "Invalid form") << k.what;
    EXPECT_EQ(erro::As(err)->Kind, "validator.invalid_form") << k.what;
  }
}

}  // namespace
