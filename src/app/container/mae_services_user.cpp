// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/app/container/mae_services_user.hpp"

// Explicit instantiation definition of PartWiring for MaeServicesUser, the single instantiation
// the header's extern line refers to.
template struct container::PartWiring<container::MaeServicesUser>;

// Seven FieldWiring instantiations, one per field type of MaeServicesUser, in field order.
template struct container::FieldWiring<std::shared_ptr<mae::CreateUserMae>>;
template struct container::FieldWiring<std::shared_ptr<mae::DeleteUserMae>>;
template struct container::FieldWiring<std::shared_ptr<mae::EditUserMae>>;
template struct container::FieldWiring<std::shared_ptr<mae::ListUsersMae>>;
template struct container::FieldWiring<std::shared_ptr<mae::NewUserMae>>;
template struct container::FieldWiring<std::shared_ptr<mae::ShowUserMae>>;
template struct container::FieldWiring<std::shared_ptr<mae::UpdateUserMae>>;
