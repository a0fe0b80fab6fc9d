/*
 * Checks the tool actions: seven that run on an empty input, and the Renew Orders wizard, whose
 * input the app binders fill from posted or queried form text before the action runs. MessageCase
 * pairs a tool's action member with an operation label, used in failure output, and the success
 * title it should add, if any. The wizard tests cover a refused post that returns its bag and one
 * failure message, a filled post that is performed, and the see page, which returns its field tree
 * with an empty bag.
 */
#include "src/srv/mae_kit/tool_steps.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/lib/error/error.hpp"
#include "tests/src/srv/binders/binder_inputs.hpp"
#include "tests/src/srv/mae_kit/action_fixture.hpp"

namespace {

using C = container::Container;

// Runs an action on a default-constructed input of its own In type.
template <class Mae>
auto toolRun(const Mae& mae) {
  return mae.Act(ctx::Background(), std::make_shared<typename Mae::In>());
}

template <class Mae>
struct MessageCase {
  std::shared_ptr<Mae> container::MaeServices::*mae;
  const char* operation;
  const char* message;  // none: the run adds no message
};

// message defaults to null for tools that add no message.
template <class Mae, class MaeOwner>
MessageCase<Mae> messageCase(std::shared_ptr<Mae> MaeOwner::*mae,
                             const char* operation, const char* message = nullptr) {
  return {mae, operation, message};
}

TEST(ToolStepsTest, EveryToolSucceedsWithItsOneMessageOrNone) {
  const auto cases = std::make_tuple(
      messageCase(&C::PerformAnalyseMae, "perform_analyse", "Analyse performed"),
      messageCase(&C::PerformImagesRoutineMae, "perform_images_routine",
                  "Images Routine performed"),
      messageCase(&C::InstructPlannerMae, "instruct_planner"),
      messageCase(&C::DisplayWeatherForecastMae, "display_weather_forecast"),
      messageCase(&C::OverviewStorageMae, "overview_storage"),
      messageCase(&C::SeeEventsMae, "see_events"), messageCase(&C::SeePlannerMae, "see_planner"));
  action_test::Actions a;
  action_test::ForEachCase(cases, [&](const auto& k) {
    auto [out, err] = toolRun(*(a.c.*k.mae));
    ASSERT_EQ(err, nullptr) << k.operation;
    EXPECT_TRUE(out->Success) << k.operation;
    if (!k.message) {
      EXPECT_TRUE(out->Extra.Messages.empty()) << k.operation;
    } else {
      ASSERT_EQ(out->Extra.Messages.size(), 1u) << k.operation;
      EXPECT_EQ(out->Extra.Messages[0]->Title, k.message);
      EXPECT_EQ(out->Extra.Messages[0]->Kind, "success");
      EXPECT_EQ(out->Extra.Messages[0]->Body, "");
    }
    // Decided at compile time: only responses that have a FormScope are inspected, so tools
    // without a form still compile through the same lambda.
    if constexpr (requires { out->Response.FormScope; }) {
      // The form sections draw the bag of every tool form; these forms have no fields.
      ASSERT_NE(out->Response.FormScope.FormBag, nullptr) << k.operation;
      EXPECT_TRUE(out->Response.FormScope.FormBag->Invalidations.empty());
      EXPECT_TRUE(out->Response.FormScope.FormFields.empty());
    }
  });
}

std::shared_ptr<maes::PerformRenewOrdersMaeIn> postedRenewOrders(action_test::Actions& a,
                                                                 const std::string& body) {
  auto in = std::make_shared<maes::PerformRenewOrdersMaeIn>();
  // Parses the body as a posted request and binds it into the input through the app binder.
  const auto r = binder_test::Posted(body);
  a.c.PerformRenewOrdersAppBinder->Bind(r, *in, r);
  return in;
}

// A complete wizard post: step 3, one crop with plant 7 and quantity 2, an address, a country and
// one email.
const char* const kFilledRenewOrders =
    "form[step]=3&form[step1][crops][0][plant_id]=7&form[step1][crops][0][quantity]=2"
    "&form[step2][address]=Elm&form[step2][country]=FR&form[step3][emails][0][email]=x@x";

TEST(ToolStepsTest, AnInvalidWizardStopsWithTheBagAndOneFailureMessage) {
  action_test::Actions a;
  // The step and the first crop's plant id are posted empty while the other steps are filled, so
  // exactly two invalidations are expected.
  auto in =
      postedRenewOrders(a,
                        "form[step]=&form[step1][crops][0][plant_id]=&form[step2][address]=Elm"
                        "&form[step2][country]=FR&form[step3][emails][0][email]=x@x");
  auto [out, err] = a.c.PerformRenewOrdersMae->Act(ctx::Background(), in);
  ASSERT_NE(err, nullptr);
  EXPECT_EQ(erro::As(err)->Kind, "validator.invalid_form");
  EXPECT_FALSE(out->Success);
  const auto& scope = out->Response.FormScope;
  ASSERT_EQ(scope.FormBag->Invalidations.size(), 2u);
  // Invalidations are keyed by field names such as 'Step' and 'PlantId', not by the posted form
  // keys.
  EXPECT_EQ(scope.FormBag->Invalidations[0]->Field, "Step");
  EXPECT_EQ(scope.FormBag->Invalidations[0]->Message, "This string field is required");
  EXPECT_EQ(scope.FormBag->Invalidations[1]->Field, "PlantId");
  ASSERT_EQ(out->Extra.Messages.size(), 1u);
  EXPECT_EQ(out->Extra.Messages[0]->Title, "Cannot submit form");
  EXPECT_EQ(out->Extra.Messages[0]->Kind, "failure");
  EXPECT_EQ(out->Extra.Messages[0]->Body, "");
  // The page shown again draws what was posted: the output shares the input's step records.
  EXPECT_EQ(scope.Form.Step2, in->Request.Form.Step2);
  EXPECT_EQ(scope.FormFields.size(), 5u);
}

TEST(ToolStepsTest, AFilledWizardIsPerformed) {
  action_test::Actions a;
  auto [out, err] =
      a.c.PerformRenewOrdersMae->Act(ctx::Background(), postedRenewOrders(a, kFilledRenewOrders));
  ASSERT_EQ(err, nullptr);
  EXPECT_TRUE(out->Success);
  EXPECT_TRUE(out->Response.FormScope.FormBag->Invalidations.empty());
  ASSERT_EQ(out->Extra.Messages.size(), 1u);
  EXPECT_EQ(out->Extra.Messages[0]->Title, "Renew Orders performed");
  EXPECT_EQ(out->Extra.Messages[0]->Kind, "success");
  // The bound plant id reaches the response form unchanged, as the string '7'.
  EXPECT_EQ(out->Response.FormScope.Form.Step1->Crops.at(0)->PlantId, "7");
}

TEST(ToolStepsTest, TheSeenWizardCarriesItsFieldTreeAndAnEmptyBag) {
  action_test::Actions a;
  auto in = std::make_shared<maes::SeeRenewOrdersMaeIn>();
  const auto r = binder_test::Got(
      "/app/see-renew-orders?form[step1][crops][0][plant_id]=7&form[step1][crops][1][plant_id]=8");
  a.c.SeeRenewOrdersAppBinder->Bind(r, *in, r);
  auto [out, err] = a.c.SeeRenewOrdersMae->Act(ctx::Background(), in);
  ASSERT_EQ(err, nullptr);
  EXPECT_TRUE(out->Extra.Messages.empty());
  const auto& scope = out->Response.FormScope;
  EXPECT_TRUE(scope.FormBag->Invalidations.empty());
  // Step1 is held by pointer, so equality here means the response reuses the input's record.
  EXPECT_EQ(scope.Form.Step1, in->Request.Form.Step1);
  // confirm, step, step1, step2, step3; step1's crops group holds plant and quantity twice.
  ASSERT_EQ(scope.FormFields.size(), 5u);
  EXPECT_EQ(scope.FormFields[2]->Key, "step1");
  EXPECT_EQ(scope.FormFields[2]->Children.at(1)->Children.size(), 4u);
}

}  // namespace
