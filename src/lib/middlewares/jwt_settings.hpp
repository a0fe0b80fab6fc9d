#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "src/lib/ctx/context.hpp"
#include "src/lib/time/time.hpp"

namespace middlewares {

// The settings of the token login: fixed values, the key and cookie names read from the
// environment, and the two things read at run time (the clock and the administrator password).
struct JwtSettings {
  std::string Realm = "app zone";
  std::string Key = "";
  std::int64_t TimeoutSeconds = 43200;
  std::int64_t MaxRefreshSeconds = 43200;
  std::string IdentityKey = "id";
  std::string TokenHeadName = "Bearer";
  // The cookie written at login and refresh, and the cookie the token lookup reads.
  std::string CookieName = "jwt";
  std::string LookupCookieName = "jwt";
  std::shared_ptr<const clocks::Time> Clock = nullptr;
  // Called only once a login names the built-in user, so the password is read at every attempt.
  std::function<std::string(const ctx::Context&)> Password = nullptr;
};

}  // namespace middlewares
