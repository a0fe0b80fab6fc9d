#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/serializer/entity_serializer.hpp"
#include "src/mdl/plant.hpp"

namespace serializers {

using PlantSerializer = serializer::EntitySerializer<mdl::Plant>;

}  // namespace serializers

extern template class serializer::EntitySerializer<mdl::Plant>;
