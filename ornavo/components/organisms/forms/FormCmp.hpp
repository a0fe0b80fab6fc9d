/*
 * Bundles the button, select input and element-building components a form is drawn with, shared
 * through pointers to objects it may change.
 */
#pragma once

#include <memory>

#include "ornavo/components/Component.hpp"
#include "ornavo/components/atoms/buttons/ButtonCmp.hpp"
#include "ornavo/components/atoms/inputs/SelectInputAlpCmp.hpp"

namespace components::organisms::forms {

struct FormCmp {
  std::shared_ptr<components::atoms::buttons::ButtonCmp> Button;
  std::shared_ptr<components::atoms::inputs::SelectInputAlpCmp> SelectInputAlp;
  std::shared_ptr<components::Component> Component;
};

}  // namespace components::organisms::forms
