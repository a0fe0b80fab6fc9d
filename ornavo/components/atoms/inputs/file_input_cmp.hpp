#pragma once

#include <memory>
#include <string>

#include "ornavo/components/component.hpp"
#include "ornavo/components/atoms/fields/field_cmp.hpp"

namespace components::atoms::inputs {

struct FileInputCmp {
  // Held by value and never wired: the file input draws without it.
  components::atoms::fields::FieldCmp Field;
  std::shared_ptr<const components::Component> Component;

  // The file is posted as the part "file[" + name + "]".
  goc::HTML FileInput(const std::string& name) const;
};

}  // namespace components::atoms::inputs
