/*
 * Tests the recovery middleware and the helpers behind its failure report: duration and request-id
 * text, naming of source files found on the stack, redaction of secret query values and headers,
 * and the outer BareRecovery layer. The later tests mount failing routes into a full
 * router::testing::Stack for each environment. This source file is placed in the stack's fake
 * files so the development error page can quote the failing lines. In dev, a failure that carries
 * an error value answers an HTML page with no trace of the tokens and passwords sent with the
 * request; prod and test answer an empty 500. A bare-text failure, raised by misuse of an
 * operation, answers an empty 500 in every environment, and its report on standard error names the
 * text once.
 */
#include "src/lib/middlewares/recovery_middleware.hpp"

#include <gtest/gtest.h>

#include <any>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>

#include "base/fault/raised.hpp"
#include "src/lib/contexter/contexter.hpp"
#include "src/lib/engine/engine.hpp"
#include "src/lib/engine/mode.hpp"
#include "src/lib/error/error.hpp"
#include "src/lib/fetcher/fetcher.hpp"
#include "src/lib/lib/lib.hpp"
#include "src/lib/logger/logger.hpp"
#include "src/lib/maestro/act_on_acts.hpp"
#include "src/lib/middlewares/error_page_model.hpp"
#include "src/lib/middlewares/failure_report.hpp"
#include "src/lib/middlewares/redaction.hpp"
#include "src/lib/middlewares/stack_heuristics.hpp"
#include "src/lib/sql_db/sql_db.hpp"
#include "src/mdl/garden.hpp"
#include "src/mdl/plant.hpp"
#include "src/srv/sections/entity_table.hpp"
#include "src/srv/sections/new_garden/form_section.hpp"
#include "src/srv/sections/see_renew_orders/form_section.hpp"
#include "tests/src/lib/router/stack.hpp"
#include "tests/src/srv/presenters/services.hpp"

