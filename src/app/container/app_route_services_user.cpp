// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/app/container/app_route_services_user.hpp"

// Explicit instantiation definition of PartWiring for the user part. The header's extern
// declaration makes this the one instantiation that including files rely on.
template struct container::PartWiring<container::AppRouteServicesUser>;

// One FieldWiring definition per user route field type, kept in line with the header's extern
// declarations.
template struct container::FieldWiring<std::shared_ptr<app_routes::CreateUserAppRoute>>;
template struct container::FieldWiring<std::shared_ptr<app_routes::DeleteUserAppRoute>>;
template struct container::FieldWiring<std::shared_ptr<app_routes::EditUserAppRoute>>;
template struct container::FieldWiring<std::shared_ptr<app_routes::ListUsersAppRoute>>;
template struct container::FieldWiring<std::shared_ptr<app_routes::NewUserAppRoute>>;
template struct container::FieldWiring<std::shared_ptr<app_routes::ShowUserAppRoute>>;
template struct container::FieldWiring<std::shared_ptr<app_routes::UpdateUserAppRoute>>;
