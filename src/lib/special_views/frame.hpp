#pragma once

#include <string>

namespace special_views {

// One call-stack frame as the error page shows it: the source position and its code excerpt.
struct Frame {
  std::string File;
  int Line = 0;
  std::string Code;
};

}  // namespace special_views
