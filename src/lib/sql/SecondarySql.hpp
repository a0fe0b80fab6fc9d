#pragma once

namespace sql {

// The secondary (PostgreSQL) backend; no feature uses it yet.
class SecondarySql {
 public:
  virtual ~SecondarySql() = default;
};

}  // namespace sql
