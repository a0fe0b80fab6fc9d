/*
 * Runs the whole engine with the application's routers mounted over a temporary root directory,
 * which holds one stylesheet and an env file carrying a secret. The tests check the root redirect,
 * ping, both asset mounts, the OpenAPI file with conditional and range requests, and the operation
 * endpoints. They also check the login page and form, and what protected groups do for a visitor
 * without a token. SetUp writes the files, points ROOT_DIR at the root and initializes the JWT
 * middleware. It then wires each router's routes and only after that calls Setup, so every router
 * is in place before anything is mounted. The last test shows that mounting the auth router raises
 * an error when its JWT middleware was never initialized.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "base/fault/raised.hpp"
#include "src/app/routers/ajx_router.hpp"
#include "src/app/routers/api_router.hpp"
#include "src/app/routers/app_router.hpp"
#include "src/app/routers/auth_router.hpp"
#include "src/app/routers/exchange_router.hpp"
#include "src/app/routers/misc_router.hpp"
#include "src/lib/engine/http_date.hpp"
#include "tests/src/lib/router/stack.hpp"

namespace routers {
namespace {

namespace fs = std::filesystem;
using router::testing::Req;

// Missing parent directories are created first; the stream is a temporary, so the file is flushed
// and closed before the call returns.
void write(const fs::path& path, const std::string& content) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
}

// Every protected router shares the stack's JwtMiddleware, so they all use the one that SetUp
// initializes (or, in the last test, the one left uninitialized).
template <class Router>
std::shared_ptr<Router> protectedRouter(const router::testing::Stack& stack) {
  auto made = std::make_shared<Router>();
  made->JwtMiddleware = stack.JwtMiddleware;
  return made;
}

std::shared_ptr<AuthRouter> authRouter(const router::testing::Stack& stack) {
  return protectedRouter<AuthRouter>(stack);
}

// The whole engine with the application's routers, over a root directory of its own.
class RoutersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name keeps test processes running side by side from sharing one root.
    root_ = fs::temp_directory_path() / ("tavoro-routers-" + std::to_string(::getpid()));
    write(root_ / "assets/css/ds.css", "body{}");
    // The secret in this file is what the traversal test looks for in each answer.
    write(root_ / "config/envs/env.dot", "JWT_SECRET_KEY=dot-secret\n");
    stack_.Os->Env["ROOT_DIR"] = root_.string();
    // Initialized before Setup, since mounting the auth router with an uninitialized middleware
    // raises an error.
    stack_.JwtMiddleware->Initialize(ctx::Background());
    auto misc = std::make_shared<MiscRouter>();
    misc->Config = stack_.Config;
    misc->RootMiscRoute = std::make_shared<misc_routes::RootMiscRoute>();
    misc->PingMiscRoute = std::make_shared<misc_routes::PingMiscRoute>();
    misc->OpenapiMiscRoute = std::make_shared<misc_routes::OpenapiMiscRoute>();
    auto app = std::make_shared<route::AppRoute>(route::AppRoute{
        .Layout = std::make_shared<page_frame::PageLayout>(), .DevTool = stack_.DevTool,
        .Config = stack_.Config});
    auto kit = std::make_shared<kit::Kit>(kit::Make());
    // The operation store starts empty and nothing fills it, so the operation endpoints find no
    // operation.
    auto ops = std::make_shared<op::OpStore>();
    misc->FollowOpMiscRoute =
        std::make_shared<misc_routes::FollowOpMiscRoute>(misc_routes::FollowOpMiscRoute{app, ops});
    misc->DisplayOpMiscRoute = std::make_shared<misc_routes::DisplayOpMiscRoute>(
        misc_routes::DisplayOpMiscRoute{app, stack_.EmptyLayout, kit, ops});
    stack_.Root.MiscRouter = misc;
    auto auth = authRouter(stack_);
    auth->AppLoginMiscRoute = std::make_shared<misc_routes::AppLoginMiscRoute>(
        misc_routes::AppLoginMiscRoute{app, stack_.EmptyLayout, kit});
    stack_.Root.AuthRouter = auth;
    stack_.Root.AppRouter = app_;
    stack_.Root.AjxRouter = protectedRouter<AjxRouter>(stack_);
    stack_.Root.ApiRouter = protectedRouter<ApiRouter>(stack_);
    stack_.Root.ExchangeRouter = std::make_shared<ExchangeRouter>();
    // Setup comes last: it mounts whatever the routers hold at this point.
    engine_ = stack_.Root.Setup(ctx::Background());
  }
  void TearDown() override { fs::remove_all(root_); }

  engine::Response handle(engine::Request request) {
    ::testing::internal::CaptureStdout();
    auto response = engine_->Handle(std::move(request));
    ::testing::internal::GetCapturedStdout();
    return response;
  }
  engine::Response get(const std::string& target) { return handle(Req("GET", target)); }

  router::testing::Stack stack_{"prod"};
  // Members initialize in declaration order, so stack_ is already built when this initializer
  // reads its JwtMiddleware.
  std::shared_ptr<AppRouter> app_ = protectedRouter<AppRouter>(stack_);
  fs::path root_;
  std::unique_ptr<engine::Engine> engine_;
};

TEST_F(RoutersTest, RootRedirectsToTheApplicationAndPingAnswersPong) {
  const auto root = get("/");
  EXPECT_EQ(root.status, 302);
  EXPECT_EQ(root.headers.Get("Location"), "/app/");
  const auto ping = get("/ping");
  EXPECT_EQ(ping.status, 200);
  EXPECT_EQ(ping.body, R"({"message":"pong"})");
  EXPECT_EQ(ping.headers.Get("Content-Type"), "application/json; charset=utf-8");
  const auto posted = handle(Req("POST", "/ping"));
  // Only GET is mounted on /ping, so a POST falls through to the engine's plain-text 404.
  EXPECT_EQ(posted.status, 404);
  EXPECT_EQ(posted.body, "404 page not found");
}

TEST_F(RoutersTest, BothAssetMountsServeTheSameFilesWithAWeekOfCaching) {
  // Held as std::string so prefix + "/css/..." concatenates.
  for (const std::string prefix : {"/assets", "/assets-kit"}) {
    const auto found = get(prefix + "/css/ds.css");
    EXPECT_EQ(found.status, 200) << prefix;
    EXPECT_EQ(found.body, "body{}");
    EXPECT_EQ(found.headers.Get("Cache-Control"), "max-age=604800");
    const auto missing = get(prefix + "/css/none.css");
    EXPECT_EQ(missing.status, 404);
    // A miss carries the same caching header as a hit.
    EXPECT_EQ(missing.headers.Get("Cache-Control"), "max-age=604800");
  }
}

TEST_F(RoutersTest, NoAssetPathLeavesTheAssetsDirectory) {
  // A plain climb, percent-encoded dots, an encoded slash, and a climb that starts from a real
  // subdirectory.
  for (const std::string raw :
       {"/assets/../config/envs/env.dot", "/assets/%2e%2e/config/envs/env.dot",
        "/assets-kit/..%2fconfig/envs/env.dot", "/assets/css/../../config/envs/env.dot"}) {
    engine::Request request = Req("GET", raw);
    const auto response = handle(std::move(request));
    EXPECT_EQ(response.status, 404) << raw;
    // Whatever the status, the env file's content must not appear in the body.
    EXPECT_EQ(response.body.find("dot-secret"), std::string::npos) << raw;
  }
}

TEST_F(RoutersTest, InterfaceDescriptionIsReadFromTheWorkingDirectory) {
  const fs::path before = fs::current_path();
  fs::current_path(root_);
  // The file does not exist yet, so the first request gets 404; writing it then makes the same
  // route answer 200 without a restart.
  EXPECT_EQ(get("/openapi.json").status, 404);
  write(root_ / "docs/openapi.json", R"({"openapi":"3.0.0"})");
  const auto found = get("/openapi.json");
  fs::current_path(before);
  EXPECT_EQ(found.status, 200);
  EXPECT_EQ(found.body, R"({"openapi":"3.0.0"})");
  // A prefix test, so a charset parameter after the media type still passes.
  EXPECT_EQ(found.headers.Get("Content-Type").rfind("application/json", 0), 0u);
}

// Served as any static file: conditional and range requests included.
TEST_F(RoutersTest, InterfaceDescriptionAnswersConditionalAndRangeRequests) {
  const fs::path before = fs::current_path();
  fs::current_path(root_);
  write(root_ / "docs/openapi.json", R"({"openapi":"3.1.0","info":{}})");
  const auto whole = get("/openapi.json");
  const std::string modified = whole.headers.Get("Last-Modified");
  // Last-Modified is parsed to seconds so dates an hour on either side of it can be built.
  const std::time_t seconds = engine::ParseHttpDate(modified);
  const auto withHeader = [&](const std::string& name, const std::string& value) {
    return handle(Req("GET", "/openapi.json", {{name, value}}));
  };
  // Not modified since an hour after: 304 with an empty body. Modified since an hour before: the
  // full 200.
  const auto later = withHeader("If-Modified-Since", engine::HttpDate(seconds + 3600));
  const auto earlier = withHeader("If-Modified-Since", engine::HttpDate(seconds - 3600));
  // The file below is 29 bytes, so bytes 0 to 9 are its first ten characters, {"openapi".
  const auto part = withHeader("Range", "bytes=0-9");
  const auto past = withHeader("Range", "bytes=500-");
  // Several ranges are not answered part by part; the whole file is sent with 200.
  const auto several = withHeader("Range", "bytes=0-1,3-4");
  // The directory is restored before the assertions, because the ASSERT below may return early.
  fs::current_path(before);
  EXPECT_EQ(whole.status, 200);
  // A positive value shows the header parsed; the If-Modified-Since cases depend on it.
  ASSERT_GT(seconds, 0) << modified;
  EXPECT_EQ(later.status, 304);
  EXPECT_EQ(later.body, "");
  EXPECT_EQ(earlier.status, 200);
  EXPECT_EQ(part.status, 206);
  EXPECT_EQ(part.body, R"({"openapi")");
  EXPECT_EQ(part.headers.Get("Content-Range"), "bytes 0-9/29");
  EXPECT_EQ(past.status, 416);
  EXPECT_EQ(past.headers.Get("Content-Range"), "bytes */29");
  EXPECT_EQ(several.status, 200);
  EXPECT_EQ(several.body, whole.body);
}

