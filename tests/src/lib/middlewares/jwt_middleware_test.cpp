/*
 * Exercises JwtMiddleware through a small engine. The fixture fills the fake environment with a
 * signing key and an admin password, then builds the engine lazily on the first app() call, so a
 * test can still change the environment, the clock or the cookie name before the middleware reads
 * them. Tokens are minted and checked with JwtCodec under the same key. Time comes from a
 * FixedClock that starts at kNow, and tests move it to cross the expiry, refresh and throttle
 * limits. The tests cover login by form and by JSON, the login throttle, the order in which a
 * token is looked up and verified, refresh, logout, the refusal of cookie-borne writes from
 * another origin, and the rule that the middleware is initialised once.
 */
#include "src/lib/middlewares/jwt_middleware.hpp"

#include <gtest/gtest.h>

#include "base/fault/raised.hpp"
#include "src/lib/ctx/request_keys.hpp"
#include "tests/src/lib/middlewares/fixtures.hpp"

namespace middlewares {
namespace {

using testing::CookieValue;
using testing::Req;

// Time, in Unix seconds, at which the fixed clock starts; every expiry below is written relative
// to it.
constexpr std::int64_t kNow = 1'800'000'000;
constexpr const char* kForm = "application/x-www-form-urlencoded";
constexpr const char* kJson = "application/json";
// Where a request without Content-Type is sent when its token is missing or refused.
constexpr const char* kLoginPage = "/auth/app-login?message=unauthorized";

// An engine with the three login endpoints under "/auth" and one protected page under "/app"
// that answers the identity it was given.
class JwtMiddlewareTest : public ::testing::Test {
 protected:
  // Runs before app() has built anything, so a test may still edit these variables before the
  // middleware first reads them.
  void SetUp() override {
    env_.Os->Env = {{"JWT_SECRET_KEY", "jwt-key"}, {"ADMIN_PASSWORD", "s3cret"}};
  }

  // Builds the engine with the environment as the test left it.
  engine::Engine& app() {
    // The engine is built once per test. After engine_.reset(), the next call assigns a fresh
    // JwtMiddleware, which is why Initialize can run again against a changed environment.
    if (engine_) return *engine_;
    // The clock pointer is shared with the fixture, so clock_->Advance or Set moves the time the
    // middleware sees.
    jwt_ = JwtMiddleware{.Config = env_.Config, .Data = {.Middleware = nullptr, .Clock = clock_}};
    jwt_.Initialize(ctx::Background());
    engine_ = std::make_unique<engine::Engine>();
    auto auth = engine_->Group("/auth");
    auth.POST("/login", jwt_.LoginRoute());
    auth.GET("/logout", jwt_.LogoutRoute());
    auth.GET("/refresh_token", jwt_.RefreshRoute());
    auto protectedGroup = engine_->Group("/app");
    protectedGroup.Use(jwt_.Act());
    // Answers "<uid>/<User id>", with "?" for either part that is absent, so a body of qorlu/qorlu
    // shows the middleware stored both the uid under ctx::kIdentityUidKey and a User under "id".
    protectedGroup.GET("/page", [](engine::Context& c) {
      const auto* id = c.GetAs<std::string>(ctx::kIdentityUidKey);
      const auto* user = c.GetAs<User>("id");
      c.String(200, (id ? *id : "?") + "/" + (user ? user->Id : "?"));
    });
    return *engine_;
  }

  engine::Response login(const std::string& contentType, const std::string& body) {
    return app().Handle(Req("POST", "/auth/login", {{"Content-Type", contentType}}, body));
  }

  // Signs the claims exactly as given, with no exp or orig_iat added, so tests can craft tokens
  // that lack them.
  static std::string sign(nlohmann::json claims, const std::string& key = "jwt-key") {
    return JwtCodec(key).Sign(claims).value();
  }
  // Expires 100 seconds after kNow, and its orig_iat of kNow starts its refresh window at kNow.
  static std::string validToken() {
    return sign({{"id", "qorlu"}, {"exp", kNow + 100}, {"orig_iat", kNow}});
  }
  // Builds the exact text compared against: code before message, with no spaces. A body with
  // another key order or spacing would not match.
  static std::string codeMessage(int code, const std::string& message) {
    return R"({"code":)" + std::to_string(code) + R"(,"message":")" + message + R"("})";
  }

