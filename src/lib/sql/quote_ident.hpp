#pragma once

#include <string>
#include <string_view>

namespace sql {

// An identifier between double quotes; a double quote inside it is doubled, so no name can end
// the quoting early.
inline std::string QuoteIdent(std::string_view name) {
  std::string out;
  out.reserve(name.size() + 2);
  out += '"';
  for (char ch : name) {
    if (ch == '"') out += '"';
    out += ch;
  }
  out += '"';
  return out;
}

}  // namespace sql
