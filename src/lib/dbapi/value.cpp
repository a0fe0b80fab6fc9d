/*
 * Renders a bound Value as text for debug lines by visiting whichever alternative it holds.
 */
#include "src/lib/dbapi/value.hpp"

#include <charconv>

#include "base/tempo/layouts.hpp"

namespace dbapi {
namespace {

struct Texter {
  // The monostate and an invalid NullString both print as NULL.
  std::string operator()(std::monostate) const { return "NULL"; }
  std::string operator()(std::int64_t v) const { return std::to_string(v); }
  std::string operator()(double v) const {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    // to_chars writes the shortest form that reads back to the same value, for example 0.1 as
    // "0.1". If the buffer is too small, the result is empty.
    return ec == std::errc() ? std::string(buf, end) : std::string();
  }
  std::string operator()(bool v) const { return v ? "true" : "false"; }
  std::string operator()(const std::string& v) const { return v; }
  // Blob bytes are written as they are, without any escaping.
  std::string operator()(const Blob& v) const { return v.Bytes; }
  std::string operator()(const tempo::Instant& v) const { return tempo::FormatSql(v); }
  std::string operator()(const NullString& v) const { return v.Valid ? v.String : "NULL"; }
};

}  // namespace

std::string DebugText(const Value& v) {
  return std::visit(Texter{}, v);
}

}  // namespace dbapi
