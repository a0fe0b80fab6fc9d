/*
 * Lowers only the bytes A to Z, so UTF-8 sequences and all other bytes pass unchanged.
 */
#include "src/lib/engine/ascii_lower.hpp"

namespace engine {

std::string AsciiLower(std::string_view text) {
  std::string out(text);
  for (char& ch : out) {
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  }
  return out;
}

}  // namespace engine
