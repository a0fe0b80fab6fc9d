// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/app/container/api_route_services.hpp"

template struct container::PartWiring<container::ApiRouteServicesSeedProgram>;
