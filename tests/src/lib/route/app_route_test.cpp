/*
 * Exercises the application route base through a Stage engine, whose chain gives every request a
 * uid and a session. SetUp registers the routes: /page renders the action messages and any
 * flashes, /flash saves flashes and redirects, /none and /huge probe session saving, and /go
 * redirects. The tests check the rendered page, that flashes are shown on one following page only,
 * and the order and locality rules Redirect uses to pick a target. They also check how
 * PopulateInContext, GetId, CanRenderView and RenderError read the request or treat errors.
 */
#include "src/lib/route/app_route.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/fault/plain_error.hpp"
#include "base/fault/raised.hpp"
#include "ornavo/goc_debug/debugging.hpp"
#include "src/lib/error/error.hpp"
#include "src/lib/route/api_route.hpp"
#include "src/lib/validator/validator.hpp"
#include "tests/src/lib/route/fixtures.hpp"

namespace route {
namespace {

using testing::ScopedRunMode;
using testing::SessionCookieOf;
using testing::Stage;

// Body defaults to empty, matching the "kind:title:" items expected for flashes.
std::shared_ptr<message::Message> msg(std::string kind, std::string title, std::string body = "") {
  return std::make_shared<message::Message>(message::Message{
      .Title = std::move(title), .Body = std::move(body), .Kind = std::move(kind)});
}

constexpr const char* kFormType = "application/x-www-form-urlencoded";

// Routes that exercise the route base the way page routes do.
class AppRouteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto app = stage_.App;
    // Renders one li per message in extra.Messages. The tests show that session flashes end up in
    // this list too, after the action message. The goc::Debug attribute renders as data-gxi='d1'.
    stage_.Engine.GET("/page", [app](engine::Context& c) {
      out_extra::OutExtra extra;
      extra.Messages = {msg("success", "Action", "kept body")};
      app->RenderView(
          c,
          [&extra] {
            goc::HTML list{"ul", {goc::Debug{"d1", "page.cpp:1"}}};
            for (const auto& m : extra.Messages) {
              list.Attrs.emplace_back(goc::H("li", m->Kind + ":" + m->Title + ":" + m->Body));
            }
            return list;
          },
          extra);
    });
    stage_.Engine.GET("/flash", [app](engine::Context& c) {
      // The expected page shows that a flash keeps only its kind and title: the body "not carried"
      // is dropped, and the title "A|B" comes back as "A".
      app->SaveMessagesIntoSession(
          c, {msg("success", "New garden created", "not carried"), msg("failure", "A|B")});
      // With no extra, Redirect falls back to the given "/page" unless the request names a local
      // target.
      app->Redirect(c, nullptr, "/page");
    });
    stage_.Engine.GET("/none", [app](engine::Context& c) {
      app->SaveMessagesIntoSession(c, {});
      c.String(200, "ok");
    });
    stage_.Engine.GET("/huge", [app](engine::Context& c) {
      // The test expects this oversized flash to make the session save fail, raising an error that
      // answers 500.
      app->SaveMessagesIntoSession(c, {msg("success", std::string(5000, 'x'))});
      c.String(200, "saved");
    });
    // One handler serves GET and POST so that the same target rules apply to query and form. op=1
    // attaches an Op with id "op-7", which Redirect can turn into "/display-op?id=op-7".
    const auto go = [app](engine::Context& c) {
      out_extra::OutExtra extra;
      if (c.Query("op") == "1") {
        extra.Op = std::make_shared<op::Op>();
        extra.Op->Id = "op-7";
      }
      app->Redirect(c, &extra, "/default");
    };
    stage_.Engine.GET("/go", go);
    stage_.Engine.POST("/go", go);
  }

  Stage stage_;
};

TEST_F(AppRouteTest, RenderViewWritesTheDoctypeAndThePage) {
  const auto r = stage_.Send("GET", "/page");
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.headers.Get("Content-Type"), "text/html; charset=utf-8");
  EXPECT_EQ(r.body, "<!DOCTYPE html>\n<ul data-gxi='d1'><li>success:Action:kept body</li></ul>");
}

