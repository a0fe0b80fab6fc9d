#pragma once

#include <source_location>
#include <string>
#include <vector>

#include "ornavo/goc/html.hpp"

namespace goc_debug {

// The debug records collected from one finished tree, descendants before their parents.
struct Debugging {
  std::vector<goc::Debug> Items;
};

// A fresh debug record for an element built at the given source position.
goc::Debug DebugInfo(std::source_location caller = std::source_location::current());
// Four cryptographically random bytes as eight lower-case hex digits; empty if the source fails.
std::string randomIdentifier();
// "file:line (function)"; empty when the position cannot be told.
std::string getCallerInfo(const std::source_location& caller);

Debugging ExportDebug(const goc::HTML& root);
void exportDebugNode(const goc::HTML& h, Debugging& debugging);

}  // namespace goc_debug
