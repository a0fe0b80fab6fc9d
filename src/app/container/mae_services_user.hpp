/*
 * Bundles the seven user services of the mae namespace as shared_ptr fields with a generic walk
 * over them. ForEachService passes each field with its member name to a visitor, in declaration
 * order, so generic code can look services up by name or assign all of them without naming
 * members. PartWiring and FieldWiring for these types are declared extern and instantiated in
 * mae_services_user.cpp.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <string_view>

#include "src/app/container/service_part.hpp"
#include "src/mae/create_user_mae.hpp"
#include "src/mae/delete_user_mae.hpp"
#include "src/mae/edit_user_mae.hpp"
#include "src/mae/list_users_mae.hpp"
#include "src/mae/new_user_mae.hpp"
#include "src/mae/show_user_mae.hpp"
#include "src/mae/update_user_mae.hpp"

namespace container {

// The mae of one kind, wired in mae_services_user.cpp.
struct MaeServicesUser {
  // All seven fields begin empty; a default copy of the struct shares each service object.
  std::shared_ptr<mae::CreateUserMae> CreateUserMae;
  std::shared_ptr<mae::DeleteUserMae> DeleteUserMae;
  std::shared_ptr<mae::EditUserMae> EditUserMae;
  std::shared_ptr<mae::ListUsersMae> ListUsersMae;
  std::shared_ptr<mae::NewUserMae> NewUserMae;
  std::shared_ptr<mae::ShowUserMae> ShowUserMae;
  std::shared_ptr<mae::UpdateUserMae> UpdateUserMae;

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    // The visitor sees "CreateUserMae" first and "UpdateUserMae" seventh; each name is a string
    // literal that outlives the call.
    visit(std::string_view("CreateUserMae"), self.CreateUserMae);
    visit(std::string_view("DeleteUserMae"), self.DeleteUserMae);
    visit(std::string_view("EditUserMae"), self.EditUserMae);
    visit(std::string_view("ListUsersMae"), self.ListUsersMae);
    visit(std::string_view("NewUserMae"), self.NewUserMae);
    visit(std::string_view("ShowUserMae"), self.ShowUserMae);
    visit(std::string_view("UpdateUserMae"), self.UpdateUserMae);
  }
};

extern template struct PartWiring<MaeServicesUser>;

extern template struct FieldWiring<std::shared_ptr<mae::CreateUserMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::DeleteUserMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::EditUserMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::ListUsersMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::NewUserMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::ShowUserMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::UpdateUserMae>>;

}  // namespace container
