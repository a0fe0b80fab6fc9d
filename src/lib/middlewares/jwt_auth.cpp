/*
 * Token login for the app. Check takes a token from the header, query or cookie, verifies it with
 * JwtCodec, stores the identity in the context and lets only the admin login through. LoginHandler
 * throttles by client address, binds credentials from JSON or a form, issues a signed token and
 * sets it as a cookie. RefreshHandler reissues a sound or expired token while its orig_iat is
 * within MaxRefreshSeconds, and LogoutHandler clears the cookie. Every refusal goes through
 * unauthorized, which redirects a request with no Content-Type to the login page and answers any
 * other with JSON.
 */
#include "src/lib/middlewares/jwt_auth.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <utility>

#include "src/lib/ctx/request_keys.hpp"
#include "src/lib/engine/media_type.hpp"
#include "src/lib/error/error.hpp"
#include "src/lib/jsoner/encode.hpp"
#include "src/lib/jsoner/json_writer.hpp"
#include "src/lib/middlewares/origin_guard.hpp"
#include "src/lib/signing/hmac_sha256.hpp"

namespace middlewares {

namespace {

constexpr std::string_view kFormContentType = "application/x-www-form-urlencoded";
constexpr std::string_view kJsonContentType = "application/json; charset=utf-8";
constexpr std::string_view kLoginPage = "/auth/app-login?message=unauthorized";
constexpr std::string_view kCrossOrigin = "requests from another origin are refused";

// {"code":...,"message":...}: the shape of every JSON answer here but the refresh's.
std::string codeMessage(int code, std::string_view message) {
  jsoner::JsonWriter out;
  out.Out() += R"({"code":)";
  out.Int(code);
  out.Out() += R"(,"message":)";
  out.String(message);
  out.Punct('}');
  return out.Take();
}

// {"code":200,"expire":...,"token":...}, written straight out: building a JSON document only to
// dump it cost the refresh a good part of its time.
std::string refreshedText(std::string_view expire, std::string_view token) {
  jsoner::JsonWriter out;
  // The fixed text with the four quotes around both values takes 35 characters, so 48 leaves room
  // for a few escapes without a reallocation.
  out.Out().reserve(48 + expire.size() + token.size());
  out.Out() += R"({"code":200,"expire":)";
  out.String(expire);
  out.Out() += R"(,"token":)";
  out.String(token);
  out.Punct('}');
  return out.Take();
}

std::optional<std::string> jsonString(const nlohmann::json& object, const char* key) {
  const auto found = object.find(key);
  // A missing key and a value that is not a text are both treated as absent.
  if (found == object.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

}  // namespace

JwtAuth::JwtAuth(JwtSettings settings) : settings_(std::move(settings)), codec_(settings_.Key) {
  // These checks at construction let the later calls use Clock and Password without testing them.
  if (settings_.Key.empty()) erro::P(erro::N("JwtAuth: the signing key is empty"));
  if (!settings_.Clock) erro::P(erro::N("JwtAuth: no clock"));
  if (!settings_.Password) erro::P(erro::N("JwtAuth: no password source"));
}

tempo::Instant JwtAuth::now() const {
  return settings_.Clock->Now();
}

std::optional<JwtAuth::FoundToken> JwtAuth::lookupToken(const engine::Context& c) const {
  const std::string header = c.GetHeader("Authorization");
  if (const auto blank = header.find(' '); blank != std::string::npos) {
    // The part before the first space must equal TokenHeadName exactly, and something must follow
    // the space: with the head name "Bearer", "Bearer abc" gives "abc", while "Bearer " falls
    // through to the query.
    if (header.compare(0, blank, settings_.TokenHeadName) == 0 && blank + 1 < header.size()) {
      return FoundToken{.Token = header.substr(blank + 1), .Source = TokenSource::Header};
    }
  }
  // An empty "token" query value counts as absent.
  if (std::string query = c.Query("token"); !query.empty()) {
    return FoundToken{.Token = std::move(query), .Source = TokenSource::Query};
  }
  if (auto cookie = c.Cookie(settings_.LookupCookieName); cookie && !cookie->empty()) {
    return FoundToken{.Token = std::move(*cookie), .Source = TokenSource::Cookie};
  }
  return std::nullopt;
}

void JwtAuth::Check(engine::Context& c) const {
  const auto found = lookupToken(c);
  if (!found) return unauthorized(c, {401, "cookie token is empty"});
  if (found->Source == TokenSource::Cookie && FromAnotherOrigin(c)) {
    c.Abort();
    return c.JSON(403, codeMessage(403, kCrossOrigin));
  }
  auto verified = codec_.Verify(found->Token, now().Unix());
  // The codec's own status and message go to the client, so a token without exp is answered 400
  // "missing exp field".
  if (!verified.Ok()) return unauthorized(c, {verified.Status, verified.Message});
  const auto id = jsonString(verified.Claims, settings_.IdentityKey.c_str());
  // A token that verifies but lacks the identity claim, or holds a value there that is not a text,
  // is refused.
  if (!id) return unauthorized(c, {401, "token is malformed: id is not a text"});
  // The identity and the claims are stored before the permission check, so a refused request still
  // carries them in its context.
  c.Set(std::string(ctx::kIdentityUidKey), *id);
  c.Set(settings_.IdentityKey, User{.Id = *id});
  c.Set(std::string(ctx::kJwtClaimsKey), std::move(verified.Claims));
  // Any identity other than kAdminLogin is refused with 403, even with a valid token.
  if (*id != kAdminLogin) {
    return unauthorized(c, {403, "you don't have permission to access this resource"});
  }
  c.Next();
}

std::optional<Login> JwtAuth::bindLogin(const engine::Context& c) const {
  Login login;
  // The media type decides how the body is read; any other type, or none, is read as a form.
  if (engine::MediaType(c.GetHeader("Content-Type")) == "application/json") {
    // With exceptions off, bad JSON gives a discarded value, which is not an object and so yields
    // nullopt.
    const auto body = nlohmann::json::parse(c.Body(), nullptr, false);
    if (!body.is_object()) return std::nullopt;
    login.Username = jsonString(body, "username").value_or("");
    login.Password = jsonString(body, "password").value_or("");
  } else {
    login.Username = c.PostForm("username");
    login.Password = c.PostForm("password");
  }
  // An empty or absent field means no login at all, which LoginHandler answers as missing
  // credentials.
  if (login.Username.empty() || login.Password.empty()) return std::nullopt;
  return login;
}

std::optional<User> JwtAuth::authenticate(const engine::Context& c, const Login& login) const {
  // Any user name other than kAdminLogin fails before the password is fetched.
  if (login.Username != kAdminLogin) return std::nullopt;
  // The password is compared in constant time so that its content cannot be probed by timing.
  if (!signing::ConstantTimeEquals(login.Password, settings_.Password(c))) return std::nullopt;
  return User{.Id = login.Username};
}

std::optional<std::string> JwtAuth::issue(nlohmann::json claims, const tempo::Instant& expire,
                                          const tempo::Instant& issuedAt) const {
  // exp and orig_iat overwrite any values the claims already hold, which lets a refresh reuse the
  // old claims.
  claims["exp"] = expire.Unix();
  claims["orig_iat"] = issuedAt.Unix();
  return codec_.Sign(claims);
}

// maxAge is in seconds; LogoutHandler passes -1 with an empty token to clear the cookie.
void JwtAuth::writeCookie(engine::Context& c, std::string_view token, int maxAge) const {
  // Lax: a link from another site still opens a page with the login, while the browser keeps
  // the cookie off the POSTs that other sites send.
  c.SetCookie(settings_.CookieName, token, maxAge, "/", "", false, true, engine::SameSite::Lax);
}

void JwtAuth::LoginHandler(engine::Context& c) const {
  const tempo::Instant issuedAt = now();
  // A throttled address is refused before its body is read, and that refusal is not counted as
  // another failure.
  if (const auto wait = throttle_->RetryAfter(c.ClientIP(), issuedAt.Unix())) {
    c.Header("Retry-After", std::to_string(*wait));
    c.Abort();
    return c.JSON(429, codeMessage(429, "too many failed logins"));
  }
  // The depth check runs before bindLogin parses the body, so a deeply nested JSON body is refused
  // with 400.
  if (engine::MediaType(c.GetHeader("Content-Type")) == "application/json" &&
      jsoner::TooDeep(c.Body())) {
    c.Abort();
    return c.JSON(400, codeMessage(400, "json: exceeded max depth"));
  }
  const auto login = bindLogin(c);
  // When no login is bound, authenticate is not called and user stays empty.
  const auto user = login ? authenticate(c, *login) : std::nullopt;
  if (!user) {
    // A missing login and a wrong one both count as a failure for this address.
    throttle_->Failed(c.ClientIP(), issuedAt.Unix());
    return unauthorized(c, {401, login ? "incorrect Username or Password"
                                       : "missing Username or Password"});
  }
  throttle_->Succeeded(c.ClientIP());
  // The claims hold only the identity, plus exp and orig_iat from issue; with TimeoutSeconds 3600,
  // exp is issuedAt plus 3600.
  const auto token = issue({{settings_.IdentityKey, user->Id}},
                           issuedAt.AddSeconds(settings_.TimeoutSeconds), issuedAt);
  if (!token) return unauthorized(c, {401, "failed to create JWT Token"});
  writeCookie(c, *token, static_cast<int>(settings_.TimeoutSeconds));
  // Only a Content-Type that equals the form type exactly gets the redirect; a form type with
  // parameters gets the JSON answer.
  if (c.GetHeader("Content-Type") == kFormContentType) return c.Redirect(302, "/app/");
  // The JSON answer carries the token in its message field.
  c.JSON(200, codeMessage(200, *token));
}

void JwtAuth::LogoutHandler(engine::Context& c) const {
  writeCookie(c, "", -1);
  c.Redirect(302, "/app");
}

void JwtAuth::RefreshHandler(engine::Context& c) const {
  const auto found = lookupToken(c);
  if (!found) return unauthorized(c, {401, "cookie token is empty"});
  const tempo::Instant issuedAt = now();
  auto verified = codec_.Verify(found->Token, issuedAt.Unix());
  // Only a token that is otherwise sound may be refreshed after it expired.
  if (verified.Fault != JwtFault::None && verified.Fault != JwtFault::Expired &&
      verified.Fault != JwtFault::MissingExp) {
    return unauthorized(c, {401, verified.Message});
  }
  const auto origIat = verified.Claims.find("orig_iat");
  if (origIat == verified.Claims.end() || !origIat->is_number()) {
    // A missing or non-numeric orig_iat goes to erro::P rather than to a 401 answer.
    erro::P(erro::N("the token's orig_iat claim is not a number"));
  }
  // A token issued before now minus MaxRefreshSeconds is refused: with now 10000 and 3600, an
  // orig_iat of 6000 fails and one of 6400 passes.
  const double oldest = static_cast<double>(issuedAt.Unix() - settings_.MaxRefreshSeconds);
  if (origIat->get<double>() < oldest) return unauthorized(c, {401, "token is expired"});
  const tempo::Instant expire = issuedAt.AddSeconds(settings_.TimeoutSeconds);
  // issue sets orig_iat to this refresh's time, so the next refresh window counts from now.
  const auto fresh = issue(std::move(verified.Claims), expire, issuedAt);
  if (!fresh) return unauthorized(c, {401, "failed to create JWT Token"});
  writeCookie(c, *fresh, static_cast<int>(settings_.TimeoutSeconds));
  // Handed over whole rather than copied into the answer.
  c.Data(200, kJsonContentType, refreshedText(expire.FormatRFC3339(), *fresh));
}

void JwtAuth::unauthorized(engine::Context& c, const Failure& failure) const {
  // The realm header is set on every refusal, the redirect included.
  c.Header("WWW-Authenticate", "JWT realm=" + settings_.Realm);
  c.Abort();
  // A request without a Content-Type is treated as a page and sent to the login page; any other
  // gets the JSON status and message.
  if (c.GetHeader("Content-Type").empty()) return c.Redirect(302, kLoginPage);
  c.JSON(failure.Status, codeMessage(failure.Status, failure.Message));
}

}  // namespace middlewares