namespace middlewares {
namespace {

using special_views::ErrorViewMod;

TEST(RecoveryMiddlewareTest, DurationsReadWithTheirUnits) {
  // Durations are measured from base, so only the added nanoseconds matter.
  const auto at = [](std::int64_t nanos) { return tempo::Instant::FromUnixNano(nanos); };
  const std::int64_t base = 1'800'000'000'000'000'000;
  // A default-constructed start gives unknown.
  EXPECT_EQ(RequestDuration(tempo::Instant(), at(base)), "unknown");
  struct Case {
    std::int64_t nanos;
    const char* text;
  };
  // Traces the unit choice: 999 ns stays in ns, and 1500 ns becomes 1.5µs. 62.5e9 ns splits into
  // 1m2.5s, and a whole hour still prints its zero minutes and seconds as 1h0m0s.
  for (const Case& k : {Case{0, "0s"}, Case{999, "999ns"}, Case{1'500, "1.5µs"},
                        Case{350'000'000, "350ms"}, Case{2'250'000'000, "2.25s"},
                        Case{62'500'000'000, "1m2.5s"}, Case{3'600'000'000'000, "1h0m0s"}}) {
    EXPECT_EQ(RequestDuration(at(base), at(base + k.nanos)), k.text);
  }
}

TEST(RecoveryMiddlewareTest, RequestIdComesFromTheHeaderOrTheClock) {
  engine::Engine app;
  std::string seen;
  app.GET("/", [&](engine::Context& c) { seen = RequestId(c); });
  app.Handle(engine::NewRequest("GET", "/"));
  // Without X-Request-ID, the id is req_ followed by 19 digits.
  EXPECT_TRUE(std::regex_match(seen, std::regex("req_[0-9]{19}"))) << seen;
  auto request = engine::NewRequest("GET", "/");
  request.headers.Add("X-Request-ID", "abc");
  app.Handle(std::move(request));
  // A given header is used as it stands.
  EXPECT_EQ(seen, "abc");
}

TEST(RecoveryMiddlewareTest, StackNamesTheActionRouteAndMiddlewareFiles) {
  // The walk as the recovery middleware starts it: from its own file.
  const std::vector<erro::StackFrame> stack{
      {"/r/src/lib/middlewares/recovery_middleware.cpp", 1, "walk start"},
      {"/r/src/mae/create_garden/check_step.cpp", 10, "inner"},
      {"/r/src/mae/create_garden_mae.cpp", 20, "act"},
      {"/r/src/app/routing/app_routes/create_garden_app_route.cpp", 30, "route"},
      {"/r/src/lib/middlewares/mae_middleware.cpp", 40, "mae"},
      {"/r/src/lib/middlewares/session_middleware.cpp", 50, "session"},
      {"/r/src/lib/middlewares/recovery_middleware.cpp", 60, "recovery"},
      {"/r/src/lib/flash/session.cpp", 70, "not a middleware"},
      {"/r/src/mae/notes.txt", 80, "not a source file"},
      {"", 0, "unknown"}};
  ErrorViewMod mod;
  // Frames run from the innermost outward. The first file under src/mae, check_step, wins over the
  // act file further out, and the route is the file under app_routes. Middlewares are named in
  // order of first appearance, with recovery_middleware listed once. Files outside middlewares,
  // files not ending in .cpp and empty paths are not counted.
  NameSourceFiles(stack, mod);
  EXPECT_EQ(mod.MaeMatched, "check_step");
  EXPECT_EQ(mod.MaeMatchedPath, "/r/src/mae/create_garden/check_step.cpp");
  EXPECT_EQ(mod.RouteMatched, "create_garden_app_route");
  EXPECT_EQ(mod.MiddlewareMatched,
            (std::vector<std::string>{"recovery_middleware", "mae_middleware", "session_middleware"}));
  ASSERT_EQ(mod.MiddlewarePaths.size(), 3u);
  EXPECT_EQ(mod.MiddlewarePaths[1], "/r/src/lib/middlewares/mae_middleware.cpp");
  // Only directories and the last extension are dropped, so c.d.cpp gives c.d, and a name with
  // neither is returned unchanged.
  EXPECT_EQ(SourceFileName("a/b/c.d.cpp"), "c.d");
  EXPECT_EQ(SourceFileName("plain"), "plain");
}

TEST(RecoveryMiddlewareTest, SecretQueryValuesAreRedacted) {
  struct Case {
    const char* raw;
    const char* shown;
  };
  // Names are judged after percent-decoding and without regard to case, so to%6Ben and
  // form%5BPassword%5D are hidden, while the raw name is kept in the output. tok is not a secret
  // name, and parameters with an empty value or no = pass through.
  for (const Case& k :
       {Case{"token=t&a=1", "token=[REDACTED]&a=1"}, Case{"to%6Ben=t", "to%6Ben=[REDACTED]"},
        Case{"form%5BPassword%5D=p&x", "form%5BPassword%5D=[REDACTED]&x"},
        Case{"access_token=t&a=&b", "access_token=[REDACTED]&a=&b"},
        Case{"client_secret=s&jwt=j&passwd=p&tok=t", "client_secret=[REDACTED]&jwt=[REDACTED]&passwd=[REDACTED]&tok=t"},
        Case{"", ""}}) {
    EXPECT_EQ(RedactedQuery(k.raw), k.shown) << k.raw;
  }
  // An empty query leaves the path without a trailing ?.
  EXPECT_EQ(RedactedTarget("/p", ""), "/p");
  // Header names are matched without regard to case.
  EXPECT_TRUE(IsSecretHeader("X-Proxy-AUTHORIZATION"));
  for (const char* header : {"Proxy-Authorization", "Set-Cookie", "X-Api-Key"}) {
    EXPECT_TRUE(IsSecretHeader(header)) << header;
  }
  EXPECT_FALSE(IsSecretHeader("Accept"));
}

TEST(RecoveryMiddlewareTest, TheFailureReportHidesCredentialsAndCarriesTheStack) {
  engine::SetMode(engine::Mode::Debug);
  engine::Engine app;
  std::string report;
  // The layer's handler receives the context, the caught failure and the stack. It builds the
  // report from them and ends the request with 500.
  app.Use(RecoveryMiddleware::Layer(
      [&](engine::Context& c, std::exception_ptr failure, const std::vector<erro::StackFrame>& s) {
        report = FailureReportWithStack(c, failure, s);
        c.AbortWithStatus(500);
      }));
  app.GET("/x", [](engine::Context&) { erro::P(erro::N("broken")); });
  auto request = engine::NewRequest("GET", "/x?token=tok-secret&a=1");
  request.headers.Add("Authorization", "Bearer auth-secret");
  request.headers.Add("Cookie", "jwt=cookie-secret");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(app.Handle(std::move(request)).status, 500);
  const std::string printed = ::testing::internal::GetCapturedStderr();
  // Both the returned report and what the middleware printed must show the redacted request line,
  // the error text and this test file on the stack, and none of the three credentials.
  for (const std::string& text : {report, printed}) {
    EXPECT_NE(text.find("GET /x?token=[REDACTED]&a=1"), std::string::npos) << text;
    EXPECT_NE(text.find("broken"), std::string::npos);
    EXPECT_NE(text.find("recovery_middleware_test.cpp"), std::string::npos) << text;
    for (const char* hidden : {"tok-secret", "auth-secret", "cookie-secret"}) {
      EXPECT_EQ(text.find(hidden), std::string::npos) << hidden;
    }
  }
}

TEST(RecoveryMiddlewareTest, TheBareLayerCatchesWhatTheInnerHandlerRaises) {
  engine::Engine app;
  // Installed first, BareRecovery wraps the Layer below and so catches the failure of that Layer's
  // own handler.
  app.Use(RecoveryMiddleware::BareRecovery());
  app.Use(RecoveryMiddleware::Layer(
      [](engine::Context&, std::exception_ptr, const std::vector<erro::StackFrame>&) {
        // The error-page handler itself raises, leaving only the outer layer to answer.
        erro::P(erro::N("the error page failed"));
      }));
  app.GET("/x", [](engine::Context& c) {
    // Set before the raise. The checks below show it does not reach the bare answer.
    c.Header("X-Partial", "1");
    throw fault::Raised(std::string("misuse"));
  });
  ::testing::internal::CaptureStderr();
  const auto response = app.Handle(engine::NewRequest("GET", "/x"));
  ::testing::internal::GetCapturedStderr();
  // The bare answer drops the partial response: status 500, an empty body, and no header set by
  // the handler.
  EXPECT_EQ(response.status, 500);
  EXPECT_EQ(response.body, "");
  EXPECT_FALSE(response.headers.Has("X-Partial"));
}

// Empty records for the ActOnActs case below, which is given a null input.
struct RecoveryIn {};
struct RecoveryOut {};

// What an operation raises when calling code misuses it, each raised by the operation itself,
// reached the shortest way: a bare text, not an error value.
struct RecoveryPlainRaise {
  // Route that triggers the raise.
  std::string path;
  // Text the report must show on a line of its own.
  std::string text;
  // The call that raises.
  std::function<void(engine::Context&)> raise;
};

const std::vector<RecoveryPlainRaise>& recoveryPlainRaises() {
  // Built once and shared by the route that mounts these paths and by the test that requests them.
  static const std::vector<RecoveryPlainRaise> raises{
      // What a delete of an id that names nothing raises.
      {"/test/bare-text", "No entity", [](engine::Context&) { erro::P("No entity"); }},
      {"/test/plain/integer-filter", "Invalid conversion",
       [](engine::Context&) {
         fetcher::FetcherMod mod;
         mod.AllowedFilters.AddIntegerFilter("size");
         // A text value given to an integer filter cannot be converted.
         mod.ConvertRawFilters({{"fields", "size", "eq", "abc"}});
       }},
      {"/test/plain/filter-operation", "Unknown filter operation",
       [](engine::Context&) {
         fetcher::FetcherMod mod;
         // An operation string that is not a known filter operation.
         mod.Filters = {fetcher::OperationStringValueFilter{"size", "1", "= 1 OR 1 ="}};
         fetcher::Fetcher().Filters(mod, "o");
       }},
      {"/test/plain/update-without-id", "Id is not set",
       [](engine::Context& c) {
         // An update with an empty id.
         sql_db::SqlDb().Update(c, nullptr, "gardens", "", {"name"}, {std::string("x")});
       }},
      {"/test/plain/request-key", "request key test.number does not hold a text",
       [](engine::Context& c) {
         // Stores a number under the key, then asks for it as text.
         c.Set("test.number", 7);
         contexter::Contexter::MayGetText(c, "test.number");
       }},
      {"/test/plain/logging-arguments", "Invalid logging arguments",
       [](engine::Context& c) { logger::Logger().Info(c, "m", 5, "v"); }},
      {"/test/plain/logging-value", "Cannot cast into string key k",
       [](engine::Context& c) { logger::Logger().Info(c, "m", "k", 1.5); }},
      {"/test/plain/action-records", "ActOnActs needs an input and an output record",
       [](engine::Context& c) {
         // A null input record.
         maestro::ActOnActs(c, std::shared_ptr<RecoveryIn>(), std::make_shared<RecoveryOut>(), {});
       }},
      {"/test/plain/table-row", "A table of gardens was given a row of mdl::Plant",
       [](engine::Context&) {
         const presenters_test::Services s;
         const auto presenter = s.List<mdl::Garden>();
         const sections::EntityTable<mdl::Garden> table{*s.urler, *s.kit, *presenter};
         // A Plant row handed to a table of gardens.
         table.rowCell(mdl::Plant{}, html_bridge::KitColumn{.Key = "name", .Kind = "data"});
       }},
      {"/test/plain/entity-form-data", "The form data of this page is not its form record",
       [](engine::Context&) { sections::new_garden::FormSection().field(std::any(42), {}); }},
      {"/test/plain/tool-form-data", "The form data of this page is not its form record",
       [](engine::Context&) { sections::see_renew_orders::FormSection().field(std::any(42), {}); }},
  };
  return raises;
}

// A route that fails the way an edit page does for an id that names nothing, and the plain
// raises above.
struct RecoveryNoEntityRoute : router::Mountable {
  void Act(const ctx::Context&, engine::Engine& engine) const override {
    // An error value carrying id 999, the kind that gets the full page in dev. Each plain raise
    // also gets a POST route.
    const auto fail = [](engine::Context&) { lib::Poe(erro::N("No entity")->KV("id", "999")); };
    engine.GET("/test/no-entity", fail);
    engine.POST("/test/no-entity", fail);
    for (const auto& plain : recoveryPlainRaises()) engine.POST(plain.path, plain.raise);
  }
};

// The answer to a failing request; report, when given, receives what the recovery wrote to
// standard error.
engine::Response recoveryFailedRequest(const std::string& env, engine::Request request,
                                       std::string* report = nullptr) {
  // A full stack for the named environment, one of dev, test or prod.
  router::testing::Stack stack(env);
  // Source files are read through the operating-system interface: this one is there.
  std::ifstream source(__FILE__);
  // Stores this source's text under the same path the stack frames report, so the page can quote
  // the failing lines.
  stack.Os->Files[__FILE__] = std::string(std::istreambuf_iterator<char>(source), {});
  stack.MountEverywhere(std::make_shared<RecoveryNoEntityRoute>());
  auto app = stack.Root.Setup(ctx::Background());
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  // Both streams are captured to keep the test output quiet; only standard error is handed back.
  auto response = app->Handle(std::move(request));
  const std::string written = ::testing::internal::GetCapturedStderr();
  ::testing::internal::GetCapturedStdout();
  if (report) *report = written;
  return response;
}

engine::Request recoveryRequestWithTokens(const std::string& method, std::string body) {
  // Adjacent literals are joined only when compiled, so no whole secret appears in this file's
  // text, which the error page quotes.
  auto request = engine::NewRequest(method, "/test/no-entity?form[id]=999&token=tok" "-query",
                                    std::move(body));
  request.headers.Add("Authorization", "Bearer tok" "-header");
  request.headers.Add("Cookie", "jwt=tok" "-cookie");
  request.headers.Add("Referer", "http://localhost/app/?token=tok" "-referer");
  // Only POST carries a form content type for its body.
  if (method == "POST") request.headers.Add("Content-Type", "application/x-www-form-urlencoded");
  return request;
}

// The secrets are split in this source, whose lines the page shows around the failing calls.
TEST(RecoveryMiddlewareTest, DevelopmentAnswersTheErrorPageWithoutSecrets) {
  // For POST, the body adds a form token and a form password to the secrets that must stay hidden.
  for (const std::string method : {"GET", "POST"}) {
    const auto response = recoveryFailedRequest(
        "dev", recoveryRequestWithTokens(method, "token=tok" "-form&form%5Bpassword%5D=pw" "-form"));
    EXPECT_EQ(response.status, 500);
    EXPECT_EQ(response.headers.Get("Content-Type"), "text/html; charset=utf-8");
    const std::string& page = response.body;
    // The answer is the full HTML page, not a bare 500.
    EXPECT_EQ(page.rfind("<!DOCTYPE html>\n<html lang='en'>", 0), 0u) << page.substr(0, 200);
    EXPECT_NE(page.find("<div class='text-2xl font-bold text-white mb-3'>No entity</div>"),
              std::string::npos);
    for (const char* tab : {"Error", "Stack Trace", "Logs", "Record", "HTTP", "Routing"}) {
      EXPECT_NE(page.find(std::string("<div class=''>") + tab + "</div></button>"), std::string::npos)
          << tab;
    }
    // The non-secret form[id] value is shown in the request table, so only secrets are hidden.
    EXPECT_NE(page.find("rounded px-2 py-1'>form[id]</div></td><td class='px-3 py-3 text-base "
                        "text-neutral-100 font-mono'>999</td>"),
              std::string::npos);
    // The failing line of this file is found on the stack and shown with its code.
    EXPECT_NE(page.find("lib::Poe(erro::N(&#34;No entity&#34;)"), std::string::npos);
    for (const char* secret : {"tok" "-query", "tok" "-header", "tok" "-cookie", "tok" "-referer", "tok" "-form",
                               "pw" "-form"}) {
      EXPECT_EQ(page.find(secret), std::string::npos) << method << " " << secret;
    }
  }
  // Outside dev, the same failure answers an empty 500.
  for (const std::string env : {"prod", "test"}) {
    const auto response = recoveryFailedRequest(env, recoveryRequestWithTokens("GET", ""));
    EXPECT_EQ(response.status, 500) << env;
    EXPECT_EQ(response.body, "") << env;
  }
}

// The report names the text raised, once: the answer came from this middleware, not from the
// outer safety net after a failure of the error page.
TEST(RecoveryMiddlewareTest, ABareTextAnswersABare500EvenInDevelopment) {
  // Every plain raise, in every environment including dev, answers an empty 500 with no
  // Content-Type.
  for (const auto& plain : recoveryPlainRaises()) {
    for (const std::string env : {"dev", "test", "prod"}) {
      std::string report;
      const auto response =
          recoveryFailedRequest(env, engine::NewRequest("POST", plain.path), &report);
      EXPECT_EQ(response.status, 500) << env << " " << plain.path;
      EXPECT_TRUE(response.body.empty()) << env << " " << plain.path;
      EXPECT_FALSE(response.headers.Has("Content-Type")) << env << " " << plain.path;
      EXPECT_NE(report.find("\n" + plain.text + "\n"), std::string::npos)
          << env << " " << plain.path << "\n"
          << report;
      // Searching again from just past the first match must find nothing, so the heading appears
      // only once.
      EXPECT_EQ(report.find("failure recovered:", report.find("failure recovered:") + 1),
                std::string::npos)
          << env << " " << plain.path << "\n"
          << report;
    }
  }
}

}  // namespace
}  // namespace middlewares
