#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/tempo/instant.hpp"

namespace jsoner {

// The one JSON writer of the program: compact output, strings escaped so that the text is safe
// inside HTML ("<", ">", "&" as \u003c, \u003e, \u0026; U+2028 and U+2029 escaped; each byte of
// invalid UTF-8 as \ufffd), numbers in their shortest exact form. Structure (braces, commas) is
// laid out by the Codec templates; this class writes the scalars. Failing writes throw
// EncodeError.
class JsonWriter {
 public:
  std::string& Out() { return out_; }
  std::string Take() { return std::move(out_); }

  void Punct(char c) { out_ += c; }
  void Null() { out_ += "null"; }
  void Bool(bool b) { out_ += b ? "true" : "false"; }
  void Int(std::int64_t v);
  void Uint(std::uint64_t v);
  void Double(double v);
  void Float(float v);
  void String(std::string_view s);
  // RFC 3339 with the fraction up to nanoseconds, trailing zeros dropped; "Z" for UTC.
  void Time(const tempo::Instant& t);
  // A JSON text, validated and compacted; empty gives null.
  void Raw(std::string_view json);

 private:
  std::string out_;
};

// The shortest text that reads back as the same double: plain from 1e-6 up to below 1e21,
// exponent form outside (1e-7, 1e+21). Throws EncodeError when v is not finite.
std::string FormatNumber(double v);

}  // namespace jsoner