TEST_F(RoutersTest, OperationEndpointsAnswerThatNoOperationIsKnown) {
  // The operation store is empty, so id 1 is unknown to both endpoints.
  EXPECT_EQ(get("/follow-op?id=1").status, 404);
  EXPECT_EQ(get("/display-op?id=1").status, 404);
}

TEST_F(RoutersTest, LoginPageIsOpenAndPostsToTheLogin) {
  // The same message query that the protected groups put in their redirect.
  const auto page = get("/auth/app-login?message=unauthorized");
  EXPECT_EQ(page.status, 200);
  EXPECT_EQ(page.headers.Get("Content-Type"), "text/html; charset=utf-8");
  EXPECT_EQ(page.body.rfind("<!DOCTYPE html>\n<html lang='en'>", 0), 0u);
  // Each fragment is checked alone, for presence only and not for order.
  for (const char* part : {"action='/auth/login'", "method='post'", "name='username'",
                           "name='password'", "type='password'", ">Login</button>"}) {
    EXPECT_NE(page.body.find(part), std::string::npos) << part;
  }
  const auto login = handle(Req(
      "POST", "/auth/login", {{"Content-Type", "application/x-www-form-urlencoded"}},
      "username=" + std::string(middlewares::JwtAuth::kAdminLogin) + "&password=admin-password"));
  // A successful form login answers with a redirect and a Set-Cookie carrying the token.
  EXPECT_EQ(login.status, 302);
  EXPECT_NE(login.headers.Get("Set-Cookie").find("jwt="), std::string::npos);
}

