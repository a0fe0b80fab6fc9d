#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <string_view>

#include "src/app/container/service_part.hpp"
#include "src/srv/html_views/edit_garden_task_view.hpp"
#include "src/srv/html_views/list_garden_tasks_view.hpp"
#include "src/srv/html_views/new_garden_task_view.hpp"
#include "src/srv/html_views/show_garden_task_view.hpp"

namespace container {

// The html_views of one kind, wired in html_view_services_garden_task.cpp.
struct HtmlViewServicesGardenTask {
  std::shared_ptr<html_views::EditGardenTaskView> EditGardenTaskView;
  std::shared_ptr<html_views::ListGardenTasksView> ListGardenTasksView;
  std::shared_ptr<html_views::NewGardenTaskView> NewGardenTaskView;
  std::shared_ptr<html_views::ShowGardenTaskView> ShowGardenTaskView;

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    visit(std::string_view("EditGardenTaskView"), self.EditGardenTaskView);
    visit(std::string_view("ListGardenTasksView"), self.ListGardenTasksView);
    visit(std::string_view("NewGardenTaskView"), self.NewGardenTaskView);
    visit(std::string_view("ShowGardenTaskView"), self.ShowGardenTaskView);
  }
};

extern template struct PartWiring<HtmlViewServicesGardenTask>;

extern template struct FieldWiring<std::shared_ptr<html_views::EditGardenTaskView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::ListGardenTasksView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::NewGardenTaskView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::ShowGardenTaskView>>;

}  // namespace container
