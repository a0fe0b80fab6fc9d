#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/reflect/fields.hpp"

namespace maes {

// What the steps of overview_storage produce.
struct OverviewStorageMaeOutRes {
  TAVORO_FIELDS()
};

}  // namespace maes
