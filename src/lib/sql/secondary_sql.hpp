#pragma once

namespace sql {

// The secondary (PostgreSQL) backend; no feature uses it yet.
class SecondarySql {
 public:
  virtual ~SecondarySql() = 0;
};

inline SecondarySql::~SecondarySql() = default;

}  // namespace sql
