#include "src/lib/jsoner/Encode.hpp"

namespace jsoner {

nlohmann::json ParseJson(std::string_view text) {
  if (text.empty()) throw DecodeError("unexpected end of JSON input");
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
