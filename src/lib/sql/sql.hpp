#pragma once

namespace sql {

// The main database backend, held by the container and handed to services by field name.
class Sql {
 public:
  virtual ~Sql() = 0;
};

inline Sql::~Sql() = default;

}  // namespace sql
