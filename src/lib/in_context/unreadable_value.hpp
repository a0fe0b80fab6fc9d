#pragma once

#include <string>

namespace in_context {

// A posted value that its field reader could not read as the field's type (a decimal number,
// a date-time). The reader gives the type's unset value instead of failing the request; the
// form's validation reports the value as an error of its field, so the form page comes back
// with everything else that was posted, and that field with the value it held before the post.
struct UnreadableValue {
  // The full posted name, such as "form[harvested]".
  std::string Key;
  // The value as posted.
  std::string Text;
  // What is wrong, told to whoever typed it: "this is not a number".
  std::string Problem;
};

}  // namespace in_context
