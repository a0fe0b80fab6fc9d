#pragma once

#include <string>

#include "src/lib/reflect/fields.hpp"

namespace form {

// One failed check of a form: the form record's field name and what is wrong with it.
struct Invalidation {
  std::string Field;
  std::string Message;

  TAVORO_FIELDS(Field, Message)
};

}  // namespace form
