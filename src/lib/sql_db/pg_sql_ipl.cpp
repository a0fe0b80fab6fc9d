#include "src/lib/sql_db/pg_sql_ipl.hpp"

namespace sql_db {

// Each '?' adds at least one character, so the reserve covers the first eight markers; "a = ? and
// b = ?" becomes "a = $1 and b = $2".
std::string NumberPlaceholders(std::string_view query) {
  std::string out;
  out.reserve(query.size() + 8);
  int n = 0;
  for (char ch : query) {
    if (ch == '?') {
      out += '$';
      out += std::to_string(++n);
    } else {
      out += ch;
    }
  }
  return out;
}

}  // namespace sql_db
