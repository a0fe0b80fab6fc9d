#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/serializer/entity_serializer.hpp"
#include "src/mdl/plant_task.hpp"

namespace serializers {

using PlantTaskSerializer = serializer::EntitySerializer<mdl::PlantTask>;

}  // namespace serializers

extern template class serializer::EntitySerializer<mdl::PlantTask>;
