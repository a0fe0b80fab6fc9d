#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "src/lib/dbapi/value.hpp"

namespace dbapi {

// Where one column of a row is scanned to.
using Target =
    std::variant<std::string*, std::int64_t*, double*, bool*, Blob*, NullString*, NullTime*>;
using Targets = std::vector<Target>;

}  // namespace dbapi
