/*
 * Holds a button component and the base component through shared pointers to const; no methods are
 * declared.
 */
#pragma once

#include <memory>

#include "ornavo/components/component.hpp"
#include "ornavo/components/atoms/buttons/button_cmp.hpp"

namespace components::organisms::modals {

struct ModalCmp {
  std::shared_ptr<const components::atoms::buttons::ButtonCmp> Button;
  std::shared_ptr<const components::Component> Component;
};

}  // namespace components::organisms::modals
