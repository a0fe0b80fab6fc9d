#pragma once

#include <string_view>

namespace route {

// Whether target is a path on this server: it begins with "/", its second character is neither
// "/" nor a backslash (both lead browsers to another host), and it holds no control byte
// (browsers drop tab, CR and LF before resolving, and CR/LF would split the header).
bool IsLocalPath(std::string_view target);

}  // namespace route
