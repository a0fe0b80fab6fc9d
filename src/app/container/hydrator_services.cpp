// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/app/container/hydrator_services.hpp"

template struct container::PartWiring<container::HydratorServices>;
