/*
 * Signs, checks and writes the "session" cookie through a codec built with the fixed cookie name
 * and the constructor's key. Each Decode and Encode reads the clock, so the codec's age check and
 * the cookie's expiry use the current time.
 */
#include "src/lib/flash/session_store.hpp"

#include <chrono>
#include <utility>

#include "src/lib/error/error.hpp"

namespace flash {

SessionStore::SessionStore(std::string key, std::shared_ptr<const clocks::Time> clock)
    : clock_(std::move(clock)), codec_(key, std::string(kCookieName)) {
  // codec_ was built from a copy of key, so key is still intact for this check.
  if (key.empty()) erro::P(erro::N("SessionStore: the signing key is empty"));
  if (!clock_) erro::P(erro::N("SessionStore: no clock"));
}

SessionCodec::Decoded SessionStore::Decode(std::string_view value) const {
  return codec_.Decode(value, clock_->Now().Unix());
}

SessionStore::Saved SessionStore::Encode(const SessionData& data) const {
  // One clock reading serves both the stamp and the expiry, so the two agree.
  const tempo::Instant now = clock_->Now();
  auto encoded = codec_.Encode(data, now.Unix());
  if (encoded.Err) return {.Cookie = {}, .Err = std::move(encoded.Err)};
  engine::CookieSpec cookie;
  cookie.name = std::string(kCookieName);
  cookie.value = std::move(encoded.Value);
  cookie.path = "/";
  cookie.maxAge = kCookieMaxAge;
  // The expiry is the same moment maxAge gives: for now at 1000 it is 87400. The cookie lasts one
  // day, while the codec accepts a stamp for up to thirty days.
  cookie.expires =
      std::chrono::system_clock::time_point(std::chrono::seconds(now.Unix() + kCookieMaxAge));
  cookie.secure = true;
  cookie.httpOnly = true;
  cookie.sameSite = engine::SameSite::Strict;
  return {.Cookie = std::move(cookie), .Err = nullptr};
}

}  // namespace flash
