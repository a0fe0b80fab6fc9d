#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <string_view>

#include "src/app/container/service_part.hpp"
#include "src/srv/html_views/edit_user_view.hpp"
#include "src/srv/html_views/list_users_view.hpp"
#include "src/srv/html_views/new_user_view.hpp"
#include "src/srv/html_views/show_user_view.hpp"

namespace container {

// The html_views of one kind, wired in html_view_services_user.cpp.
struct HtmlViewServicesUser {
  std::shared_ptr<html_views::EditUserView> EditUserView;
  std::shared_ptr<html_views::ListUsersView> ListUsersView;
  std::shared_ptr<html_views::NewUserView> NewUserView;
  std::shared_ptr<html_views::ShowUserView> ShowUserView;

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    visit(std::string_view("EditUserView"), self.EditUserView);
    visit(std::string_view("ListUsersView"), self.ListUsersView);
    visit(std::string_view("NewUserView"), self.NewUserView);
    visit(std::string_view("ShowUserView"), self.ShowUserView);
  }
};

extern template struct PartWiring<HtmlViewServicesUser>;

extern template struct FieldWiring<std::shared_ptr<html_views::EditUserView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::ListUsersView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::NewUserView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::ShowUserView>>;

}  // namespace container
