#include "src/lib/middlewares/jwt_middleware.hpp"

#include <utility>

#include "src/lib/error/error.hpp"
#include "src/lib/time/time_ipl.hpp"

namespace middlewares {

namespace {

constexpr const char* kDefaultCookieName = "jwt";

// A handler that runs one operation of the shared JwtAuth.
engine::HandlerFunc bind(std::shared_ptr<const JwtAuth> auth,
                         void (JwtAuth::*operation)(engine::Context&) const) {
  return [auth = std::move(auth), operation](engine::Context& c) { ((*auth).*operation)(c); };
}

// Read anew at every login that names the built-in user, so a changed password needs no restart.
std::string readPassword(const config::Config& config, const ctx::Context& context) {
  return config.MustGetEnvValue(context, "ADMIN_PASSWORD");
}

}  // namespace

void JwtMiddleware::Initialize(const ctx::Context& context) {
  if (Data.Middleware) erro::P(erro::N("JwtMiddleware has already been initialized"));
  Data.Middleware = middleware(context);
}

void JwtMiddleware::checkInitialization() const {
  if (!Data.Middleware) erro::P(erro::N("JwtMiddleware has not been initialized"));
}

std::shared_ptr<const JwtAuth> JwtMiddleware::getMiddleware() const {
  checkInitialization();
  return Data.Middleware;
}

engine::HandlerFunc JwtMiddleware::Act() const {
  return bind(getMiddleware(), &JwtAuth::Check);
}

engine::HandlerFunc JwtMiddleware::LoginRoute() const {
  return bind(getMiddleware(), &JwtAuth::LoginHandler);
}

engine::HandlerFunc JwtMiddleware::LogoutRoute() const {
  return bind(getMiddleware(), &JwtAuth::LogoutHandler);
}

engine::HandlerFunc JwtMiddleware::RefreshRoute() const {
  return bind(getMiddleware(), &JwtAuth::RefreshHandler);
}

std::shared_ptr<const JwtAuth> JwtMiddleware::middleware(const ctx::Context& context) const {
  JwtSettings settings;
  settings.Key = getSecretKeyFromEnv();
  // An empty name counts as unset for writing and for reading alike: a lookup under the empty
  // name would never find the cookie that the login has just written.
  settings.CookieName = getCookieName(context);
  settings.LookupCookieName = getCookieName(context);
  settings.Clock = Data.Clock ? Data.Clock : std::make_shared<const clocks::TimeIpl>();
  settings.Password = [config = Config](const ctx::Context& request) {
    return readPassword(*config, request);
  };
  return std::make_shared<const JwtAuth>(std::move(settings));
}

std::string JwtMiddleware::getCookieName(const ctx::Context& context) const {
  std::string name = Config->GetEnvValue(context, "JWT_COOKIE_NAME");
  return name.empty() ? kDefaultCookieName : name;
}

std::string JwtMiddleware::getSecretKeyFromEnv() const {
  std::string key = Config->MustGetEnvValue(ctx::Background(), "JWT_SECRET_KEY");
  if (key.empty()) erro::P(erro::N("JWT_SECRET_KEY environment variable not set"));
  return key;
}

std::string JwtMiddleware::getPasswordFromEnvValue(const ctx::Context& context) const {
  return readPassword(*Config, context);
}

}  // namespace middlewares
