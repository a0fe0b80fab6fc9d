// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/app/container/relationer_services.hpp"

template struct container::PartWiring<container::RelationerServices>;
