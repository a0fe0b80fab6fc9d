#include "src/app/container/router_services.hpp"

// The routers' fields are the routes of these lists, wired with the lists.
#include "src/app/container/api_route_services.hpp"
#include "src/app/container/app_route_services.hpp"

template struct container::PartWiring<container::RouterServices>;
