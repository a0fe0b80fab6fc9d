#pragma once

#include <string>

namespace layouts {

// An extra script of a page's head.
struct JsScript {
  std::string Source;
  // Loaded as an ES module rather than a classic script.
  bool Module = false;
};

}  // namespace layouts
