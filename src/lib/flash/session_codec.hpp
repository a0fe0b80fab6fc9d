#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/fault/error_value.hpp"
#include "src/lib/flash/session_data.hpp"

namespace flash {

// Turns session data into a signed, URL-safe cookie value and back. The value is
// "<payload>.<unix seconds>.<mac>", payload and mac in URL-safe base64, the mac being
// HMAC-SHA-256 over the cookie name, the payload and the time stamp, so a value signed for one
// cookie cannot be replayed under another name. Values are signed, not encrypted.
class SessionCodec {
 public:
  // A value older than this many seconds is refused, whatever the browser kept.
  static constexpr std::int64_t kMaxAgeSeconds = 2592000;
  // The longest encoded value accepted or produced.
  static constexpr std::size_t kMaxLength = 4096;

  struct Encoded {
    std::string Value = "";
    fault::ErrorPtr Err = nullptr;
  };
  struct Decoded {
    SessionData Data = {};
    fault::ErrorPtr Err = nullptr;
  };

  SessionCodec(std::string key, std::string name);

  Encoded Encode(const SessionData& data, std::int64_t nowUnix) const;
  // Any failure (length, shape, signature, age, payload) gives empty data and an error that
  // names the failure; the caller treats every one of them as "no session".
  Decoded Decode(std::string_view value, std::int64_t nowUnix) const;

 private:
  std::string mac(std::string_view payload, std::string_view stamp) const;

  std::string key_;
  std::string name_;
};

}  // namespace flash
