#pragma once

#include <string>

#include "src/lib/jsoner/fields.hpp"

namespace form {

// One failed check of a form: the form record's field name and what is wrong with it.
struct Invalidation {
  std::string Field;
  std::string Message;

  JSONER_FIELDS(Invalidation, Field, Message)
};

}  // namespace form
