/*
 * Runs a form route built from fake services through the engine: a binder reading "form[name]", an
 * action that returns whatever error and messages the test sets, and a form view printing what it
 * receives. The tests cover the route's service field names, the redirect after a success, when
 * the request's own redirect target is followed, and how an invalid-form error differs from every
 * other error.
 */
#include "src/app/routing/app_routes/form_route.hpp"

#include <gtest/gtest.h>

#include "src/app/routing/app_routes/targets.hpp"
#include "tests/src/app/routing/app_routes/fixtures.hpp"

namespace app_routes {
namespace {

using testing::FakeFormPageOut;
using testing::Mae;

// ToSaved builds the success location from the action's Response.Saved through the ShowGarden
// urler.
struct FakeCreateAppRoute final
    : FormRoute<"fake-create", Named<testing::FakeAppBinder>, Mae, Named<testing::FakeFormView>,
                FakeFormPageOut, ToSaved<&urlers::AppUrler::ShowGarden, &testing::FakeRes::Saved>> {
};

constexpr const char* kFormRouteFormType = "application/x-www-form-urlencoded";

// Every service field the route needs is filled before Mount adds it under the "/app" group.
std::shared_ptr<FakeCreateAppRoute> formRouteOf(testing::RouteStage& stage) {
  auto route = std::make_shared<FakeCreateAppRoute>();
  route->AppRoute = stage.App;
  route->AppUrler = std::make_shared<urlers::AppUrler>();
  route->AppBinder = std::make_shared<testing::FakeBinder>();
  route->Action = stage.Action;
  route->FormPage = std::make_shared<testing::FakeFormView>();
  return stage.Mount(route);
}

engine::Response formRoutePost(testing::RouteStage& stage, const std::string& target,
                               const std::string& body, const std::string& cookie = "") {
  return stage.Send("POST", target, {{"Content-Type", kFormRouteFormType}, {"Cookie", cookie}},
                    body);
}

TEST(FormRouteTest, NamesItsServicesInTheContainersWords) {
  static_assert(reflect::FieldListIsComplete<FakeCreateAppRoute>());
  std::vector<std::string> names;
  reflect::ForEachField<FakeCreateAppRoute>([&](auto f) { names.emplace_back(f.Name); });
  EXPECT_EQ(names, (std::vector<std::string>{"AppRoute", "AppUrler", "FakeAppBinder", "FakeMae",
                                             "FakeFormView"}));
  EXPECT_EQ(FakeCreateAppRoute().GetMethod(), "POST");
}

TEST(FormRouteTest, ASuccessKeepsTheMessagesAndRedirectsToTheSavedEntity) {
  testing::RouteStage stage;
  stage.Action->Messages = {"New garden created"};
  formRouteOf(stage);
  const auto created = formRoutePost(stage, "/app/fake-create", "form%5Bname%5D=Rose");
  EXPECT_EQ(created.status, 302);
  // FakeMae names the saved entity "saved-" plus the request's Id; the binder fills only the form
  // name, so the Id is empty and the location ends in "saved-".
  EXPECT_EQ(created.headers.Get("Location"), "/app/show-garden?id=saved-");
  EXPECT_EQ(stage.FlashesAfter(created), "[New garden created]");
}

TEST(FormRouteTest, TheRequestsOwnTargetWinsWhenItIsAPathOfThisServer) {
  struct Case {
    std::string target, body, location;
  };
  // A redirect target given as a query parameter or as a _redirect form field wins only when it is
  // a path on this server; the protocol-relative "//evil.example/x" and the absolute https URL
  // fall back to the saved entity's page.
  for (const auto& k : std::vector<Case>{
           {"/app/fake-create?redirect=/app/list-gardens", "", "/app/list-gardens"},
           {"/app/fake-create?redirect=//evil.example/x", "", "/app/show-garden?id=saved-"},
           {"/app/fake-create", "_redirect=/app/new-garden", "/app/new-garden"},
           {"/app/fake-create", "_redirect=https://evil.example/", "/app/show-garden?id=saved-"},
       }) {
    testing::RouteStage stage;
    formRouteOf(stage);
    const auto r = formRoutePost(stage, k.target, k.body);
    EXPECT_EQ(r.status, 302) << k.target << k.body;
    EXPECT_EQ(r.headers.Get("Location"), k.location) << k.target << k.body;
  }
}

TEST(FormRouteTest, AnInvalidFormShowsTheFormPageAgainWithoutFlashing) {
  testing::RouteStage stage;
  stage.Action->Error = erro::NK("Invalid form", std::string(validator::kInvalidFormKind));
  stage.Action->Messages = {"Cannot submit form"};
  formRouteOf(stage);
  // "R%26B" decodes to "R&B", and the view escapes it to "R&amp;B". bag=3 and fields=1 come from
  // FakeMae's FormBag of 3 and its one form field, and the message appears on the page instead of
  // being flashed.
  const auto page = formRoutePost(stage, "/app/fake-create?x=1", "form%5Bname%5D=R%26B");
  EXPECT_EQ(page.status, 200);
  EXPECT_EQ(page.body,
            "<!DOCTYPE html>\n<p>form R&amp;B in=R&amp;B at=/app/fake-create?x=1 bag=3 fields=1 "
            "[success:Cannot submit form]</p>");
  EXPECT_EQ(stage.FlashesAfter(page), "");
}

TEST(FormRouteTest, OtherErrorsAndAWrappedInvalidFormAreRaised) {
  const auto invalid = erro::NK("Invalid form", std::string(validator::kInvalidFormKind));
  // Only an error whose own kind is invalid form brings the form page back; a plain error, or an
  // invalid form wrapped in another error, ends in a 500 with the messages dropped.
  for (auto err : {erro::N("Cannot save"), erro::W("while saving", invalid)}) {
    testing::RouteStage stage;
    stage.Action->Error = err;
    stage.Action->Messages = {"Not kept"};
    formRouteOf(stage);
    const auto r = formRoutePost(stage, "/app/fake-create", "");
    EXPECT_EQ(r.status, 500);
    EXPECT_EQ(stage.FlashesAfter(r), "");
  }
}

}  // namespace
}  // namespace app_routes