TEST_F(RoutersTest, ProtectedGroupsSendVisitorsWithoutTokenToTheLogin) {
  // A page of the group, as the page routes will add them.
  app_->group(*engine_).GET("/list-gardens", [](engine::Context& c) { c.String(200, "list"); });
  const auto page = get("/app/list-gardens");
  EXPECT_EQ(page.status, 302);
  EXPECT_EQ(page.headers.Get("Location"), "/auth/app-login?message=unauthorized");
  // A JSON content type makes the group answer 401 with a JSON body instead of redirecting to the
  // login.
  const auto api = handle(Req("GET", "/app/list-gardens", {{"Content-Type", "application/json"}}));
  EXPECT_EQ(api.status, 401);
  EXPECT_NE(api.body.find("\"code\""), std::string::npos);
}

TEST(AuthRouterTest, AnUninitialisedTokenMiddlewareStopsTheMounting) {
  router::testing::Stack stack("prod");
  auto auth = authRouter(stack);
  engine::Engine app;
  try {
    // Act is the mounting step; it must raise fault::Raised before it mounts anything.
    auth->Act(ctx::Background(), app);
    FAIL() << "mounted without token middleware";
  } catch (const fault::Raised& raised) {
    // The raised value must be an error, with the message naming the uninitialized middleware.
    ASSERT_TRUE(raised.IsError());
    EXPECT_NE(raised.Text().find("JwtMiddleware has not been initialized"), std::string::npos);
  }
}

}  // namespace
}  // namespace routers