  testing::Env env_;
  std::shared_ptr<testing::FixedClock> clock_ = std::make_shared<testing::FixedClock>(kNow);
  JwtMiddleware jwt_;
  std::unique_ptr<engine::Engine> engine_;
};

// 43200 seconds is 12 hours. The cookie's Max-Age and the token's exp, kNow + 43200, use the same
// lifetime, and orig_iat records the login time for later refresh.
TEST_F(JwtMiddlewareTest, AFormLoginRedirectsToTheAppWithTheTokenCookie) {
  const auto r = login(kForm, "username=qorlu&password=s3cret");
  EXPECT_EQ(r.status, 302);
  EXPECT_EQ(r.headers.Get("Location"), "/app/");
  const auto fields = r.headers.All("Set-Cookie");
  ASSERT_EQ(fields.size(), 1u);
  const std::string token = CookieValue(fields[0], "jwt").value_or("");
  // Compares the whole header, so the attribute order and every flag must stay as written.
  EXPECT_EQ(fields[0], "jwt=" + token + "; Path=/; Max-Age=43200; HttpOnly; SameSite=Lax");
  const auto verified = JwtCodec("jwt-key").Verify(token, kNow);
  ASSERT_TRUE(verified.Ok()) << verified.Message;
  EXPECT_EQ(verified.Claims,
            (nlohmann::json{{"id", "qorlu"}, {"exp", kNow + 43200}, {"orig_iat", kNow}}));
}

TEST_F(JwtMiddlewareTest, AJsonLoginAnswersTheTokenAndSetsTheCookieToo) {
  const auto r = login(kJson, R"({"username":"qorlu","password":"s3cret"})");
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.headers.Get("Content-Type"), "application/json; charset=utf-8");
  const auto fields = r.headers.All("Set-Cookie");
  ASSERT_EQ(fields.size(), 1u);
  const std::string token = CookieValue(fields[0], "jwt").value_or("");
  // The JSON answer reuses the code/message shape, with the token as the message.
  EXPECT_EQ(r.body, codeMessage(200, token));
  // The token taken from the cookie opens the protected page.
  EXPECT_EQ(app().Handle(Req("GET", "/app/page", {{"Cookie", "jwt=" + token}})).body,
            "qorlu/qorlu");
}

TEST_F(JwtMiddlewareTest, FailedLoginsAnswerTheUnauthorisedJson) {
  struct Case {
    std::string contentType, body, message;
  };
  // The first three cases send both fields but fail the check: a wrong password, a prefix of the
  // right one, and the right one under another name. The rest never yield a usable pair: an absent
  // or empty field, a non-text password, unparseable JSON, or a content type that is neither form
  // nor JSON.
  const Case cases[] = {
      {kForm, "username=qorlu&password=wrong", "incorrect Username or Password"},
      {kForm, "username=qorlu&password=s3cre", "incorrect Username or Password"},
      {kForm, "username=admin&password=s3cret", "incorrect Username or Password"},
      {kForm, "username=qorlu", "missing Username or Password"},
      {kForm, "username=&password=s3cret", "missing Username or Password"},
      {kJson, R"({"username":"qorlu","password":1})", "missing Username or Password"},
      {kJson, "not json", "missing Username or Password"},
      {"text/plain", "username=qorlu&password=s3cret", "missing Username or Password"},
  };
  for (const auto& c : cases) {
    const auto r = login(c.contentType, c.body);
    EXPECT_EQ(r.status, 401) << c.body;
    EXPECT_EQ(r.body, codeMessage(401, c.message)) << c.body;
    EXPECT_EQ(r.headers.Get("WWW-Authenticate"), "JWT realm=app zone");
    // No failure sets a cookie, and every failure carries the realm challenge.
    EXPECT_TRUE(r.headers.All("Set-Cookie").empty());
  }
}

TEST_F(JwtMiddlewareTest, TenFailedLoginsFromOneAddressCloseTheLoginForAMinute) {
  // kMaxFailures failures from the default address close the login for that address.
  for (int i = 0; i < LoginThrottle::kMaxFailures; ++i) {
    EXPECT_EQ(login(kForm, "username=qorlu&password=wrong").status, 401) << i;
  }
  // Twenty seconds into the closed minute, Retry-After is 60 - 20 = 40, and even the right
  // password gets 429 without being checked.
  clock_->Advance(20);
  for (const char* body : {"username=qorlu&password=wrong", "username=qorlu&password=s3cret"}) {
    const auto r = login(kForm, body);
    EXPECT_EQ(r.status, 429) << body;
    EXPECT_EQ(r.headers.Get("Retry-After"), "40");
  }
  // A request from another remote address still logs in, so failures are counted per address.
  auto other = Req("POST", "/auth/login", {{"Content-Type", kForm}}, "username=qorlu&password=s3cret");
  other.remoteAddr = "10.0.0.2";
  EXPECT_EQ(app().Handle(std::move(other)).status, 302);
  // At 20 + 40 = 60 seconds the closure has ended, and the right password succeeds again.
  clock_->Advance(40);
  EXPECT_EQ(login(kForm, "username=qorlu&password=s3cret").status, 302);
}

TEST_F(JwtMiddlewareTest, AJsonLoginNestedTooDeeplyAnswers400) {
  // 65 nested arrays exceed the parser's depth limit and answer 400. 64 still parse, then fail as
  // a body without the two fields, hence 401.
  const std::string deep = std::string(65, '[') + std::string(65, ']');
  const auto r = login(kJson, deep);
  EXPECT_EQ(r.status, 400);
  EXPECT_EQ(login(kJson, std::string(64, '[') + std::string(64, ']')).status, 401);
}

TEST_F(JwtMiddlewareTest, ThePasswordIsReadAtEveryAttemptThatNamesTheLogin) {
  // The engine is built first, so the change below happens after initialisation and shows the
  // password is not kept from startup.
  app();
  env_.Os->Env["ADMIN_PASSWORD"] = "changed";
  EXPECT_EQ(login(kForm, "username=qorlu&password=changed").status, 302);
  env_.Os->Env.erase("ADMIN_PASSWORD");
  // With the variable gone, a wrong user name is still a plain 401, because the password is only
  // read when the name matches the login.
  EXPECT_EQ(login(kForm, "username=other&password=changed").status, 401);
  ::testing::internal::CaptureStderr();
  // The right name with no configured password is a server failure, 500. Standard error is
  // captured to keep its log out of the test output.
  EXPECT_EQ(login(kForm, "username=qorlu&password=changed").status, 500);
  ::testing::internal::GetCapturedStderr();
}

TEST_F(JwtMiddlewareTest, AProtectedRequestWithoutTokenIsRedirectedOrAnsweredInJson) {
  const auto page = app().Handle(Req("GET", "/app/page"));
  EXPECT_EQ(page.status, 302);
  EXPECT_EQ(page.headers.Get("Location"), kLoginPage);
  EXPECT_EQ(page.headers.Get("WWW-Authenticate"), "JWT realm=app zone");
  // With a JSON content type, the same missing token answers 401 in JSON. The message names the
  // cookie, the last place looked.
  const auto api = app().Handle(Req("GET", "/app/page", {{"Content-Type", kJson}}));
  EXPECT_EQ(api.status, 401);
  EXPECT_EQ(api.body, codeMessage(401, "cookie token is empty"));
  // Whatever the failure, a request without Content-Type is sent to the login page.
  const auto expired = sign({{"id", "qorlu"}, {"exp", kNow}});
  const auto stale = app().Handle(Req("GET", "/app/page", {{"Cookie", "jwt=" + expired}}));
  EXPECT_EQ(stale.status, 302);
  EXPECT_EQ(stale.headers.Get("Location"), kLoginPage);
}

TEST_F(JwtMiddlewareTest, TheTokenCheckLooksUpAndVerifiesInOrder) {
  struct Case {
    std::string name, target;
    std::vector<std::pair<std::string, std::string>> headers;
    int status;
    std::string body;
  };
  const std::string good = validToken();
  const std::string ok = "qorlu/qorlu";
  // A Bearer token in Authorization is final even when invalid. Another scheme, or a lower-case
  // bearer, is skipped and the search goes on; the query and the cookie under its configured name
  // are also read. After that, exp equal to now is expired, a missing exp is 400, and a valid
  // token for another identity is 403.
  const Case cases[] = {
      {"cookie", "/app/page", {{"Cookie", "jwt=" + good}}, 200, ok},
      {"query", "/app/page?token=" + good, {}, 200, ok},
      {"header", "/app/page", {{"Authorization", "Bearer " + good}}, 200, ok},
      {"bad header beats good cookie",
       "/app/page",
       {{"Authorization", "Bearer nope"}, {"Cookie", "jwt=" + good}},
       401,
       codeMessage(401, "token contains an invalid number of segments")},
      {"other scheme is skipped",
       "/app/page",
       {{"Authorization", "Basic cXJsdTpz"}, {"Cookie", "jwt=" + good}},
       200,
       ok},
      {"scheme is case-sensitive",
       "/app/page",
       {{"Authorization", "bearer " + good}},
       401,
       codeMessage(401, "cookie token is empty")},
      {"other cookie name",
       "/app/page",
       {{"Cookie", "token=" + good}},
       401,
       codeMessage(401, "cookie token is empty")},
      {"expiry second",
       "/app/page?token=" + sign({{"id", "qorlu"}, {"exp", kNow}}),
       {},
       401,
       codeMessage(401, "Token is expired")},
      {"other key",
       "/app/page?token=" + sign({{"id", "qorlu"}, {"exp", kNow + 9}}, "other"),
       {},
       401,
       codeMessage(401, "signature is invalid")},
      {"no exp",
       "/app/page?token=" + sign({{"id", "qorlu"}}),
       {},
       400,
       codeMessage(400, "missing exp field")},
      {"other identity",
       "/app/page?token=" + sign({{"id", "someone"}, {"exp", kNow + 9}}),
       {},
       403,
       codeMessage(403, "you don't have permission to access this resource")},
  };
  for (const auto& c : cases) {
    // The JSON content type makes every failure answer with a status and a JSON body instead of a
    // redirect.
    auto request = Req("GET", c.target, {{"Content-Type", kJson}});
    for (const auto& [name, value] : c.headers) request.headers.Add(name, value);
    const auto r = app().Handle(std::move(request));
    EXPECT_EQ(r.status, c.status) << c.name;
    EXPECT_EQ(r.body, c.body) << c.name;
  }
}

TEST_F(JwtMiddlewareTest, RefreshIssuesANewTokenWithinTheWindow) {
  // Issued at kNow and expired since kNow + 10; the refresh comes 11 hours later.
  const std::string old = sign({{"id", "qorlu"}, {"exp", kNow + 10}, {"orig_iat", kNow}});
  // Eleven hours after kNow: past the token's exp, but inside the 12-hour refresh window counted
  // from orig_iat.
  clock_->Set(tempo::Instant::FromUnix(kNow + 11 * 3600, 0, 3600));
  const auto r = app().Handle(Req("GET", "/auth/refresh_token", {{"Cookie", "jwt=" + old}}));
  ASSERT_EQ(r.status, 200) << r.body;
  const auto body = nlohmann::json::parse(r.body);
  // Checks the raw text, because parsed JSON would hide the order of the keys.
  EXPECT_EQ(r.body.rfind(R"({"code":200,"expire":")", 0), 0u) << "keys in order";
  EXPECT_EQ(body["expire"], "2027-01-16T08:00:00+01:00");
  const std::string fresh = body["token"];
  const std::int64_t now = kNow + 11 * 3600;
  // The new token restarts both exp and orig_iat at the refresh time, so each refresh opens a new
  // window.
  EXPECT_EQ(JwtCodec("jwt-key").Verify(fresh, now).Claims,
            (nlohmann::json{{"id", "qorlu"}, {"exp", now + 43200}, {"orig_iat", now}}));
  EXPECT_EQ(r.headers.Get("Set-Cookie"),
            "jwt=" + fresh + "; Path=/; Max-Age=43200; HttpOnly; SameSite=Lax");
}

TEST_F(JwtMiddlewareTest, RefreshRefusesOutsideTheWindowAndBadTokens) {
  const std::string old = validToken();
  const auto refresh = [&](const std::string& token) {
    return app().Handle(
        Req("GET", "/auth/refresh_token?token=" + token, {{"Content-Type", kJson}}));
  };
  // Exactly 12 hours after orig_iat is still inside the window, although the token's own exp, kNow
  // + 100, passed long before. One second later the window is closed.
  clock_->Advance(12 * 3600);
  EXPECT_EQ(refresh(old).status, 200);
  clock_->Advance(1);
  EXPECT_EQ(refresh(old).body, codeMessage(401, "token is expired"));
  // Signed with another key: the refresh reports the bad signature, not the long-passed exp of 1.
  EXPECT_EQ(refresh(sign({{"id", "qorlu"}, {"exp", 1}, {"orig_iat", kNow}}, "x")).body,
            codeMessage(401, "signature is invalid"));
  EXPECT_EQ(refresh("").body, codeMessage(401, "cookie token is empty"));
  ::testing::internal::CaptureStderr();
  // A verified token without orig_iat is a server failure, 500.
  EXPECT_EQ(refresh(sign({{"id", "qorlu"}, {"exp", kNow + 99999}})).status, 500);
  ::testing::internal::GetCapturedStderr();
}

TEST_F(JwtMiddlewareTest, LogoutClearsTheCookieWithoutAToken) {
  const auto r = app().Handle(Req("GET", "/auth/logout"));
  // No token is needed. The cookie is overwritten empty with Max-Age=0, and the client is sent to
  // /app.
  EXPECT_EQ(r.status, 302);
  EXPECT_EQ(r.headers.Get("Location"), "/app");
  EXPECT_EQ(r.headers.Get("Set-Cookie"), "jwt=; Path=/; Max-Age=0; HttpOnly; SameSite=Lax");
}

TEST_F(JwtMiddlewareTest, TheCookieNameIsWrittenAndReadAlike) {
  // An empty JWT_COOKIE_NAME falls back to jwt. Each pass checks that the name login writes is the
  // one the token check reads.
  for (const auto& [setting, name] :
       std::vector<std::pair<std::string, std::string>>{{"tok", "tok"}, {"", "jwt"}}) {
    // Dropping the engine makes app() build a new middleware, which reads the changed setting.
    engine_.reset();
    env_.Os->Env["JWT_COOKIE_NAME"] = setting;
    const auto r = login(kForm, "username=qorlu&password=s3cret");
    const auto token = CookieValue(r.headers.Get("Set-Cookie"), name);
    ASSERT_TRUE(token.has_value()) << setting;
    const auto page = app().Handle(Req("GET", "/app/page", {{"Cookie", name + "=" + *token}}));
    EXPECT_EQ(page.status, 200) << setting;
  }
}

TEST_F(JwtMiddlewareTest, AVerifiedTokenWithoutATextIdentityIsRefusedLikeAnyBadToken) {
  // A number, null, array or object id still verifies but is refused as malformed with 401, not as
  // a wrong identity with 403.
  for (const nlohmann::json& id : {nlohmann::json(7), nlohmann::json(nullptr),
                                   nlohmann::json::array({"qorlu"}), nlohmann::json::object()}) {
    const auto token = sign({{"id", id}, {"exp", kNow + 9}});
    const auto r =
        app().Handle(Req("GET", "/app/page?token=" + token, {{"Content-Type", kJson}}));
    EXPECT_EQ(r.status, 401) << id;
    EXPECT_EQ(r.body, codeMessage(401, "token is malformed: id is not a text")) << id;
  }
  // Without Content-Type, a token with no id is redirected to the login page like any other bad
  // token.
  const auto page = app().Handle(Req("GET", "/app/page?token=" + sign({{"exp", kNow + 9}})));
  EXPECT_EQ(page.status, 302);
  EXPECT_EQ(page.headers.Get("Location"), kLoginPage);
}

// A state-changing request that carries the token only in its cookie is refused when a page of
// another origin sent it; the handler never runs. The header and the query token are never
// refused: only a client that holds the token can send them.
TEST_F(JwtMiddlewareTest, CookieRequestsFromAnotherOriginAreRefusedBeforeTheHandler) {
  // Counts handler runs, so the test can show that a refused request stops before the handler.
  int handled = 0;
  app();
  // A second /app group, with its own Act layer, adds a write route to the engine that is already
  // built.
  auto group = engine_->Group("/app");
  group.Use(jwt_.Act());
  group.POST("/write", [&handled](engine::Context& c) {
    ++handled;
    c.String(200, "written");
  });
  struct Case {
    std::string name, method, target;
    std::vector<std::pair<std::string, std::string>> headers;
    int status;
  };
  const std::string cookie = "jwt=" + validToken();
  // Matches the Host header that every request below sends.
  const std::string own = "http://app.example:8032";
  const std::string evil = "http://evil.example";
  const std::string refused = codeMessage(403, "requests from another origin are refused");
  const Case cases[] = {
      {"own origin", "POST", "/app/write", {{"Cookie", cookie}, {"Origin", own}}, 200},
      {"other origin", "POST", "/app/write", {{"Cookie", cookie}, {"Origin", evil}}, 403},
      {"opaque origin", "POST", "/app/write", {{"Cookie", cookie}, {"Origin", "null"}}, 403},
      {"own referer", "POST", "/app/write", {{"Cookie", cookie}, {"Referer", own + "/app/x"}}, 200},
      {"other referer", "POST", "/app/write", {{"Cookie", cookie}, {"Referer", evil + "/"}}, 403},
      {"origin before referer",
       "POST",
       "/app/write",
       {{"Cookie", cookie}, {"Origin", evil}, {"Referer", own + "/"}},
       403},
      {"neither header", "POST", "/app/write", {{"Cookie", cookie}}, 200},
      {"bearer from elsewhere",
       "POST",
       "/app/write",
       {{"Authorization", "Bearer " + validToken()}, {"Origin", evil}},
       200},
      {"query token from elsewhere", "POST", "/app/write?token=" + validToken(),
       {{"Origin", evil}}, 200},
      {"a read from elsewhere", "GET", "/app/page", {{"Cookie", cookie}, {"Origin", evil}}, 200},
  };
  for (const auto& c : cases) {
    handled = 0;
    auto request = Req(c.method, c.target, {{"Content-Type", kForm}, {"Host", "app.example:8032"}});
    for (const auto& [name, value] : c.headers) request.headers.Add(name, value);
    const auto r = app().Handle(std::move(request));
    EXPECT_EQ(r.status, c.status) << c.name;
    // Only a successful POST reaches the write handler. The GET case runs the page handler, which
    // this counter does not see.
    EXPECT_EQ(handled, c.status == 200 && c.method == "POST" ? 1 : 0) << c.name;
    if (c.status == 403) {
      EXPECT_EQ(r.body, refused) << c.name;
      EXPECT_EQ(r.headers.Get("Content-Type"), "application/json; charset=utf-8") << c.name;
    }
  }
}

// The build fails, rather than a test, when reflect::FieldListIsComplete rejects JwtMiddleware.
static_assert(reflect::FieldListIsComplete<JwtMiddleware>());

// Act and LoginRoute raise until Initialize has succeeded. Initialize raises on an absent or empty
// JWT_SECRET_KEY, and a second successful setup raises too.
TEST(JwtMiddleware, InitialisationIsCheckedAndHappensOnce) {
  testing::Env env;
  JwtMiddleware jwt{.Config = env.Config, .Data = {}};
  const auto raises = [](auto&& call, const std::string& text) {
    try {
      call();
      ADD_FAILURE() << "no failure raised, expected " << text;
    } catch (const fault::Raised& raised) {
      EXPECT_NE(raised.Text().find(text), std::string::npos) << raised.Text();
    }
  };
  raises([&] { jwt.Act(); }, "JwtMiddleware has not been initialized");
  raises([&] { jwt.LoginRoute(); }, "JwtMiddleware has not been initialized");
  raises([&] { jwt.Initialize(ctx::Background()); }, "env variable key not exist");
  // An empty key raises a different text than an absent one.
  env.Os->Env["JWT_SECRET_KEY"] = "";
  raises([&] { jwt.Initialize(ctx::Background()); }, "JWT_SECRET_KEY environment variable not set");
  env.Os->Env["JWT_SECRET_KEY"] = "k";
  // The failed attempts above left the middleware uninitialised, so this one succeeds.
  jwt.Initialize(ctx::Background());
  EXPECT_TRUE(jwt.Act());
  raises([&] { jwt.Initialize(ctx::Background()); }, "JwtMiddleware has already been initialized");
}

}  // namespace
}  // namespace middlewares
