/*
 * Produces compact JSON text by appending to one output string: numbers through to_chars, texts
 * escaped byte by byte with invalid UTF-8 replaced, times as RFC 3339, and raw JSON validated and
 * then stripped of blanks. Texts are made safe to embed in HTML by escaping <, > and & and the
 * separators U+2028 and U+2029, both in written strings and inside raw JSON. Values that have no
 * JSON form throw EncodeError.
 */
#include "src/lib/jsoner/json_writer.hpp"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cmath>

#include "base/bytes/byte_set.hpp"
#include "src/lib/jsoner/encode_error.hpp"

namespace jsoner {
namespace {

constexpr char kHex[] = "0123456789abcdef";

// Bytes that cannot be copied as they are: controls, quote, backslash, the HTML-special three and
// every byte of a multi-byte sequence (which must be checked).
constexpr bytes::ByteSet kSpecial = bytes::MakeByteSet([](unsigned char c) {
  return c < 0x20 || c == '"' || c == '\\' || c == '<' || c == '>' || c == '&' || c >= 0x80;
});

// Length of the valid UTF-8 sequence at s[i], or 0 when the byte there starts none.
std::size_t validRune(std::string_view s, std::size_t i) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
  const unsigned char c = b(0);
  const std::size_t left = s.size() - i;
  const auto cont = [&](std::size_t k, unsigned char lo, unsigned char hi) {
    return k < left && b(k) >= lo && b(k) <= hi;
  };
  // The ranges exclude overlong forms (C0, C1, E0 with a second byte below A0, F0 below 90),
  // UTF-16 surrogates (ED above 9F) and code points past U+10FFFF (F4 above 8F); a sequence cut
  // off by the end of s also gives 0.
  if (c >= 0xC2 && c <= 0xDF) return cont(1, 0x80, 0xBF) ? 2 : 0;
  if (c >= 0xE0 && c <= 0xEF) {
    const unsigned char lo = c == 0xE0 ? 0xA0 : 0x80;
    const unsigned char hi = c == 0xED ? 0x9F : 0xBF;
    return cont(1, lo, hi) && cont(2, 0x80, 0xBF) ? 3 : 0;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    const unsigned char lo = c == 0xF0 ? 0x90 : 0x80;
    const unsigned char hi = c == 0xF4 ? 0x8F : 0xBF;
    return cont(1, lo, hi) && cont(2, 0x80, 0xBF) && cont(3, 0x80, 0xBF) ? 4 : 0;
  }
  return 0;
}

bool isLineSeparator(std::string_view s, std::size_t i) {
  // Matches E2 80 A8 and E2 80 A9, which are U+2028 and U+2029; the mask ignores the last bit.
  return i + 2 < s.size() && static_cast<unsigned char>(s[i]) == 0xE2 &&
         static_cast<unsigned char>(s[i + 1]) == 0x80 &&
         (static_cast<unsigned char>(s[i + 2]) & 0xFE) == 0xA8;
}

void unicodeEscape(std::string& out, unsigned code) {
  out += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(code >> shift) & 0xF];
}

// Escapes one special byte (or sequence) at s[i]; returns how many bytes it consumed.
std::size_t escapeAt(std::string& out, std::string_view s, std::size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  switch (c) {
    case '"':
      out += "\\\"";
      return 1;
    case '\\':
      out += "\\\\";
      return 1;
    case '\n':
      out += "\\n";
      return 1;
    case '\r':
      out += "\\r";
      return 1;
    case '\t':
      out += "\\t";
      return 1;
    case '\b':
      out += "\\b";
      return 1;
    case '\f':
      out += "\\f";
      return 1;
    default:
      break;
  }
  if (c < 0x80) {
    unicodeEscape(out, c);
    return 1;
  }
  const std::size_t n = validRune(s, i);
  if (n == 0) {
    out += "\\ufffd";
    return 1;
  }
  if (n == 3 && isLineSeparator(s, i)) {
    unicodeEscape(out, static_cast<unsigned char>(s[i + 2]) == 0xA8 ? 0x2028 : 0x2029);
    return 3;
  }
  out.append(s.substr(i, n));
  return n;
}

