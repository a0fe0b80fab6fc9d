#pragma once

#include <memory>
#include <string>

#include "ornavo/goc/attr.hpp"

namespace components::atoms::inputs {

struct BooleanInputMod {
  std::string Name = "";
  bool Value = false;
  // Required: the checkbox writes its own attributes into this map, beside the caller's.
  std::shared_ptr<goc::Attr> Attr = nullptr;
};

}  // namespace components::atoms::inputs
