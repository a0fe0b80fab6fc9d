#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <string>

#include "src/lib/reflect/fields.hpp"

namespace maes {

// The upload reference posted beside the form as "files[picture]".
struct CreateGardenMaeFiles {
  std::string Picture;

  TAVORO_FIELDS(Picture)
};

}  // namespace maes
