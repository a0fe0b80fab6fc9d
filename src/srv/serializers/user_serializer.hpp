#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/serializer/entity_serializer.hpp"
#include "src/mdl/user.hpp"

namespace serializers {

using UserSerializer = serializer::EntitySerializer<mdl::User>;

}  // namespace serializers

extern template class serializer::EntitySerializer<mdl::User>;
