/*
 * Bundles the button, link and element-building components a delete form is drawn with; it
 * declares no methods and shares the three objects through pointers.
 */
#pragma once

#include <memory>

#include "ornavo/components/Component.hpp"
#include "ornavo/components/atoms/buttons/ButtonCmp.hpp"
#include "ornavo/components/atoms/links/LinkCmp.hpp"

namespace components::organisms::forms {

struct DeleteFormCmp {
  std::shared_ptr<components::atoms::buttons::ButtonCmp> Button;
  std::shared_ptr<components::atoms::links::LinkCmp> Link;
  std::shared_ptr<components::Component> Component;
};

}  // namespace components::organisms::forms
