#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <string_view>

#include "src/app/container/service_part.hpp"
#include "src/srv/html_views/edit_garden_view.hpp"
#include "src/srv/html_views/list_gardens_view.hpp"
#include "src/srv/html_views/new_garden_view.hpp"
#include "src/srv/html_views/show_garden_view.hpp"

namespace container {

// The html_views of one kind, wired in html_view_services_garden.cpp.
struct HtmlViewServicesGarden {
  std::shared_ptr<html_views::EditGardenView> EditGardenView;
  std::shared_ptr<html_views::ListGardensView> ListGardensView;
  std::shared_ptr<html_views::NewGardenView> NewGardenView;
  std::shared_ptr<html_views::ShowGardenView> ShowGardenView;

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    visit(std::string_view("EditGardenView"), self.EditGardenView);
    visit(std::string_view("ListGardensView"), self.ListGardensView);
    visit(std::string_view("NewGardenView"), self.NewGardenView);
    visit(std::string_view("ShowGardenView"), self.ShowGardenView);
  }
};

extern template struct PartWiring<HtmlViewServicesGarden>;

extern template struct FieldWiring<std::shared_ptr<html_views::EditGardenView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::ListGardensView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::NewGardenView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::ShowGardenView>>;

}  // namespace container
