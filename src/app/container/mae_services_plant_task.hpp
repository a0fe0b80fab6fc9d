/*
 * Collects the seven plant-task services of the mae namespace as shared_ptr fields and exposes
 * them to generic wiring code through ForEachService. The visitor receives each field together
 * with a string_view spelling its member name, in declaration order, so lookups by name and bulk
 * assignment can be written once for every list of this shape. PartWiring and FieldWiring for
 * these types are declared extern here and instantiated in mae_services_plant_task.cpp.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <string_view>

#include "src/app/container/service_part.hpp"
#include "src/mae/create_plant_task_mae.hpp"
#include "src/mae/delete_plant_task_mae.hpp"
#include "src/mae/edit_plant_task_mae.hpp"
#include "src/mae/list_plant_tasks_mae.hpp"
#include "src/mae/new_plant_task_mae.hpp"
#include "src/mae/show_plant_task_mae.hpp"
#include "src/mae/update_plant_task_mae.hpp"

namespace container {

// The mae of one kind, wired in mae_services_plant_task.cpp.
struct MaeServicesPlantTask {
  // All fields begin null and hold shared ownership, so copying the struct copies pointers, not
  // services.
  std::shared_ptr<mae::CreatePlantTaskMae> CreatePlantTaskMae;
  std::shared_ptr<mae::DeletePlantTaskMae> DeletePlantTaskMae;
  std::shared_ptr<mae::EditPlantTaskMae> EditPlantTaskMae;
  std::shared_ptr<mae::ListPlantTasksMae> ListPlantTasksMae;
  std::shared_ptr<mae::NewPlantTaskMae> NewPlantTaskMae;
  std::shared_ptr<mae::ShowPlantTaskMae> ShowPlantTaskMae;
  std::shared_ptr<mae::UpdatePlantTaskMae> UpdatePlantTaskMae;

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    // Worked case: a visitor matching "ShowPlantTaskMae" is handed that field on the sixth of
    // seven calls; all seven calls happen whatever visit returns, and since visit is called as an
    // lvalue each time, a counter kept inside it ends at 7.
    visit(std::string_view("CreatePlantTaskMae"), self.CreatePlantTaskMae);
    visit(std::string_view("DeletePlantTaskMae"), self.DeletePlantTaskMae);
    visit(std::string_view("EditPlantTaskMae"), self.EditPlantTaskMae);
    visit(std::string_view("ListPlantTasksMae"), self.ListPlantTasksMae);
    visit(std::string_view("NewPlantTaskMae"), self.NewPlantTaskMae);
    visit(std::string_view("ShowPlantTaskMae"), self.ShowPlantTaskMae);
    visit(std::string_view("UpdatePlantTaskMae"), self.UpdatePlantTaskMae);
  }
};

extern template struct PartWiring<MaeServicesPlantTask>;

extern template struct FieldWiring<std::shared_ptr<mae::CreatePlantTaskMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::DeletePlantTaskMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::EditPlantTaskMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::ListPlantTasksMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::NewPlantTaskMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::ShowPlantTaskMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::UpdatePlantTaskMae>>;

}  // namespace container