template <class F>
std::string formatFloat(F v) {
  if (!std::isfinite(v)) {
    throw EncodeError(std::string("json: unsupported value: ") +
                      (std::isnan(v) ? "NaN" : (v > 0 ? "+Inf" : "-Inf")));
  }
  const F a = std::fabs(v);
  // The text is the shortest one that reads back to the same value, in scientific form only below
  // 1e-6 or from 1e21 up, so 1e20 prints as 100000000000000000000 and 1e21 as 1e+21.
  const bool exponent = a != 0 && (a < F(1e-6) || a >= F(1e21));
  std::array<char, 64> buf{};
  const auto fmt = exponent ? std::chars_format::scientific : std::chars_format::fixed;
  const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), v, fmt);
  std::string s(buf.data(), res.ptr);
  // e-07 becomes e-7; positive exponents here always have two digits or more.
  const std::size_t n = s.size();
  if (exponent && n >= 4 && s[n - 4] == 'e' && s[n - 3] == '-' && s[n - 2] == '0') {
    s.erase(n - 2, 1);
  }
  return s;
}

bool isJsonSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Copies valid JSON without the blanks between tokens, applying the HTML-safe escapes inside
// strings.
void compact(std::string& out, std::string_view json) {
  bool inString = false;
  for (std::size_t i = 0; i < json.size(); ++i) {
    const char c = json[i];
    if (!inString) {
      if (isJsonSpace(c)) continue;
      if (c == '"') inString = true;
      out += c;
      continue;
    }
    // An escape pair is copied whole, so an escaped quote does not end the string; the input has
    // already been validated, so a backslash is never the last byte.
    if (c == '\\') {
      out += c;
      out += json[++i];
    } else if (c == '"') {
      inString = false;
      out += c;
    } else if (c == '<' || c == '>' || c == '&') {
      unicodeEscape(out, static_cast<unsigned char>(c));
    } else if (isLineSeparator(json, i)) {
      unicodeEscape(out, static_cast<unsigned char>(json[i + 2]) == 0xA8 ? 0x2028 : 0x2029);
      i += 2;
    } else {
      out += c;
    }
  }
}

std::string invalidRawReason(std::string_view json) {
  try {
    // Parses again only to get the library's message, with its tag removed as in the other error
    // paths.
    [[maybe_unused]] const auto parsed = nlohmann::json::parse(json);
  } catch (const nlohmann::json::parse_error& e) {
    std::string why = e.what();
    if (const auto p = why.find("] "); p != std::string::npos) why.erase(0, p + 2);
    return "json: invalid raw JSON: " + why;
  }
  return "json: invalid raw JSON";
}

}  // namespace

std::string FormatNumber(double v) {
  return formatFloat(v);
}

void JsonWriter::Int(std::int64_t v) {
  // 24 bytes hold any int64, whose longest text, that of the minimum, is 20 characters.
  std::array<char, 24> buf{};
  const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), v);
  out_.append(buf.data(), res.ptr);
}

void JsonWriter::Uint(std::uint64_t v) {
  std::array<char, 24> buf{};
  const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), v);
  out_.append(buf.data(), res.ptr);
}

void JsonWriter::Double(double v) {
  out_ += formatFloat(v);
}

void JsonWriter::Float(float v) {
  out_ += formatFloat(v);
}

void JsonWriter::String(std::string_view s) {
  out_ += '"';
  std::size_t start = 0;
  for (std::size_t i = 0; i < s.size();) {
    // Each run of ordinary bytes is appended in one piece when the next special byte, or the end,
    // is reached.
    if (!bytes::In(kSpecial, s[i])) {
      ++i;
      continue;
    }
    out_.append(s.substr(start, i - start));
    i += escapeAt(out_, s, i);
    start = i;
  }
  out_.append(s.substr(start));
  out_ += '"';
}

void JsonWriter::Time(const tempo::Instant& t) {
  const std::int64_t year = t.Local().Year;
  // Years outside 0 to 9999 do not fit the four-digit year of RFC 3339.
  if (year < 0 || year > 9999) {
    throw EncodeError("json: time year outside of range [0,9999]");
  }
  out_ += '"';
  t.AppendRFC3339Nano(out_);
  out_ += '"';
}

void JsonWriter::Raw(std::string_view json) {
  // An empty raw value is written as null rather than refused.
  if (json.empty()) {
    Null();
    return;
  }
  // Validation comes before copying, so invalid raw JSON leaves the output untouched.
  if (!nlohmann::json::accept(json)) throw EncodeError(invalidRawReason(json));
  compact(out_, json);
}

}  // namespace jsoner
