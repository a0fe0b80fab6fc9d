/*
 * Builds the escaped copy in one pass, reserving the input's size up front; each escaped byte adds
 * one more byte, so the result can outgrow that reserve.
 */
#include "ornavo/goc/script_string.hpp"

namespace goc {

std::string ScriptString(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    switch (ch) {
      case '\\': out += "\\\\"; break;
      case '\'': out += "\\'"; break;
      case '"': out += "\\\""; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      default: out += ch;
    }
  }
  return out;
}

}  // namespace goc
