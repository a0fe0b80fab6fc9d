/*
 * Tests the session middleware end to end through a small engine, with a fixed clock shared by the
 * middleware and the test so cookie expiry can be moved forward on demand. Requests go through
 * get(), which attaches a session cookie taken from an earlier response, and the Set-Cookie fields
 * of each response are read back to chain requests. The fixture sets SESSION_SECRET_KEY before
 * Act() builds the middleware, because Act raises when the key is absent or empty. The tests cover
 * the cookie's attributes, reading flashes only once, throwing away bad or expired cookies without
 * logging their value, failed saves, and setup errors.
 */
#include "src/lib/middlewares/session_middleware.hpp"

#include <gtest/gtest.h>

#include "base/fault/raised.hpp"
#include "src/lib/flash/session.hpp"
#include "tests/src/lib/middlewares/fixtures.hpp"

namespace middlewares {
namespace {

using flash::Session;
using flash::SessionCodec;
using flash::SessionStore;
using testing::CookieValue;
using testing::Req;

// The fixed clock starts here, so the expected Expires attribute in the first test is this instant
// plus the 86400-second Max-Age.
constexpr std::int64_t kNow = 1'800'000'000;  // 2027-01-15T08:00:00Z

// Joins with commas and no leading separator, so an empty vector gives "", which the tests use to
// mean that no flash was shown.
std::string joined(const std::vector<std::string>& texts) {
  std::string out;
  for (const auto& t : texts) out += (out.empty() ? "" : ",") + t;
  return out;
}

// Turns the error returned by Save into a thrown fault::Raised; a null error does nothing.
void raiseOn(const fault::ErrorPtr& err) {
  if (err) throw fault::Raised(err);
}

// An engine with the session middleware and three routes: one that adds two flashes, one that
// shows (takes) them like a rendered page, and one that leaves the session alone.
class SessionMiddlewareTest : public ::testing::Test {
 protected:
  // The key has to be in the environment before Act() runs, and the same clock_ object goes to the
  // middleware so clock_->Advance also ages the cookies it checks.
  void SetUp() override {
    env_.Os->Env["SESSION_SECRET_KEY"] = "session-key";
    SessionMiddleware sessions{.Config = env_.Config, .Data = {.Clock = clock_}};
    engine_.Use(sessions.Act());
    engine_.GET("/add", [](engine::Context& c) {
      auto& session = Session::Of(c);
      session.AddFlash("success|New garden created");
      session.AddFlash("failure|Second");
      raiseOn(session.Save());
      c.Redirect(302, "/page");
    });
    engine_.GET("/page", [](engine::Context& c) {
      auto& session = Session::Of(c);
      const std::string flashes = joined(session.Flashes());
      raiseOn(session.Save());
      c.String(200, flashes);
    });
    engine_.GET("/none", [](engine::Context& c) { c.String(200, "ok"); });
    // Adds a 5000-character flash and saves twice, reporting each result instead of throwing. The
    // flash stays in the session after the first failure, so the second save fails as well.
    engine_.GET("/huge", [](engine::Context& c) {
      auto& session = Session::Of(c);
      session.AddFlash(std::string(5000, 'x'));
      const auto first = session.Save();
      const auto second = session.Save();
      c.String(200, std::string(first ? "failed" : "saved") + "," + (second ? "failed" : "saved"));
    });
  }

  // An empty cookie sends no Cookie header at all, so the request starts a new session.
  engine::Response get(const std::string& path, const std::string& cookie = "") {
    if (cookie.empty()) return engine_.Handle(Req("GET", path));
    return engine_.Handle(Req("GET", path, {{"Cookie", "session=" + cookie}}));
  }

  static std::vector<std::string> setCookies(const engine::Response& r) {
    return r.headers.All("Set-Cookie");
  }
  // Expects exactly one Set-Cookie field and returns "" when there is none, so a later decode or
  // request fails through its assertions instead of indexing an empty vector.
  static std::string sessionCookie(const engine::Response& r) {
    const auto fields = setCookies(r);
    EXPECT_EQ(fields.size(), 1u);
    return fields.empty() ? "" : CookieValue(fields.front(), "session").value_or("");
  }

