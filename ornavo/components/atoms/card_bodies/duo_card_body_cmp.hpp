/*
 * DuoCardBodyCmp carries one shared, read-only component handle and declares no methods.
 */
#pragma once

#include <memory>

#include "ornavo/components/component.hpp"

namespace components::atoms::card_bodies {

struct DuoCardBodyCmp {
  std::shared_ptr<const components::Component> Component;
};

}  // namespace components::atoms::card_bodies
