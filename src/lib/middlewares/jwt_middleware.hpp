#pragma once

#include <memory>
#include <string>

#include "src/lib/config/config.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/engine/handler_func.hpp"
#include "src/lib/middlewares/jwt_auth.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/time/time.hpp"

namespace middlewares {

// The token login of the single administrator. Initialize builds the configured JwtAuth once at
// start-up; Act hands out the token check for the protected groups and the three route handlers
// serve "/auth/login", "/auth/logout" and "/auth/refresh_token".
class JwtMiddleware {
 public:
  struct DataT {
    std::shared_ptr<const JwtAuth> Middleware = nullptr;
    // The clock of token times; the real clock when left empty.
    std::shared_ptr<const clocks::Time> Clock = nullptr;
  };

  std::shared_ptr<config::Config> Config = nullptr;
  DataT Data = {};

  void Initialize(const ctx::Context& context);
  engine::HandlerFunc Act() const;
  engine::HandlerFunc LoginRoute() const;
  engine::HandlerFunc LogoutRoute() const;
  engine::HandlerFunc RefreshRoute() const;

  void checkInitialization() const;
  std::shared_ptr<const JwtAuth> getMiddleware() const;
  std::shared_ptr<const JwtAuth> middleware(const ctx::Context& context) const;
  // JWT_COOKIE_NAME, or "jwt" when it is unset or empty.
  std::string getCookieName(const ctx::Context& context) const;
  std::string getSecretKeyFromEnv() const;
  std::string getPasswordFromEnvValue(const ctx::Context& context) const;

  TAVORO_FIELDS(Config, Data)
};

}  // namespace middlewares
