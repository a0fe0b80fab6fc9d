#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/serializer/entity_serializer.hpp"
#include "src/mdl/garden.hpp"

namespace serializers {

using GardenSerializer = serializer::EntitySerializer<mdl::Garden>;

}  // namespace serializers

extern template class serializer::EntitySerializer<mdl::Garden>;
