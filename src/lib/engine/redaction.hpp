#pragma once

#include <string>
#include <string_view>

namespace engine {

// What diagnostics show in place of a secret value.
inline constexpr std::string_view kRedacted = "[REDACTED]";

// A form or query key whose value is a secret: its lower-cased name holds "password",
// "passwd", "secret", "token" or "jwt" ("new_password", "form[Password]", "access_token").
bool IsSecretKey(std::string_view key);
// A query key whose value is a secret: a password key, or "token" (a login token).
bool IsSecretQueryKey(std::string_view key);
// A header that carries credentials: its name contains "authorization", "cookie" or "api-key"
// (Proxy-Authorization, Set-Cookie, X-Api-Key).
bool IsSecretHeader(std::string_view name);

// The raw query with the value of every secret query key replaced; everything else as sent.
std::string RedactedQuery(std::string_view rawQuery);
// The path and, when there is a query, "?" and the redacted query.
std::string RedactedTarget(std::string_view path, std::string_view rawQuery);

}  // namespace engine
