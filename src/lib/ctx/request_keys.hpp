#pragma once

#include <string_view>

// The keys under which the middlewares leave per-request values in the request's context. Every
// reader and writer names a key through these constants.
namespace ctx {

// The request's own id, a fresh UUID given by the uid middleware.
inline constexpr std::string_view kUidKey = "uid";
// The logged-in identity's uid, left by the token login.
inline constexpr std::string_view kIdentityUidKey = "identity_uid";
// The verified claims of the request's token.
inline constexpr std::string_view kJwtClaimsKey = "jwt_claims";
// The request's cookie session, left by the session middleware.
inline constexpr std::string_view kSessionKey = "tavoro.session";
// The instant the request started, when some layer noted it.
inline constexpr std::string_view kStartTimeKey = "start_time";

}  // namespace ctx
