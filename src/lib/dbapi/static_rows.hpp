#pragma once

#include <string>
#include <vector>

#include "src/lib/dbapi/rows.hpp"
#include "src/lib/dbapi/value.hpp"

namespace dbapi {

// Rows held in memory, scanned as if they came from columns declared with the given types
// (scripted back ends answer with them).
Rows StaticRows(std::vector<std::string> decltypes, std::vector<std::vector<Value>> rows);

}  // namespace dbapi