TEST_F(AppRouteTest, FlashesFollowTheActionMessagesOnTheNextPageOnly) {
  const auto flashed = stage_.Send("GET", "/flash");
  EXPECT_EQ(flashed.status, 302);
  // SessionCookieOf turns the Set-Cookie answer into a "session=..." value that the next request
  // can send back.
  const std::string cookie = SessionCookieOf(flashed);
  ASSERT_FALSE(cookie.empty());

  const auto page = stage_.Send("GET", "/page", {{"Cookie", cookie}});
  EXPECT_EQ(page.body,
            "<!DOCTYPE html>\n<ul data-gxi='d1'><li>success:Action:kept body</li>"
            "<li>success:New garden created:</li><li>failure:A:</li></ul>");

  // Taking the flashes saved the emptied session: with its cookie the next page has none.
  const std::string emptied = SessionCookieOf(page);
  // The page that took the flashes had to set a new cookie; without it the old cookie would show
  // them again.
  ASSERT_FALSE(emptied.empty());
  EXPECT_EQ(stage_.Send("GET", "/page", {{"Cookie", emptied}}).body,
            "<!DOCTYPE html>\n<ul data-gxi='d1'><li>success:Action:kept body</li></ul>");
}

TEST_F(AppRouteTest, SavingNoMessagesLeavesAnUnchangedSessionAlone) {
  const auto r = stage_.Send("GET", "/none");
  EXPECT_EQ(r.body, "ok");
  // Saving an empty list changes nothing, so no Set-Cookie header is written.
  EXPECT_TRUE(r.headers.All("Set-Cookie").empty());
}

TEST_F(AppRouteTest, AFailedSessionSaveIsRaised) {
  EXPECT_EQ(stage_.Send("GET", "/huge").status, 500);
}

// The debug records of the last page that the development record service holds, or nullptr.
std::shared_ptr<const goc_debug::Debugging> lastDebugTree(dev_tool::DevTool::Store& store) {
  // GocDebug is read under the store's lock and handed out as a shared pointer, so it stays valid
  // after unlocking.
  std::lock_guard lock(store.Lock);
  return store.GocDebug;
}

TEST_F(AppRouteTest, OnlyTheDevelopmentEnvironmentKeepsThePageDebugTree) {
  auto& store = *stage_.DevTool->Data.State;
  {
    // ScopedRunMode restores ENV when the block ends, so the "dev" mode below starts from the
    // original setting.
    ScopedRunMode mode(*stage_.Env.Os, "prod");
    stage_.Send("GET", "/page");
    EXPECT_EQ(lastDebugTree(store), nullptr);
  }
  ScopedRunMode mode(*stage_.Env.Os, "dev");
  stage_.Send("GET", "/page");
  const auto kept = lastDebugTree(store);
  ASSERT_NE(kept, nullptr);
  // The kept tree holds the one debug record that /page attached to its list.
  EXPECT_EQ(kept->Items, (std::vector<goc::Debug>{{"d1", "page.cpp:1"}}));
}

// name becomes the test's suffix in the instantiation below.
struct RedirectCase {
  const char* name;
  const char* method;
  const char* target;
  const char* body;  // url-encoded form, posted when not empty
  const char* location;
};

class RedirectTest : public AppRouteTest, public ::testing::WithParamInterface<RedirectCase> {};

TEST_P(RedirectTest, AnswersFoundWithTheFirstLocalTarget) {
  const RedirectCase& k = GetParam();
  // Only cases with a body are posted as a url-encoded form; the others carry no Content-Type.
  const auto r = *k.body ? stage_.Send(k.method, k.target, {{"Content-Type", kFormType}}, k.body)
                         : stage_.Send(k.method, k.target);
  EXPECT_EQ(r.status, 302);
  EXPECT_EQ(r.headers.Get("Location"), k.location);
}

