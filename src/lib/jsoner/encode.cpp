#include "src/lib/jsoner/encode.hpp"

#include "base/bytes/hex_digit.hpp"

namespace jsoner {

namespace {

// The UTF-16 unit of the "\uXXXX" escape at i, or -1 when no such escape starts there.
int escapedUnit(std::string_view text, std::size_t i) {
  if (i + 6 > text.size() || text[i] != '\\' || text[i + 1] != 'u') return -1;
  int unit = 0;
  for (std::size_t k = i + 2; k < i + 6; ++k) {
    const int digit = bytes::HexDigit(text[k]);
    if (digit < 0) return -1;
    unit = unit * 16 + digit;
  }
  return unit;
}

}  // namespace

bool TooDeep(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      if (++depth > kMaxJsonDepth) return true;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return false;
}

std::optional<std::string> MendLoneSurrogates(std::string_view text) {
  std::optional<std::string> mended;
  std::size_t copied = 0;
  // Outside strings a backslash is a syntax error whatever follows, so every backslash can be
  // read as the start of an escape.
  for (std::size_t i = text.find('\\'); i != std::string_view::npos; i = text.find('\\', i)) {
    const int unit = escapedUnit(text, i);
    if (unit < 0xD800 || unit > 0xDFFF) {
      i += unit < 0 ? 2 : 6;
      continue;
    }
    if (unit <= 0xDBFF) {
      const int next = escapedUnit(text, i + 6);
      if (next >= 0xDC00 && next <= 0xDFFF) {
        i += 12;
        continue;
      }
    }
    if (!mended) mended.emplace().reserve(text.size());
    mended->append(text.substr(copied, i - copied)).append("\\uFFFD");
    i += 6;
    copied = i;
  }
  if (mended) mended->append(text.substr(copied));
  return mended;
}

nlohmann::json ParseJson(std::string_view text) {
  if (text.empty()) throw DecodeError("unexpected end of JSON input");
  if (TooDeep(text)) throw DecodeError("json: exceeded max depth");
  const std::optional<std::string> mended = MendLoneSurrogates(text);
  if (mended) text = *mended;
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    std::string why = e.what();
    // Keep the reason, drop the library's "[json.exception.parse_error.101] " tag.
    if (const auto p = why.find("] "); p != std::string::npos) why.erase(0, p + 2);
    throw DecodeError("json: " + why);
  }
}

}  // namespace jsoner
