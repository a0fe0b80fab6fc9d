/*
 * Turns a snake-case column name into its record field name.
 */
#include "src/lib/table/column.hpp"

#include <cctype>

namespace table {

std::string FieldName(std::string_view column) {
  std::string out;
  bool upper = true;
  for (char ch : column) {
    // Underscores are dropped and capitalize the next letter, so "created_at" becomes "CreatedAt"
    // and "a__b_" becomes "AB".
    if (ch == '_') {
      upper = true;
      continue;
    }
    // The unsigned char cast keeps std::toupper defined for bytes above 127.
    out += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(ch))) : ch;
    upper = false;
  }
  return out;
}

}  // namespace table
