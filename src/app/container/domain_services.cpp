/*
 * Explicitly instantiates the domain services list's wiring in this one file.
 */
#include "src/app/container/domain_services.hpp"

template struct container::PartWiring<container::DomainServices>;
