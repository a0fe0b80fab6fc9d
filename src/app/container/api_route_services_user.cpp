// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/app/container/api_route_services_user.hpp"

template struct container::PartWiring<container::ApiRouteServicesUser>;

template struct container::FieldWiring<std::shared_ptr<api_routes::CreateUserApiRoute>>;
template struct container::FieldWiring<std::shared_ptr<api_routes::ListUsersApiRoute>>;
template struct container::FieldWiring<std::shared_ptr<api_routes::UpdateUserApiRoute>>;
