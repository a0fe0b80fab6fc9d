#pragma once

#include "src/lib/sql/sql.hpp"

namespace sql {

// The second back end slot, with the same operations as Sql (held apart so that the container
// can bind a different default to it).
class SecondarySql : public Sql {};

}  // namespace sql
