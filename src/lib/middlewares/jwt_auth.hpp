#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/tempo/instant.hpp"
#include "src/lib/engine/context.hpp"
#include "src/lib/middlewares/jwt_codec.hpp"
#include "src/lib/middlewares/jwt_settings.hpp"
#include "src/lib/middlewares/login.hpp"
#include "src/lib/middlewares/login_throttle.hpp"
#include "src/lib/middlewares/user.hpp"

namespace middlewares {

// The configured token login: the token check of protected groups and the login, logout and
// refresh endpoints, with every answer they give. Built once at start-up and only read after.
class JwtAuth {
 public:
  // The one login name of the system.
  static constexpr std::string_view kAdminLogin = "qorlu";

  // Raises when the settings cannot work (no signing key, no clock, no password source).
  explicit JwtAuth(JwtSettings settings);

  const JwtSettings& Settings() const { return settings_; }

  // A request that carries its token in the cookie and changes state from a page of another
  // origin (FromAnotherOrigin) is refused with 403 before anything else looks at it: the
  // browser sends the cookie by itself, the header and the query token only a client that
  // holds the token.
  void Check(engine::Context& c) const;
  // After LoginThrottle::kMaxFailures failed logins from one client address within a minute,
  // that address is answered 429 with Retry-After until the minute has passed.
  void LoginHandler(engine::Context& c) const;
  void LogoutHandler(engine::Context& c) const;
  void RefreshHandler(engine::Context& c) const;

 private:
  struct Failure {
    int Status = 401;
    std::string Message = "";
  };

  // Where a token was found; only a cookie is sent by the browser on its own.
  enum class TokenSource { Header, Query, Cookie };
  struct FoundToken {
    std::string Token;
    TokenSource Source = TokenSource::Header;
  };

  tempo::Instant now() const;
  // The token from the Authorization header, the "token" query value or the token cookie,
  // whichever yields one first; a header token is used even when it turns out invalid.
  std::optional<FoundToken> lookupToken(const engine::Context& c) const;
  std::optional<Login> bindLogin(const engine::Context& c) const;
  std::optional<User> authenticate(const engine::Context& c, const Login& login) const;
  // A token over claims with fresh "exp" and "orig_iat", and its expiry.
  std::optional<std::string> issue(nlohmann::json claims, const tempo::Instant& expire,
                                   const tempo::Instant& issuedAt) const;
  void writeCookie(engine::Context& c, std::string_view token, int maxAge) const;
  void unauthorized(engine::Context& c, const Failure& failure) const;

  JwtSettings settings_;
  JwtCodec codec_;
  // Failed logins per client address; shared by every copy of this login.
  std::shared_ptr<LoginThrottle> throttle_ = std::make_shared<LoginThrottle>();
};

}  // namespace middlewares
