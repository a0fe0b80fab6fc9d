#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "src/lib/engine/cookie_spec.hpp"
#include "src/lib/flash/session_codec.hpp"
#include "src/lib/time/time.hpp"

namespace flash {

// The cookie store of the sessions: how the "session" cookie is signed, checked and written.
// Built once when the engine is set up and only read afterwards.
class SessionStore {
 public:
  static constexpr std::string_view kCookieName = "session";
  static constexpr int kCookieMaxAge = 86400;

  // Raises when the key is empty or the clock missing: an unsigned session is never wanted.
  SessionStore(std::string key, std::shared_ptr<const clocks::Time> clock);

  SessionCodec::Decoded Decode(std::string_view value) const;
  // The "Set-Cookie" record for data, or the encoding failure.
  struct Saved {
    engine::CookieSpec Cookie = {};
    fault::ErrorPtr Err = nullptr;
  };
  Saved Encode(const SessionData& data) const;

 private:
  std::shared_ptr<const clocks::Time> clock_;
  SessionCodec codec_;
};

}  // namespace flash
