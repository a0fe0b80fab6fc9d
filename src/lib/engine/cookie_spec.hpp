#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace engine {

enum class SameSite { Unset, Lax, Strict, None };

// One "Set-Cookie" field to write. maxAge > 0 writes Max-Age=maxAge, maxAge < 0 writes
// Max-Age=0 (remove now), 0 writes none.
struct CookieSpec {
  std::string name = "";
  std::string value = "";
  std::string path = "";
  std::string domain = "";
  int maxAge = 0;
  std::optional<std::chrono::system_clock::time_point> expires = std::nullopt;
  bool secure = false;
  bool httpOnly = false;
  SameSite sameSite = SameSite::Unset;
};

}  // namespace engine
