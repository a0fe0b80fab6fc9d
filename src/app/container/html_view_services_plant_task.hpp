#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <string_view>

#include "src/app/container/service_part.hpp"
#include "src/srv/html_views/edit_plant_task_view.hpp"
#include "src/srv/html_views/list_plant_tasks_view.hpp"
#include "src/srv/html_views/new_plant_task_view.hpp"
#include "src/srv/html_views/show_plant_task_view.hpp"

namespace container {

// The html_views of one kind, wired in html_view_services_plant_task.cpp.
struct HtmlViewServicesPlantTask {
  std::shared_ptr<html_views::EditPlantTaskView> EditPlantTaskView;
  std::shared_ptr<html_views::ListPlantTasksView> ListPlantTasksView;
  std::shared_ptr<html_views::NewPlantTaskView> NewPlantTaskView;
  std::shared_ptr<html_views::ShowPlantTaskView> ShowPlantTaskView;

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    visit(std::string_view("EditPlantTaskView"), self.EditPlantTaskView);
    visit(std::string_view("ListPlantTasksView"), self.ListPlantTasksView);
    visit(std::string_view("NewPlantTaskView"), self.NewPlantTaskView);
    visit(std::string_view("ShowPlantTaskView"), self.ShowPlantTaskView);
  }
};

extern template struct PartWiring<HtmlViewServicesPlantTask>;

extern template struct FieldWiring<std::shared_ptr<html_views::EditPlantTaskView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::ListPlantTasksView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::NewPlantTaskView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::ShowPlantTaskView>>;

}  // namespace container
