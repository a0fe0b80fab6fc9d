#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/reflect/fields.hpp"

namespace maes {

// What a home request asks for.
struct HomeMaeInReq {
  TAVORO_FIELDS()
};

}  // namespace maes
