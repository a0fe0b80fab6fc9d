/*
 * Bundles the card body, table and element-building components a peek duo card is drawn with, held
 * as shared pointers to objects it may change.
 */
#pragma once

#include <memory>

#include "ornavo/components/Component.hpp"
#include "ornavo/components/atoms/card_bodies/DuoCardBodyCmp.hpp"
#include "ornavo/components/organisms/tables/TableCmp.hpp"

namespace components::organisms::duo_card {

struct PeekDuoCardCmp {
  std::shared_ptr<components::atoms::card_bodies::DuoCardBodyCmp> DuoCardBody;
  std::shared_ptr<components::organisms::tables::TableCmp> Table;
  std::shared_ptr<components::Component> Component;
};

}  // namespace components::organisms::duo_card
