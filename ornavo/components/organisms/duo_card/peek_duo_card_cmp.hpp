/*
 * Bundles the card body, table and element-building components a peek duo card is drawn with, held
 * as shared pointers to const objects so it only reads them.
 */
#pragma once

#include <memory>

#include "ornavo/components/component.hpp"
#include "ornavo/components/atoms/card_bodies/duo_card_body_cmp.hpp"
#include "ornavo/components/organisms/tables/table_cmp.hpp"

namespace components::organisms::duo_card {

struct PeekDuoCardCmp {
  std::shared_ptr<const components::atoms::card_bodies::DuoCardBodyCmp> DuoCardBody;
  std::shared_ptr<const components::organisms::tables::TableCmp> Table;
  std::shared_ptr<const components::Component> Component;
};

}  // namespace components::organisms::duo_card