// The cases show the order of choice: a local redirect query first, then the form's _redirect,
// then the operation's display page, then the default. A target that is empty, a full address,
// scheme-relative ("//"), relative, or contains a backslash, tab, CR/LF or DEL is skipped. A lone
// "/" is accepted. The form value is url-decoded, so it keeps its own query, for example
// "/app/show-garden?id=3&page=2".
INSTANTIATE_TEST_SUITE_P(
    Targets, RedirectTest,
    ::testing::Values(
        RedirectCase{"Query", "GET", "/go?redirect=/app/list-plants", "", "/app/list-plants"},
        RedirectCase{"QueryBeforeForm", "POST", "/go?redirect=/app/list-plants",
                     "_redirect=/app/other", "/app/list-plants"},
        RedirectCase{"EmptyQueryFallsToForm", "POST", "/go?redirect=", "_redirect=/app/other",
                     "/app/other"},
        RedirectCase{"FormPageLocation", "POST", "/go",
                     "_redirect=%2Fapp%2Fshow-garden%3Fid%3D3%26page%3D2",
                     "/app/show-garden?id=3&page=2"},
        RedirectCase{"FullAddressQuery", "GET", "/go?redirect=https%3A%2F%2Fh.example%2F", "",
                     "/default"},
        RedirectCase{"FullAddressQueryThenForm", "POST", "/go?redirect=https://h.example/",
                     "_redirect=/app/other", "/app/other"},
        RedirectCase{"SchemeRelative", "GET", "/go?redirect=//h", "", "/default"},
        RedirectCase{"Backslash", "GET", "/go?redirect=/%5Ch", "", "/default"},
        RedirectCase{"Tab", "GET", "/go?redirect=/%09/h", "", "/default"},
        RedirectCase{"LineBreaks", "GET", "/go?redirect=/a%0D%0ASet-Cookie:x=1", "", "/default"},
        RedirectCase{"Delete", "GET", "/go?redirect=/a%7F", "", "/default"},
        RedirectCase{"Relative", "GET", "/go?redirect=app/list", "", "/default"},
        RedirectCase{"Root", "GET", "/go?redirect=/", "", "/"},
        RedirectCase{"UnsafeForm", "POST", "/go", "_redirect=%2F%2Fh", "/default"},
        RedirectCase{"Operation", "POST", "/go?op=1", "", "/display-op?id=op-7"},
        RedirectCase{"UnsafeTargetsBeforeOperation", "POST", "/go?op=1&redirect=//h",
                     "_redirect=https://h.example/", "/display-op?id=op-7"},
        RedirectCase{"FormBeforeOperation", "POST", "/go?op=1", "_redirect=/app/x", "/app/x"},
        RedirectCase{"Default", "GET", "/go", "", "/default"}),
    [](const auto& info) { return std::string(info.param.name); });

// Location is the path plus the raw query with its percent encoding kept, for example "x=a%20b".
// GetId reads the "id" query value and gives "" when it is missing. ApiRoute fills Location the
// same way.
TEST(AppRouteRequest, PopulateInContextAndGetIdReadTheRequest) {
  const AppRoute app;
  engine::Context c(engine::NewRequest("GET", "/app/show-garden?id=42&x=a%20b"));
  in_context::InContext inContext;
  app.PopulateInContext(c, inContext);
  EXPECT_EQ(inContext.Location, "/app/show-garden?id=42&x=a%20b");
  EXPECT_EQ(app.GetId(c), "42");
  in_context::InContext apiContext;
  ApiRoute{}.PopulateInContext(c, apiContext);
  EXPECT_EQ(apiContext.Location, inContext.Location);

  engine::Context bare(engine::NewRequest("GET", "/app/list-gardens"));
  // Reusing the same InContext shows that Location is overwritten rather than kept from the first
  // request.
  app.PopulateInContext(bare, inContext);
  EXPECT_EQ(inContext.Location, "/app/list-gardens");
  EXPECT_EQ(app.GetId(bare), "");
}

// Only an error made directly with validator::kInvalidFormKind counts. Wrapping it with erro::W
// hides the kind, a plain error with the same text does not count, and nullptr does not count.
TEST(AppRouteErrors, OnlyTheInvalidFormErrorItselfRendersTheView) {
  const AppRoute app;
  const auto invalid = erro::NK("Invalid form", std::string(validator::kInvalidFormKind));
  EXPECT_TRUE(app.CanRenderView(invalid));
  EXPECT_FALSE(app.CanRenderView(erro::W("wrapped", invalid)));
  EXPECT_FALSE(app.CanRenderView(erro::NK("other", "validator.other")));
  EXPECT_FALSE(app.CanRenderView(fault::NewPlain("Invalid form")));
  EXPECT_FALSE(app.CanRenderView(nullptr));
}

TEST(AppRouteErrors, RenderErrorRaisesTheErrorUnchanged) {
  const AppRoute app;
  engine::Context c(engine::NewRequest("GET", "/"));
  const fault::ErrorPtr err = erro::N("Cannot save");
  try {
    // RenderError raises a fault::Raised whose Err() is the very pointer passed in. With nullptr
    // it raises nothing.
    app.RenderError(c, err);
    FAIL() << "nothing raised";
  } catch (const fault::Raised& raised) {
    EXPECT_EQ(raised.Err(), err);
  }
  EXPECT_NO_THROW(app.RenderError(c, nullptr));
}

}  // namespace
}  // namespace route
