#pragma once

#include <string>

#include "ornavo/goc/html.hpp"

namespace components::atoms::fields {

struct FieldMod {
  std::string Label = "";
  goc::HTML Input = {};
  // A hidden field is its input alone, without label or wrapper.
  bool Hidden = false;
};

}  // namespace components::atoms::fields
