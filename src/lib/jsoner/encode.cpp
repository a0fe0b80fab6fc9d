#include "src/lib/jsoner/encode.hpp"

namespace jsoner {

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

nlohmann::json ParseJson(std::string_view text) {
  if (text.empty()) throw DecodeError("unexpected end of JSON input");
  if (TooDeep(text)) throw DecodeError("json: exceeded max depth");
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
