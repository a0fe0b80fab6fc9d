/*
 * Checks the binders of the renew-orders wizard. The perform binder reads a posted body into a
 * form with three step records, binding indexed crops and e-mails in the text order of their
 * indexes. The see binder reads only the query string and records no presence. kRenewOrdersWizard
 * is the shared posted body, and renewOrdersCrops flattens the bound crops for comparison.
 */
#include "src/srv/binders/renew_orders_binder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/srv/binders/perform_renew_orders_app_binder.hpp"
#include "src/srv/binders/see_renew_orders_app_binder.hpp"
#include "tests/src/srv/binders/binder_inputs.hpp"

namespace {

using binder_test::Got;
using binder_test::Posted;

// The crops as "plant:quantity", in bound order.
template <class In>
std::vector<std::string> renewOrdersCrops(const In& in) {
  std::vector<std::string> out;
  for (const auto& crop : in.Request.Form.Step1->Crops) {
    out.push_back(crop->PlantId + ":" + std::to_string(crop->Quantity));
  }
  return out;
}

// Crop indexes are posted out of order and with a gap (0, 2, 10, 1). One quantity is not a number
// ("3x"), one is negative, and the e-mails arrive as 1 then 0.
const char* const kRenewOrdersWizard =
    "form[confirm]=on&form[step]=2&form[step1][grouped]=true"
    "&form[step1][crops][0][plant_id]=a&form[step1][crops][0][quantity]=1"
    "&form[step1][crops][2][plant_id]=c&form[step1][crops][2][quantity]=3x"
    "&form[step1][crops][10][plant_id]=k&form[step1][crops][10][quantity]=10"
    "&form[step1][crops][1][plant_id]=b&form[step1][crops][1][quantity]=-2"
    "&form[step2][address]=Main+St&form[step2][country]=FR"
    "&form[step3][emails][1][email]=y@x&form[step3][emails][0][email]=x@x";

TEST(RenewOrdersBinderTest, APostedWizardBindsItsItemsInTheTextOrderOfTheirIndexes) {
  maes::PerformRenewOrdersMaeIn in;
  const auto r = Posted(kRenewOrdersWizard);
  const binders::PerformRenewOrdersAppBinder binder{std::make_shared<binder::Binder>()};
  EXPECT_EQ(binder.Bind(r, in, r), nullptr);
  const auto& form = in.Request.Form;
  EXPECT_TRUE(form.Confirm);
  EXPECT_EQ(form.Step, "2");
  // "true" sets Grouped, and "on" set Confirm.
  EXPECT_TRUE(form.Step1->Grouped);
  // 0, 1, 10, 2; a quantity that is not a whole number reads as 0.
  EXPECT_EQ(renewOrdersCrops(in), (std::vector<std::string>{"a:1", "b:-2", "k:10", "c:0"}));
  EXPECT_EQ(form.Step2->Address, "Main St");
  EXPECT_EQ(form.Step2->Country, "FR");
  ASSERT_EQ(form.Step3->Emails.size(), 2u);
  EXPECT_EQ(form.Step3->Emails[0]->Email, "x@x");
  // The e-mails bind as index 0 then 1, whatever order they were posted in.
  EXPECT_EQ(form.Step3->Emails[1]->Email, "y@x");
  // Every posted text leaves its presence: step, 4 plants, address, country, 2 e-mails.
  ASSERT_EQ(in.Context.RequestPresence.size(), 9u);
  EXPECT_EQ(in.Context.RequestPresence[0]->Key, "form[step]");
  // Presence follows field order: step first, then the plant ids of crops 0, 1, 10 and 2, so index
  // 3 is crop 10.
  EXPECT_EQ(in.Context.RequestPresence[3]->Key, "form[step1][crops][10][plant_id]");
}

TEST(RenewOrdersBinderTest, TheSeeBinderReadsTheQueryAndNotThePostedBody) {
  const std::string query =
      "/app/see-renew-orders?form[step2][address]=Elm&form[step1][crops][0][plant_id]=7"
      "&form[step1][crops][0][quantity]=4&form[confirm]=true";
  const binders::SeeRenewOrdersAppBinder binder{std::make_shared<binder::Binder>()};

  maes::SeeRenewOrdersMaeIn fromUrl;
  const auto got = Got(query);
  binder.Bind(got, fromUrl, got);
  EXPECT_EQ(fromUrl.Request.Form.Step2->Address, "Elm");
  EXPECT_EQ(renewOrdersCrops(fromUrl), (std::vector<std::string>{"7:4"}));
  EXPECT_TRUE(fromUrl.Request.Form.Confirm);
  EXPECT_TRUE(fromUrl.Context.RequestPresence.empty());

  maes::SeeRenewOrdersMaeIn fromBody;
  const auto posted = Posted(kRenewOrdersWizard);
  binder.Bind(posted, fromBody, posted);
  // Bound from a POST, the see binder finds nothing in the "/p" query, so every field keeps its
  // empty value while the step records still exist.
  EXPECT_EQ(fromBody.Request.Form.Step, "");
  EXPECT_EQ(fromBody.Request.Form.Step2->Address, "");
  EXPECT_TRUE(fromBody.Request.Form.Step1->Crops.empty());
  EXPECT_TRUE(fromBody.Request.Form.Step3->Emails.empty());
}

TEST(RenewOrdersBinderTest, AnEmptyRequestStillGivesTheThreeStepRecords) {
  maes::PerformRenewOrdersMaeIn in;
  const auto r = Posted("");
  binders::PerformRenewOrdersAppBinder{std::make_shared<binder::Binder>()}.Bind(r, in, r);
  ASSERT_NE(in.Request.Form.Step1, nullptr);
  ASSERT_NE(in.Request.Form.Step2, nullptr);
  ASSERT_NE(in.Request.Form.Step3, nullptr);
  // Confirm stays false when it is not posted.
  EXPECT_FALSE(in.Request.Form.Confirm);
  EXPECT_TRUE(in.Request.Form.Step1->Crops.empty());
  EXPECT_TRUE(in.Request.Form.Step3->Emails.empty());
}

}  // namespace
