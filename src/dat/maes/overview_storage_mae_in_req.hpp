#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/reflect/fields.hpp"

namespace maes {

// What a overview_storage request asks for.
struct OverviewStorageMaeInReq {
  TAVORO_FIELDS()
};

}  // namespace maes
