#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/serializer/entity_serializer.hpp"
#include "src/mdl/event.hpp"

namespace serializers {

using EventSerializer = serializer::EntitySerializer<mdl::Event>;

}  // namespace serializers

extern template class serializer::EntitySerializer<mdl::Event>;
