/*
 * A message about one form field, naming that field.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>


namespace dat {

struct Invalidation {
  std::string Field;
  std::string Message;
};

}  // namespace dat
