/*
 * Explicitly instantiates the wiring for the app route list in this one file.
 */
#include "src/app/container/app_services.hpp"

template struct container::PartWiring<container::AppServices>;
