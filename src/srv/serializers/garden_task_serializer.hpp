#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/serializer/entity_serializer.hpp"
#include "src/mdl/garden_task.hpp"

namespace serializers {

using GardenTaskSerializer = serializer::EntitySerializer<mdl::GardenTask>;

}  // namespace serializers

extern template class serializer::EntitySerializer<mdl::GardenTask>;
