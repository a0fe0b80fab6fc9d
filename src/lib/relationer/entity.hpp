#pragma once

#include "ornavo/dat/entity.hpp"

namespace relationer {

// What the relation loading asks of every record: its id (GetId). Every entity record
// implements the kit's row interface, which is exactly this, so one interface serves both.
using Entity = dat::Entity;

}  // namespace relationer
