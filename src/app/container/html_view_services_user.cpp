// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/app/container/html_view_services_user.hpp"

// Explicit instantiation of PartWiring for the user html views, paired with the extern declaration
// in html_view_services_user.hpp.
template struct container::PartWiring<container::HtmlViewServicesUser>;

// Compiles FieldWiring::Inject once here for each user view pointer type.
template struct container::FieldWiring<std::shared_ptr<html_views::EditUserView>>;
template struct container::FieldWiring<std::shared_ptr<html_views::ListUsersView>>;
template struct container::FieldWiring<std::shared_ptr<html_views::NewUserView>>;
template struct container::FieldWiring<std::shared_ptr<html_views::ShowUserView>>;
