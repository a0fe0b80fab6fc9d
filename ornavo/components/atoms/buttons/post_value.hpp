#pragma once

#include <string>

namespace components::atoms::buttons {

// A name and value that a button posts with its form.
struct PostValue {
  std::string Name;
  std::string Value;
};

}  // namespace components::atoms::buttons
