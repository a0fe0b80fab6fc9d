#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/serializer/entity_serializer.hpp"
#include "src/mdl/plantation.hpp"

namespace serializers {

using PlantationSerializer = serializer::EntitySerializer<mdl::Plantation>;

}  // namespace serializers

extern template class serializer::EntitySerializer<mdl::Plantation>;
