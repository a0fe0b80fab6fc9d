#pragma once

#include "base/fault/error_value.hpp"

namespace dbapi {

// The one failure of a single-row read that found no row.
const fault::ErrorPtr& ErrNoRows();
bool IsNoRows(const fault::ErrorPtr& err);

}  // namespace dbapi
