#pragma once

#include <string>
#include <string_view>

namespace searcher {

// The text with every code point replaced by its simple Unicode lower case ("Érable" gives
// "érable"), so names and queries fold alike whatever their script. Bytes that are not valid
// UTF-8 are kept as they are.
std::string LowerCase(std::string_view text);
// The same, added at the end of out.
void LowerCaseInto(std::string_view text, std::string& out);

}  // namespace searcher