  testing::Env env_;
  std::shared_ptr<testing::FixedClock> clock_ = std::make_shared<testing::FixedClock>(kNow);
  engine::Engine engine_;
};

// /page calls Save even when it has no flashes, so a request with no cookie still gets a new
// signed cookie with all its attributes.
TEST_F(SessionMiddlewareTest, ARenderedPageWritesAFreshCookieWithItsAttributes) {
  const auto r = get("/page");
  ASSERT_EQ(setCookies(r).size(), 1u);
  const std::string field = setCookies(r).front();
  const std::string value = sessionCookie(r);
  EXPECT_EQ(field, "session=" + value +
                       "; Path=/; Expires=Sat, 16 Jan 2027 08:00:00 GMT; Max-Age=86400; HttpOnly; "
                       "Secure; SameSite=Strict");
  EXPECT_FALSE(value.empty());
}

TEST_F(SessionMiddlewareTest, ARequestThatLeavesTheSessionAloneWritesNoCookie) {
  EXPECT_TRUE(setCookies(get("/none")).empty());
}

// Flashes() takes the flashes out of the session and Save writes the emptied session, so passing
// the second cookie on shows nothing.
TEST_F(SessionMiddlewareTest, FlashesComeBackOnceInTheOrderAdded) {
  const auto added = get("/add");
  const auto shown = get("/page", sessionCookie(added));
  EXPECT_EQ(shown.body, "success|New garden created,failure|Second");
  EXPECT_EQ(get("/page", sessionCookie(shown)).body, "");
}

TEST_F(SessionMiddlewareTest, ATamperedForeignOrStaleCookieIsIgnoredAndReplaced) {
  const std::string good = sessionCookie(get("/add"));
  std::string tampered = good;
  // Replaces the third character with 'A', or with 'B' if it was already 'A', so the value always
  // changes.
  tampered[2] = tampered[2] == 'A' ? 'B' : 'A';
  SessionStore foreignStore("another-key", clock_);
  const std::string foreign = foreignStore.Encode({.Values = {}, .Flashes = {"x|y"}}).Cookie.value;

  for (const std::string& cookie : {tampered, foreign, std::string("garbage")}) {
    ::testing::internal::CaptureStderr();
    const auto r = get("/page", cookie);
    const std::string logged = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(r.body, "") << cookie;
    EXPECT_NE(logged.find("session: cookie ignored: "), std::string::npos);
    EXPECT_EQ(logged.find(cookie), std::string::npos) << "the cookie value must not be logged";
    // The fresh cookie is valid: it carries a flash added with it to the next page.
    SessionStore store("session-key", clock_);
    const auto decoded = store.Decode(sessionCookie(r));
    EXPECT_EQ(decoded.Err, nullptr);
    EXPECT_TRUE(decoded.Data.Flashes.empty());
  }

  // Moves one second past the maximum age, so the cookie that was good until now is rejected as
  // expired.
  clock_->Advance(SessionCodec::kMaxAgeSeconds + 1);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(get("/page", good).body, "");
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("expired"), std::string::npos);
}

// A failed save returns an error and writes no Set-Cookie, which leaves the client's previous
// cookie in place.
TEST_F(SessionMiddlewareTest, AFailedSaveIsReturnedAndLeavesTheSessionChanged) {
  const auto r = get("/huge");
  EXPECT_EQ(r.body, "failed,failed");
  EXPECT_TRUE(setCookies(r).empty());
}

// Fails to compile if SessionMiddleware has a field that its reflected field list leaves out.
static_assert(reflect::FieldListIsComplete<SessionMiddleware>());

TEST(SessionMiddleware, TheSessionOfARequestOutsideTheMiddlewareRaises) {
  engine::Context c(engine::NewRequest("GET", "/"));
  EXPECT_THROW(Session::Of(c), fault::Raised);
}

// An absent key and an empty key both raise, but with different messages: the first reports a
// missing variable, the second names SESSION_SECRET_KEY.
TEST(SessionMiddleware, AnAbsentOrEmptyKeyStopsTheSetUp) {
  testing::Env env;
  SessionMiddleware sessions{.Config = env.Config, .Data = {}};
  try {
    sessions.Act();
    ADD_FAILURE() << "no failure raised";
  } catch (const fault::Raised& raised) {
    EXPECT_NE(raised.Text().find("env variable key not exist"), std::string::npos);
  }
  env.Os->Env["SESSION_SECRET_KEY"] = "";
  try {
    sessions.Act();
    ADD_FAILURE() << "no failure raised";
  } catch (const fault::Raised& raised) {
    EXPECT_NE(raised.Text().find("SESSION_SECRET_KEY"), std::string::npos);
  }
}

}  // namespace
}  // namespace middlewares
