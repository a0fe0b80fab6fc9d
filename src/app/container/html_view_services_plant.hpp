#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <string_view>

#include "src/app/container/service_part.hpp"
#include "src/srv/html_views/edit_plant_view.hpp"
#include "src/srv/html_views/list_plants_view.hpp"
#include "src/srv/html_views/new_plant_view.hpp"
#include "src/srv/html_views/show_plant_view.hpp"

namespace container {

// The html_views of one kind, wired in html_view_services_plant.cpp.
struct HtmlViewServicesPlant {
  std::shared_ptr<html_views::EditPlantView> EditPlantView;
  std::shared_ptr<html_views::ListPlantsView> ListPlantsView;
  std::shared_ptr<html_views::NewPlantView> NewPlantView;
  std::shared_ptr<html_views::ShowPlantView> ShowPlantView;

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    visit(std::string_view("EditPlantView"), self.EditPlantView);
    visit(std::string_view("ListPlantsView"), self.ListPlantsView);
    visit(std::string_view("NewPlantView"), self.NewPlantView);
    visit(std::string_view("ShowPlantView"), self.ShowPlantView);
  }
};

extern template struct PartWiring<HtmlViewServicesPlant>;

extern template struct FieldWiring<std::shared_ptr<html_views::EditPlantView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::ListPlantsView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::NewPlantView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::ShowPlantView>>;

}  // namespace container
