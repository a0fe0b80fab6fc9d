/*
 * Holds the single PartWiring instantiation that the header declares extern.
 */
#include "src/app/container/framework_services.hpp"

template struct container::PartWiring<container::FrameworkServices>;
