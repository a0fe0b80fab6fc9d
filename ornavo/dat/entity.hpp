#pragma once

#include <string>

namespace dat {

// What a data-table row item must answer.
class Entity {
 public:
  virtual ~Entity() = default;
  virtual std::string GetId() const = 0;
};

}  // namespace dat
