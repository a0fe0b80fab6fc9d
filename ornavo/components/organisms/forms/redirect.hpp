#pragma once

#include <string>

namespace components::organisms::forms {

// One after-submit choice of a form.
struct Redirect {
  std::string Text;
  std::string Url;
};

}  // namespace components::organisms::forms
