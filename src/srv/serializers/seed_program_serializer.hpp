#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/serializer/entity_serializer.hpp"
#include "src/mdl/seed_program.hpp"

namespace serializers {

using SeedProgramSerializer = serializer::EntitySerializer<mdl::SeedProgram>;

}  // namespace serializers

extern template class serializer::EntitySerializer<mdl::SeedProgram>;
