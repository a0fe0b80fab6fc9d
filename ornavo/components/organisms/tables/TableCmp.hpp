/*
 * Groups the sub-components a table is built with: a button, a header, a dropdown, text, boolean,
 * integer and two kinds of select input, pagination and the base component. Each is held through a
 * shared pointer to a non-const object, and the struct declares no methods. Designated
 * initializers must follow the declaration order, in which Component sits between Header and
 * Pagination.
 */
#pragma once

#include <memory>

#include "ornavo/components/Component.hpp"
#include "ornavo/components/atoms/buttons/ButtonCmp.hpp"
#include "ornavo/components/atoms/dropdowns/DropdownCmp.hpp"
#include "ornavo/components/atoms/headers/HeaderCmp.hpp"
#include "ornavo/components/atoms/inputs/BooleanInputCmp.hpp"
#include "ornavo/components/atoms/inputs/IntegerInputCmp.hpp"
#include "ornavo/components/atoms/inputs/SelectInputAlpCmp.hpp"
#include "ornavo/components/atoms/inputs/SelectInputCmp.hpp"
#include "ornavo/components/atoms/inputs/TextInputCmp.hpp"
#include "ornavo/components/atoms/paginations/PaginationCmp.hpp"

namespace components::organisms::tables {

struct TableCmp {
  std::shared_ptr<components::atoms::buttons::ButtonCmp> Button;
  std::shared_ptr<components::atoms::inputs::TextInputCmp> TextInput;
  std::shared_ptr<components::atoms::inputs::BooleanInputCmp> BooleanInput;
  std::shared_ptr<components::atoms::inputs::SelectInputCmp> SelectInput;
  std::shared_ptr<components::atoms::inputs::SelectInputAlpCmp> SelectInputAlp;
  std::shared_ptr<components::atoms::inputs::IntegerInputCmp> IntegerInput;
  std::shared_ptr<components::atoms::dropdowns::DropdownCmp> Dropdown;
  std::shared_ptr<components::atoms::headers::HeaderCmp> Header;
  std::shared_ptr<components::Component> Component;
  std::shared_ptr<components::atoms::paginations::PaginationCmp> Pagination;
};

}  // namespace components::organisms::tables
