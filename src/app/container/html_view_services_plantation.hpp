#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <string_view>

#include "src/app/container/service_part.hpp"
#include "src/srv/html_views/edit_plantation_view.hpp"
#include "src/srv/html_views/list_plantations_view.hpp"
#include "src/srv/html_views/new_plantation_view.hpp"
#include "src/srv/html_views/show_plantation_view.hpp"

namespace container {

// The html_views of one kind, wired in html_view_services_plantation.cpp.
struct HtmlViewServicesPlantation {
  std::shared_ptr<html_views::EditPlantationView> EditPlantationView;
  std::shared_ptr<html_views::ListPlantationsView> ListPlantationsView;
  std::shared_ptr<html_views::NewPlantationView> NewPlantationView;
  std::shared_ptr<html_views::ShowPlantationView> ShowPlantationView;

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    visit(std::string_view("EditPlantationView"), self.EditPlantationView);
    visit(std::string_view("ListPlantationsView"), self.ListPlantationsView);
    visit(std::string_view("NewPlantationView"), self.NewPlantationView);
    visit(std::string_view("ShowPlantationView"), self.ShowPlantationView);
  }
};

extern template struct PartWiring<HtmlViewServicesPlantation>;

extern template struct FieldWiring<std::shared_ptr<html_views::EditPlantationView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::ListPlantationsView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::NewPlantationView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::ShowPlantationView>>;

}  // namespace container
